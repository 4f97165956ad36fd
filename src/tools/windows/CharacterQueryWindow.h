#pragma once
// "汉字属性查询": four pages (five elements, simplified strokes, Kangxi strokes, pinyin), each
// with an input box, a result box, "查询" and "关闭". Opened from the four items of the main
// window's "[&P]其他功能", each of which names the page in requestedQueryTab first.
#include <QWidget>

#include "tools/CharacterQuery.h"

class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace tavimere::tools {

class CharacterQueryWindow : public QWidget {
    Q_OBJECT
public:
    explicit CharacterQueryWindow(QWidget* owner = nullptr);

    static constexpr int kDesignWidth = 604;
    static constexpr int kDesignHeight = 387;

    QTabWidget* tabs() const { return tabs_; }  // "选择夹1"
    // The controls of a page (0 five elements .. 3 pinyin).
    QPlainTextEdit* inputBox(int page) const;
    QPlainTextEdit* resultBox(int page) const;
    QPushButton* queryButton(int page) const;
    QPushButton* closeButton(int page) const;

    // Handlers.
    void handleCharacterQueryWindowCreated();
    void queryFiveElements();
    void querySimplifiedStrokes();
    void queryKangxiStrokes();
    void queryPinyin();
    void closeCharacterQueryWindow();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void runQuery(int page);

    QTabWidget* tabs_ = nullptr;
    bool placed_ = false;
};

// requestedQueryTab := tab, then opens the window (not modal, owned by `owner`); an open
// window is brought forward on its current page instead.
CharacterQueryWindow* openCharacterQueryWindow(QWidget* owner, int tab);
// The open window, or nullptr.
CharacterQueryWindow* openedCharacterQueryWindow();

}  // namespace tavimere::tools
