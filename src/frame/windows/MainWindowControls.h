#pragma once
// The form's controls of the main window, placed from one table (form name, kind, container,
// geometry, design text, shown at open). Every control carries its form name as objectName.
#include <QByteArray>

class QWidget;

namespace tavimere::frame {

// Creates every control of the table on the client area (containers first, their children
// inside them), at its design place and with its design text and visibility.
void createMainWindowControls(QWidget* client);

// The bytes of a picture the program carries (empty when there is none of that name).
QByteArray embeddedPicture(const char* name);

// The texts of the hint beside the limiting boxes, for two, three and four characters.
inline constexpr const char* kHintTwo =
    "如『苏州岚禾软件有限公司』的“岚”或“禾”,如不限制任何字请留空";
inline constexpr const char* kHintThree = "如『苏州岚禾软件有限公司』的“岚”或“禾”,如不限制请留空";
inline constexpr const char* kHintFour = "如『苏州岚禾软件有限公司』的“岚”或“禾”";


}  // namespace tavimere::frame
