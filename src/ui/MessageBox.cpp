#include "ui/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <mutex>

#include "ui/Bridge.h"
#include "ui/Gbk.h"

namespace tavimere::ui {

namespace {
std::mutex hookMutex;
MessageHook messageHook;

MessageAnswer showOnGui(QWidget* owner, const MessageRecord& m) {
    MessageHook hook;
    {
        std::lock_guard lock(hookMutex);
        hook = messageHook;
    }
    if (hook) return hook(m);
    QMessageBox box(owner);
    box.setWindowTitle(m.title.empty() ? qs("信息：") : toQString(m.title));
    box.setText(toQString(m.text));
    switch (m.icon) {
        case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
        case MessageIcon::Critical: box.setIcon(QMessageBox::Critical); break;
        case MessageIcon::None: break;
    }
    if (m.buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MessageAnswer::Ok;
}
}  // namespace

MessageAnswer showMessage(QWidget* owner, const MessageRecord& message) {
    MessageAnswer fallback = message.buttons == MessageButtons::YesNo ? MessageAnswer::No
                                                                      : MessageAnswer::Ok;
    if (onGuiThread()) return showOnGui(owner, message);
    QPointer<QWidget> guard(owner);
    QObject* context = owner ? static_cast<QObject*>(owner) : QCoreApplication::instance();
    return callOnGui<MessageAnswer>(
        context, [guard, owner, message] { return showOnGui(owner ? guard.data() : nullptr, message); },
        fallback);
}

void showNotice(QWidget* owner, const Text& text, const Text& title) {
    showMessage(owner, {text, title.empty() ? platform::gbk("提示") : title,
                        MessageIcon::Information, MessageButtons::Ok});
}

bool askYesNo(QWidget* owner, const Text& text, const Text& title, MessageIcon icon) {
    return showMessage(owner, {text, title.empty() ? platform::gbk("询问") : title, icon,
                               MessageButtons::YesNo}) == MessageAnswer::Yes;
}

void setMessageHook(MessageHook hook) {
    std::lock_guard lock(hookMutex);
    messageHook = std::move(hook);
}

}  // namespace tavimere::ui
