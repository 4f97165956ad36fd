#pragma once
// "公司常用文档下载": the site's document list page in a browser under a header banner.
#include <QMainWindow>

class QLabel;

namespace tavimere::ui {
class BrowserView;
}

namespace tavimere::frame {

class DocumentsWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kDesignWidth = 649;
    static constexpr int kDesignHeight = 450;

    // Creates the controls and runs the created handler (anchoring, maximised, the page).
    explicit DocumentsWindow(QWidget* owner = nullptr);

    QLabel* header() const { return header_; }             // "图片框1"
    ui::BrowserView* browser() const { return browser_; }  // "超文本浏览框1"

private:
    void handleDocumentsWindowCreated();

    QLabel* header_ = nullptr;
    ui::BrowserView* browser_ = nullptr;
};

// Opens the window (not modal, owned by `owner`); an open one is only brought forward.
DocumentsWindow* openDocumentsWindow(QWidget* owner);
DocumentsWindow* openedDocumentsWindow();

}  // namespace tavimere::frame
