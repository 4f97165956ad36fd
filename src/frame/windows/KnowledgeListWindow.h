#pragma once
// "通用知识查看": a collection of the site's articles listed beside a browser that shows the
// chosen one. The opener hands over the caption (also the settings key of the last chosen
// row), the list and the site folder in the globals articleTitle, articleList and
// articleFolder. The list is filled on a worker thread, then the last chosen row is made
// current again.
#include <QMainWindow>
#include <cstdint>

#include "platform/text/Text.h"

class QTreeWidget;

namespace tavimere::ui {
class BrowserView;
}

namespace tavimere::frame {

class KnowledgeListWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kDesignWidth = 629;
    static constexpr int kDesignHeight = 553;

    // Creates the controls and runs the created handler: anchoring, maximised, caption, and
    // the worker that fills the list (the constructor returns at once).
    explicit KnowledgeListWindow(QWidget* owner = nullptr);
    // Stops the fill if it still runs.
    ~KnowledgeListWindow() override;

    QTreeWidget* list() const { return list_; }            // "超级列表框1"
    ui::BrowserView* browser() const { return browser_; }  // "超文本浏览框1"
    // True while the worker fills the list.
    bool filling() const;

    // The user chose a row: the browser shows its article and the row is stored.
    void openSelectedArticle();

private:
    void handleKnowledgeListWindowCreated();
    void fillKnowledgeList();

    QTreeWidget* list_ = nullptr;
    ui::BrowserView* browser_ = nullptr;
    // What the opener handed over, copied when the window was created: an opener may write
    // the globals again while the worker reads.
    platform::Text title_;
    platform::Text articles_;
    platform::Text folder_;
    platform::Text settingsPath_;
    platform::Text section_;
    std::int32_t fillThread_ = 0;
};

// Opens the window (not modal, owned by `owner`); an open one is only brought forward and is
// not filled again.
KnowledgeListWindow* openKnowledgeListWindow(QWidget* owner);
KnowledgeListWindow* openedKnowledgeListWindow();

}  // namespace tavimere::frame
