#pragma once
// The program's fonts. The windows were designed for 宋体 (SimSun) at 9 points; where that
// face is missing, a CJK face of the system stands in (WenQuanYi Micro Hei on Debian).
#include <QFont>
#include <QStringList>

namespace tavimere::ui {

// The face itself, then the faces that stand in for it when it is not installed.
QStringList fontFamiliesWithFallback(const QString& face);
// 宋体 9 points with its fallbacks: the font of every window.
QFont programFont();

}  // namespace tavimere::ui
