#pragma once
// The Qt edge: GBK texts of the core <-> QString of the widgets.
#include <QString>

#include "platform/text/Text.h"

namespace tavimere::ui {

using platform::Text;

inline QString toQString(std::string_view gbkText) {
    return QString::fromStdString(platform::toUtf8(gbkText));
}
// Characters GBK cannot hold become "?".
inline Text fromQString(const QString& s) { return platform::gbk(s.toStdString()); }
// A UTF-8 literal straight to QString (captions written in the source).
inline QString qs(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace tavimere::ui
