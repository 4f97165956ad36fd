#pragma once
// "公司五行平衡取名法": the boss's name and birth date in, the five-element report out.
#include <QWidget>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace tavimere::engine {

class FiveElementWindow : public QWidget {
    Q_OBJECT
  public:
    // The design size (a fixed-size window; see ui/DesignSize.h).
    static constexpr int kDesignWidth = 568;
    static constexpr int kDesignHeight = 394;

    explicit FiveElementWindow(QWidget* owner = nullptr);
    ~FiveElementWindow() override;

    QLineEdit* surnameBox() const { return surname_; }      // "编辑框1"
    QLineEdit* givenNameBox() const { return givenName_; }  // "编辑框2"
    QComboBox* yearList() const { return year_; }           // "组合框18"
    QComboBox* monthList() const { return month_; }         // "组合框21"
    QComboBox* dayList() const { return day_; }             // "组合框22"
    QComboBox* hourList() const { return hour_; }           // "组合框23"
    QPlainTextEdit* reportBox() const { return report_; }   // "八字编辑框"

  private:
    // "按钮1" ("测算").
    void handleCalculateClicked();

    QLineEdit* surname_ = nullptr;
    QLineEdit* givenName_ = nullptr;
    QComboBox* year_ = nullptr;
    QComboBox* month_ = nullptr;
    QComboBox* day_ = nullptr;
    QComboBox* hour_ = nullptr;
    QPlainTextEdit* report_ = nullptr;
};

// Opens the window (not modal, owned by `owner`, normally MainWindow); a window already open is
// brought forward instead.
FiveElementWindow* openFiveElementWindow(QWidget* owner);
// The open window, or nullptr.
FiveElementWindow* openedFiveElementWindow();

// Fills the four lists and restores the selections and the names from the settings file.
void prepareFiveElementWindow(FiveElementWindow& window);
// Writes the selections and the names to the settings file.
void saveFiveElementWindowSettings(FiveElementWindow& window);

}  // namespace tavimere::engine
