#pragma once
// The program's fonts. The windows were designed for 宋体 (SimSun) at 9 points; where that
// face is missing, DejaVu Sans draws the Latin letters and a CJK face of the system the
// Chinese ones (WenQuanYi Micro Hei on Debian). The CJK face does not come first: it maps the
// third-tone pinyin letters (U+01CE ǎ, U+01D0 ǐ, U+01D2 ǒ, U+01D4 ǔ, U+01DA ǚ, ...) to empty
// glyphs, and a face that maps a letter is never passed over for it.
#include <QFont>
#include <QStringList>

namespace tavimere::ui {

// The face whose Latin letters, pinyin tone letters included, are complete (fonts-dejavu-core).
QString latinCompleteFace();
// The face itself, then the installed faces that stand in for it when it is not installed.
QStringList fontFamiliesWithFallback(const QString& face);
// 宋体 9 points with its fallbacks: the font of every window.
QFont programFont();

}  // namespace tavimere::ui
