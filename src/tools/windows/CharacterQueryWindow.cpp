#include "tools/windows/CharacterQueryWindow.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCursor>

#include "frame/Globals.h"
#include "frame/windows/PageWindowParts.h"
#include "ui/DesignSize.h"
#include "ui/FormControls.h"
#include "ui/Gbk.h"
#include "ui/MessageBox.h"

namespace tavimere::tools {

using platform::Text;
using ui::qs;

namespace {

// The form names of one page's controls; every page has the same layout.
struct PageControls {
    const char* title;
    const char* labels[2];
    const char* rules[2];
    const char* input;
    const char* result;
    const char* query;
    const char* close;
};

// In tab order; the form's numbering of the pinyin and Kangxi pages is crossed.
constexpr PageControls kPages[4] = {
    {"五行属性查询", {"透明标签1", "透明标签2"}, {"进度条1", "进度条2"}, "编辑框1", "编辑框2", "按钮2", "按钮1"},
    {"简体笔画查询", {"透明标签3", "透明标签4"}, {"进度条3", "进度条4"}, "编辑框3", "编辑框4", "按钮3", "按钮4"},
    {"康熙笔画查询", {"透明标签7", "透明标签8"}, {"进度条7", "进度条8"}, "编辑框7", "编辑框8", "按钮7", "按钮8"},
    {"拼音查询", {"透明标签5", "透明标签6"}, {"进度条5", "进度条6"}, "编辑框5", "编辑框6", "按钮5", "按钮6"},
};

QPointer<CharacterQueryWindow>& openWindow() {
    static QPointer<CharacterQueryWindow> window;
    return window;
}

// The boxes keep LF; the texts of the query hold CR LF, as typed on the original system.
Text boxText(const QPlainTextEdit* box) {
    return platform::replaceAll(ui::fromQString(box->toPlainText()), "\n", "\r\n");
}

}  // namespace

CharacterQueryWindow::CharacterQueryWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(qs("CharacterQueryWindow"));
    setWindowTitle(qs("汉字属性查询"));
    setFixedSize(ui::designClientSize(QSize(kDesignWidth, kDesignHeight), ui::DesignFrame::Fixed));
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(qs("选择夹1"));
    tabs_->setGeometry(3, 3, 593, 349);
    for (int p = 0; p < 4; ++p) {
        const PageControls& c = kPages[p];
        auto* page = new QWidget;
        page->setObjectName(qs(c.title));
        // Every page has the same layout; the form names differ.
        auto put = [](QWidget* control, const char* name, const QRect& design) {
            control->setObjectName(qs(name));
            ui::placeOnTabPage(control, design);
        };
        put(ui::newTransparentLabel(qs("请输入要查询的字 (一次输入不能超过100个字)"), page), c.labels[0],
            QRect(19, 31, 266, 24));
        put(ui::newProgressBar(page), c.rules[0], QRect(281, 43, 292, 2));
        put(new QPlainTextEdit(page), c.input, QRect(19, 61, 554, 96));
        put(ui::newTransparentLabel(qs("查询结果"), page), c.labels[1], QRect(19, 165, 66, 24));
        put(ui::newProgressBar(page), c.rules[1], QRect(75, 176, 498, 2));
        put(new QPlainTextEdit(page), c.result, QRect(19, 195, 554, 96));
        put(new QPushButton(qs("查询"), page), c.query, QRect(318, 304, 112, 27));
        auto* close = new QPushButton(qs("关闭"), page);
        put(close, c.close, QRect(445, 304, 112, 27));
        tabs_->addTab(page, qs(c.title));
        connect(close, &QPushButton::clicked, this, &CharacterQueryWindow::closeCharacterQueryWindow);
    }
    connect(queryButton(0), &QPushButton::clicked, this, &CharacterQueryWindow::queryFiveElements);
    connect(queryButton(1), &QPushButton::clicked, this, &CharacterQueryWindow::querySimplifiedStrokes);
    connect(queryButton(2), &QPushButton::clicked, this, &CharacterQueryWindow::queryKangxiStrokes);
    connect(queryButton(3), &QPushButton::clicked, this, &CharacterQueryWindow::queryPinyin);
}

QPlainTextEdit* CharacterQueryWindow::inputBox(int page) const {
    return page >= 0 && page < 4 ? findChild<QPlainTextEdit*>(qs(kPages[page].input)) : nullptr;
}
QPlainTextEdit* CharacterQueryWindow::resultBox(int page) const {
    return page >= 0 && page < 4 ? findChild<QPlainTextEdit*>(qs(kPages[page].result)) : nullptr;
}
QPushButton* CharacterQueryWindow::queryButton(int page) const {
    return page >= 0 && page < 4 ? findChild<QPushButton*>(qs(kPages[page].query)) : nullptr;
}
QPushButton* CharacterQueryWindow::closeButton(int page) const {
    return page >= 0 && page < 4 ? findChild<QPushButton*>(qs(kPages[page].close)) : nullptr;
}

void CharacterQueryWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (placed_) return;
    placed_ = true;
    ui::placeTabPageControls(tabs_);
}

void CharacterQueryWindow::handleCharacterQueryWindowCreated() {
    const int tab = frame::globals().requestedQueryTab;
    // A tab number without a page leaves the first page current.
    if (tab >= 0 && tab < tabs_->count()) tabs_->setCurrentIndex(tab);
}

void CharacterQueryWindow::queryFiveElements() { runQuery(0); }
void CharacterQueryWindow::querySimplifiedStrokes() { runQuery(1); }
void CharacterQueryWindow::queryKangxiStrokes() { runQuery(2); }
void CharacterQueryWindow::queryPinyin() { runQuery(3); }

void CharacterQueryWindow::runQuery(int page) {
    QPlainTextEdit* input = inputBox(page);
    QPlainTextEdit* result = resultBox(page);
    QPushButton* button = queryButton(page);
    const Text text = boxText(input);
    const Text refusal = characterQueryRefusal(text);
    if (!refusal.empty()) {
        ui::showMessage(this, {refusal, {}, ui::MessageIcon::Information, ui::MessageButtons::Ok});
        input->setFocus();
        return;
    }
    button->setEnabled(false);
    result->clear();
    const Text output = runCharacterQuery(static_cast<CharacterQueryKind>(page), text);
    QTextCursor end(result->document());
    end.movePosition(QTextCursor::End);
    end.insertText(ui::toQString(output));
    button->setEnabled(true);
}

void CharacterQueryWindow::closeCharacterQueryWindow() { close(); }

CharacterQueryWindow* openCharacterQueryWindow(QWidget* owner, int tab) {
    frame::globals().requestedQueryTab = tab;
    return frame::openSingleWindow(openWindow(), [owner] {
        auto* window = new CharacterQueryWindow(owner);
        window->handleCharacterQueryWindowCreated();
        return window;
    });
}

CharacterQueryWindow* openedCharacterQueryWindow() { return openWindow().data(); }

}  // namespace tavimere::tools
