#pragma once
// Qt's own texts (the standard buttons of message boxes and dialogs: Yes, No, OK, Cancel) in
// Chinese, like the rest of the program.
namespace tavimere::ui {

// Loads Qt's Chinese translations (qtbase_zh_CN) once and installs them into the running
// application. False when the translation file is not there: Qt's English texts stay.
bool installChineseTranslations();

}  // namespace tavimere::ui
