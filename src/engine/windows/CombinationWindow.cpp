#include "engine/windows/CombinationWindow.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

#include "engine/combination/CombinationCharacters.h"
#include "ui/DesignSize.h"
#include "ui/FormControls.h"
#include "ui/Gbk.h"
#include "ui/MessageBox.h"

namespace tavimere::engine {

using platform::gbk;
using ui::qs;

namespace {

const char* const kDesignText = "美达威金誉嘉信康思晟华宏昌泰亿旭";

// The text of the edit box as the cleaning expects it: line breaks as CR LF, and no NUL
// character (an edit box's text ends at its first NUL; one read from a damaged archive is
// dropped here rather than taken for half of a character).
Text editText(const QPlainTextEdit* edit) {
    QString text = edit->toPlainText();
    text.remove(QChar(u'\0'));
    return platform::replaceAll(ui::fromQString(text), "\n", "\r\n");
}
void setEditText(QPlainTextEdit* edit, const Text& text) {
    edit->setPlainText(ui::toQString(platform::replaceAll(text, "\r\n", "\n")));
}

}  // namespace

CombinationWindow::CombinationWindow(QWidget* owner, std::function<void()> startRun)
    : QDialog(owner), startRun_(std::move(startRun)) {
    setWindowTitle(qs("组合模式 (将您自行输入的字进行组合产生名字)"));
    setModal(true);
    // The desktop's window frame takes its borders and title bar from the designed size.
    setFixedSize(ui::designWindowSize(this, QSize(kDesignWidth, kDesignHeight), ui::DesignFrame::Fixed));

    auto* frame = new QFrame(this);
    frame->setObjectName(qs("外形框1"));
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setGeometry(16, 12, 527, 191);

    input_ = new QPlainTextEdit(frame);
    input_->setObjectName(qs("编辑框1"));
    input_->setGeometry(8, 8, 511, 175);
    input_->setPlainText(qs(kDesignText));

    auto* picture = new QLabel(this);
    picture->setObjectName(qs("图片框1"));
    picture->setGeometry(18, 218, 20, 20);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(20, 20));

    auto* hint = ui::newTransparentLabel(qs("请输入要用于取名的汉字。格式随意，软件会智能提取汉字。"), this);
    hint->setObjectName(qs("透明标签1"));
    hint->setGeometry(44, 220, 480, 18);

    auto* confirm = new QPushButton(qs("确定(&O)"), this);
    confirm->setObjectName(qs("按钮1"));
    confirm->setGeometry(349, 246, 90, 28);
    confirm->setAutoDefault(false);
    auto* cancel = new QPushButton(qs("取消(&E)"), this);
    cancel->setObjectName(qs("按钮2"));
    cancel->setGeometry(449, 246, 90, 28);
    cancel->setAutoDefault(false);
    connect(confirm, &QPushButton::clicked, this, [this] { confirmCombinationCharacters(); });
    connect(cancel, &QPushButton::clicked, this, [this] { closeCombinationWindow(); });

    restoreCombinationCharacters();
}

void CombinationWindow::restoreCombinationCharacters() {
    setEditText(input_, restoreCombinationInput(gbk(kDesignText)));
    input_->setFocus();
}

void CombinationWindow::confirmCombinationCharacters() {
    // Once a run is started the window only waits to close; a press that was still pending
    // (a double click) must not start a second generator beside it.
    if (runStarted_) return;
    const CombinationConfirmation result = confirmCombinationInput(editText(input_));
    setEditText(input_, result.cleanedText);
    if (result.refused) {
        ui::showNotice(this, result.refusalMessage, gbk("提示"));
        return;
    }
    if (startRun_) startRun_();
    runStarted_ = true;
    QCoreApplication::processEvents();
    accept();
}

void CombinationWindow::closeCombinationWindow() { reject(); }

bool runCombinationWindow(QWidget* owner, std::function<void()> startRun) {
    CombinationWindow window(owner, std::move(startRun));
    window.exec();
    return window.runStarted();
}

}  // namespace tavimere::engine
