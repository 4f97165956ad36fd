#pragma once
// "在线字典(收录20998个汉字,已包含全部常用字)": the site's dictionary in a browser. It opens on
// the page of the character in the global dictionaryCharacter, or on the index by pinyin when
// that is empty; its toolbar switches between the two index pages and looks up a typed
// character.
#include <QMainWindow>

class QToolBar;

namespace tavimere::ui {
class BrowserView;
}

namespace tavimere::frame {

class DictionaryWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kDesignWidth = 636;
    static constexpr int kDesignHeight = 558;

    // Creates the controls and runs the created handler (anchoring, first page, maximised).
    explicit DictionaryWindow(QWidget* owner = nullptr);

    ui::BrowserView* browser() const { return browser_; }  // "超文本浏览框1"
    QToolBar* toolbar() const { return toolbar_; }         // "工具条1"

    // The command of the caption of the button at `index`: "按拼音查字", "按部首查字",
    // "汉字检索", "后退", "前进", "打印", "关闭"; any other caption does nothing.
    void handleDictionaryToolbar(int index);

private:
    void handleDictionaryWindowCreated();
    void searchCharacter();

    QToolBar* toolbar_ = nullptr;
    ui::BrowserView* browser_ = nullptr;
};

// Opens the dictionary, not modal: owned by `owner` from the main window's toolbar, without
// owner (nullptr) from a page's dictionary link, so that one outlives the main window. An open
// one is only brought forward and keeps its page.
DictionaryWindow* openDictionaryWindow(QWidget* owner);
// The open dictionary, or nullptr.
DictionaryWindow* openedDictionaryWindow();

}  // namespace tavimere::frame
