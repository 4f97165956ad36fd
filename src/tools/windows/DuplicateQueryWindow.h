#pragma once
// "公司重名查询": asks the site's registry whether a company body name is already in use. The
// query runs on a worker thread (queryDuplicateCompanyNames) that reaches the controls only
// through the window's bridge; a reply that comes after the window has closed is dropped.
// Two queries lie at least three seconds apart ("时钟1", duplicateQueryPaused).
#include <QWidget>
#include <memory>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace tavimere::tools {

class DuplicateQueryWindow : public QWidget {
    Q_OBJECT
public:
    explicit DuplicateQueryWindow(QWidget* owner = nullptr);
    ~DuplicateQueryWindow() override;

    static constexpr int kDesignWidth = 660;
    static constexpr int kDesignHeight = 425;
    static constexpr int kPauseMs = 3000;

    QLineEdit* queryBox() const { return query_; }          // "编辑框1"
    QPlainTextEdit* resultBox() const { return result_; }   // "编辑框2"
    QPushButton* queryButton() const { return button_; }    // "按钮1"
    QTimer* pauseTimer() const { return timer_; }           // "时钟1"

    // The design text of "编辑框2" (GBK, CR LF line ends).
    static const std::string& designResultText();

    // Handlers.
    void handleDuplicateQueryWindowCreated();
    void clearDuplicateQueryText();
    void startDuplicateQuery();
    void endDuplicateQueryPause();
    void handleDuplicateQueryWindowClosing();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    class View;

    QLineEdit* query_ = nullptr;
    QPlainTextEdit* result_ = nullptr;
    QPushButton* button_ = nullptr;
    QTimer* timer_ = nullptr;
    bool closingDone_ = false;
    // Shared with the query threads; marks itself closed when the window goes.
    std::shared_ptr<View> view_;
};

// Opens the window (not modal, owned by `owner`); an open window is brought forward instead
// and does not take duplicateQueryText again.
DuplicateQueryWindow* openDuplicateQueryWindow(QWidget* owner);
// The open window, or nullptr.
DuplicateQueryWindow* openedDuplicateQueryWindow();

}  // namespace tavimere::tools
