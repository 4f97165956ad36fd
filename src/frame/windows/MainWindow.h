#pragma once
// The main window: the input form (region prefix, industry suffix, name length, limiting
// characters, boss strip), the result list with the picture over it, the mode tabs, the
// result buttons, the progress bar and the status bar; around them the menu bar, the toolbar
// "工具条1" and the size toggle (MainWindowMenus.h) and the region picker (RegionPicker.h).
//
// Every control carries its form name as objectName ("编辑框1", "按钮1", "超级列表框1") and
// is placed from one table of controls in MainWindowControls.cpp. The controls live on
// client(), the window's client area: all design positions are relative to it.
#include <QMainWindow>
#include <array>
#include <chrono>

#include "frame/StartupView.h"
#include "platform/text/Text.h"

class QAbstractItemModel;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableView;
class QTimer;
class QToolBar;

namespace tavimere::ui {
class PartStatusBar;
class PictureButton;
class PictureBox;
class ClickLabel;
}  // namespace tavimere::ui

namespace tavimere::frame {

class MainWindowStartupView;
class RegionPicker;

class MainWindow : public QMainWindow, public StartupView {
    Q_OBJECT
public:
    // The design size of the window.
    static constexpr int kDesignWidth = 754;
    static constexpr int kDesignHeight = 553;
    // The client area the form was designed on (the window less caption, menu bar, frame and
    // status bar).
    static constexpr int kDesignClientWidth = 746;
    static constexpr int kDesignClientHeight = 477;
    // The top row of the client area (0,0 .. 746 x 36) holds the toolbar "工具条1", anchored
    // to the left, top and right edges; the form starts below it.
    static constexpr int kToolbarRowHeight = 36;

    // The window's size at design (the frame not counted): the designed client area with the
    // menu bar and the status bar as this window draws them. The placeholder picture shows
    // only at this size.
    QSize designSize() const;
    // The smallest client area before controls overlap: the bottom-right buttons ("按钮2" at
    // its design distance of 446 from the right edge) keep 8 pixels from the mode tabs (which
    // end at 260), and the result list keeps a header and four rows (104 pixels) between the
    // form (ending at 179) and the bottom row (44 pixels high). The window's minimum size is
    // this with the menu and status bars.
    static constexpr int kMinimumClientWidth = 260 + 8 + 446;
    static constexpr int kMinimumClientHeight = 179 + 104 + 44;

    // Creates the controls and runs the created handler (identity, data directory, settings
    // file, anchoring, form restore, placement). The caller shows the window.
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // --- controls -------------------------------------------------------------------------
    QWidget* client() const { return client_; }
    QLineEdit* prefixBox() const;                // "编辑框1"
    QLineEdit* suffixBox() const;                // "编辑框2"
    QLineEdit* limitBox(int position) const;     // "编辑框A1".."编辑框A5" (position 1-5)
    QComboBox* nameLengthList() const;           // "组合框1"
    QLineEdit* surnameBox() const;               // "编辑框N1"
    QLineEdit* givenNameBox() const;             // "编辑框N2"
    QComboBox* sexList() const;                  // "组合框SX" (hidden)
    QComboBox* birthYearList() const;            // "组合框18"
    QComboBox* birthMonthList() const;           // "组合框21"
    QComboBox* birthDayList() const;             // "组合框22"
    QComboBox* birthHourList() const;            // "组合框23"
    ui::PictureButton* sexToggle() const;        // "图形按钮m4"
    QPushButton* generateButton() const;         // "按钮1" "立即起名"
    QPushButton* filterButton() const;           // "按钮2" "从结果里筛选"
    QPushButton* attributesButton() const;       // "按钮3" "查看各名称属性"
    QPushButton* helpButton() const;             // "按钮4" "使用帮助" (hidden)
    QProgressBar* progressBar() const;           // "进度条4"
    ui::PartStatusBar* statusParts() const;      // "状态条1"
    QTableView* resultList() const;              // "超级列表框1"
    ui::PictureBox* listPlaceholder() const;     // "图片框3"
    QRadioButton* modeRadio(int number) const;   // "单选框1".."单选框3"
    ui::PictureButton* modeTab(int number) const;  // "图形按钮m1".."图形按钮m3"
    ui::ClickLabel* sizeToggleLabel() const;     // "透明标签4" (receives the size toggle's clicks)
    QTimer* endTimer() const { return endTimer_; }  // "结束时钟"
    QToolBar* mainToolbar() const { return toolbar_; }  // "工具条1"
    RegionPicker* regionPicker() const { return regionPicker_; }  // "外形框dq"

    // Part 1 of "状态条1", where every text of the program goes.
    void setStatusText(const QString& text);
    QString statusText() const;

    // Puts a model on the result list and gives it the list's column widths.
    void setResultListModel(QAbstractItemModel* model);
    // The eight column titles and widths of the result list.
    static const std::array<const char*, 8>& resultColumnTitles();
    static const std::array<int, 8>& resultColumnWidths();
    void applyResultColumnWidths();
    // "编号" as wide as the widest row number of the model needs (at least its design width).
    void fitNumberColumn(QAbstractItemModel* model);

    // The generation mode the radio buttons hold.
    enum class GenerationMode { SmartModeOne, SmartModeTwo, Combination };
    GenerationMode generationMode() const;

    // The form as the generators read it (GBK texts).
    struct FormValues {
        platform::Text prefix;
        platform::Text suffix;
        int nameLengthIndex = 0;  // current item of "组合框1", -1 for none
        std::array<platform::Text, 5> limits;  // "编辑框A1".."编辑框A5"
        platform::Text surname;
        platform::Text givenName;
    };
    FormValues formValues() const;

    // 0 normal, 2 minimised, 3 maximised.
    int placement() const;

    // The two sex pictures and the six tab pictures (PNG bytes carried in the program).
    static const QByteArray& malePicture();
    static const QByteArray& femalePicture();
    static const QByteArray& tabPicture(int number, bool selected);

    // --- the form's operations --------------------------------------------------------------
    void layoutLimitBoxes();
    void handleNameLengthChange();
    void hideResultButtons();
    void restoreBossSettings();
    void saveBossSettings();
    void handleBossInputChange();
    void toggleBossSex();
    void updateListPlaceholder();
    void selectSmartModeOneTab();
    void selectSmartModeTwoTab();
    void selectCombinationModeTab();

    // Menu "退出": closes the window (the closing steps run first).
    void closeMainWindow();
    // A click on "透明标签4": a maximised window becomes normal, any other is maximised.
    void toggleMainWindowMaximised();
    // The timer "结束时钟" fired: the program ends with exit code 0 (the closing steps ran
    // when the window was hidden for the update).
    void exitOnEndTimer();

    // StartupView (callable from any thread; the work runs on the window thread).
    void enableGenerateButton() override;
    // The closing steps (form, placement, boss settings), then the window hides and the end
    // timer starts.
    void hideAndEndSoon() override;
    // The updater runs: the window comes back to the placement it had before the check
    // minimised it, the status bar says what
    // happens, and the timer "升级等待" reads the verdict every 250 ms. Installed: the program
    // ends (hideAndEndSoon) and the updater starts the new one. Anything else, or no verdict
    // within kUpdaterVerdictTimeout: the version is remembered, the user is told once and the
    // program goes on.
    void awaitUpdater(const platform::Text& version) override;
    QTimer* updaterWaitTimer() const { return updaterWait_; }  // "升级等待"
    // UpdateView, on the window thread (the start-up thread goes through startupView()):
    // the placement (0 normal, 2 minimised), the check's result box over the window, and its
    // question without owner, so that it shows while the window is minimised.
    void setPlacement(int placement) override;
    void showInformation(const platform::Text& text, const platform::Text& title) override;
    bool askWithoutIcon(const platform::Text& text, const platform::Text& title) override;
    // What the start-up thread is handed: stays valid for the whole process and drops calls
    // that arrive after this window has gone.
    StartupView* startupView() const;

signals:
    // "按钮1" ("立即起名") was clicked.
    void generateRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void checkUpdaterVerdict();
    void buildControls();
    void connectSignals();
    void handleMainWindowCreated();
    void handleMainWindowClosing();
    void applyInputCharFormat();
    void restoreInputForm();
    void applyPlacement(int value);
    void selectModeTab(int tab);

    template <typename T>
    T* control(const char* name) const;

    QWidget* client_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    RegionPicker* regionPicker_ = nullptr;
    ui::PartStatusBar* status_ = nullptr;
    QTimer* endTimer_ = nullptr;
    QTimer* updaterWait_ = nullptr;
    platform::Text awaitedVersion_;
    QString statusBeforeUpdate_;
    int placementBeforeMinimised_ = 0;  // the placement before the update check minimised it
    std::chrono::steady_clock::time_point awaitedSince_;
    MainWindowStartupView* startupView_ = nullptr;
    bool closingDone_ = false;
    bool endedByTimer_ = false;
};

}  // namespace tavimere::frame
