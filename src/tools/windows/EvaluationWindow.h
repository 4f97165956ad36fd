#pragma once
// "公司名称测算": scores a name by the 81-number method. The user types (or receives from the
// main window) a company name in three parts, or a plain name in the body box alone; the
// report is built on a worker, written to "temp.htm" in the data directory and shown in the
// report browser, and every character of the name gets a tab page of its own, whose
// selection shows the character's dictionary page over the tab control.
//
// Controls keep their form names as objectName. The controls of the tab control's first page
// are designed in the tab control's coordinates, the others in the window's client area.
#include <QWidget>
#include <functional>
#include <string_view>

#include "platform/text/Text.h"
#include "tools/evaluation/EvaluationReport.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace tavimere::frame {
class MainWindow;
}
namespace tavimere::ui {
class BrowserView;
class PictureBox;
}  // namespace tavimere::ui

namespace tavimere::tools {

class EvaluationWindow : public QWidget {
    Q_OBJECT
public:
    // The design size (a sizable window; see ui/DesignSize.h). It opens maximised.
    static constexpr int kDesignWidth = 678;
    static constexpr int kDesignHeight = 486;

    // Creates the controls; the created handler runs when the window is first shown.
    explicit EvaluationWindow(QWidget* owner = nullptr);
    ~EvaluationWindow() override;

    QTabWidget* tabs() const;                                  // "高级选择夹1"
    QRadioButton* companyModeRadio() const { return company_; }  // "单选框1"
    QRadioButton* plainModeRadio() const { return plain_; }      // "单选框2"
    QLineEdit* prefixBox() const { return prefix_; }             // "编辑框1"
    QLineEdit* bodyBox() const { return body_; }                 // "编辑框2"
    QLineEdit* suffixBox() const { return suffix_; }             // "编辑框3"
    QPushButton* startButton() const { return start_; }          // "按钮1" "立刻测算 >>"
    ui::BrowserView* reportBrowser() const { return report_; }   // "超文本浏览框1"
    ui::PictureBox* hintPicture() const { return hint_; }        // "图片框1"
    ui::BrowserView* dictionaryBrowser() const { return dictionary_; }  // "超文本浏览框被复制"

    // A control's place in design coordinates: the tab control's for the controls of page 0,
    // the window's client area for the others.
    QPoint designPosition(const QWidget* control) const;

    // The three pictures, as the program carries them (BMP bytes).
    static const QByteArray& prefixHintPicture();
    static const QByteArray& bodyHintPicture();
    static const QByteArray& suffixHintPicture();

    // The GBK text of the character page k (1 and up); empty for page 0 or no such page.
    platform::Text characterPageText(int k) const;
    // True from the start of an evaluation to its end.
    bool evaluating() const { return evaluating_; }

    // --- handlers -----------------------------------------------------------------------------
    void startEvaluation();
    void switchEvaluationTab(int k);
    void selectCompanyNameLayout();
    void selectPlainNameLayout();
    void showInputHint(QLineEdit* box);
    void hideInputHint();
    void rebuildCharacterTabs();
    void showCharacterDictionaryPage(int k);

    // Tests: runs on the evaluation thread after the report is built and before anything is
    // written (to hold an evaluation open while the window closes).
    static void setWorkerPauseForTesting(std::function<void()> pause);

signals:
    // An evaluation has ended and the window is at rest again.
    void evaluationFinished();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void handleEvaluationWindowCreated();
    void handleEvaluationWindowClosing();
    // Busy caption, "按钮1" disabled, the worker started with the boxes as they stand.
    void beginEvaluation();
    void finishEvaluation(const EvaluationBoxes& stripped, const platform::Text& path);
    void place(QWidget* control, int x, int y, int w, int h);
    void setDesignLeft(QWidget* control, int x);
    // Where page 0 lies in the tab control (below the tab bar).
    QPoint pageOffset() const;
    EvaluationBoxes boxTexts() const;

    QTabWidget* tabs_ = nullptr;
    QWidget* page0_ = nullptr;
    QRadioButton* company_ = nullptr;
    QRadioButton* plain_ = nullptr;
    QLineEdit* prefix_ = nullptr;
    QLineEdit* body_ = nullptr;
    QLineEdit* suffix_ = nullptr;
    QPushButton* start_ = nullptr;
    ui::BrowserView* report_ = nullptr;
    ui::PictureBox* hint_ = nullptr;
    ui::BrowserView* dictionary_ = nullptr;
    bool created_ = false;
    bool closing_ = false;
    bool evaluating_ = false;
};

// Sets the request (evaluationPrefix, evaluationSuffix, evaluationNameBody) and opens the
// window, not modal, owned by `owner`. A window already open is brought forward; it keeps
// what it shows, and the new request counts when the window is next opened.
EvaluationWindow* openEvaluationWindow(QWidget* owner, const platform::Text& prefix,
                                       const platform::Text& suffix, const platform::Text& body);
// "名字分析" of the main toolbar: the form's prefix and suffix, an empty body.
void openEvaluationFromToolbar(frame::MainWindow& window);
// The open window, or nullptr.
EvaluationWindow* openedEvaluationWindow();

// "公司名称测算" at rest, "正在测算 " + name + " ,请稍等..." while evaluating.
platform::Text evaluationBusyCaption(const EvaluationBoxes& boxes, bool companyMode);

}  // namespace tavimere::tools
