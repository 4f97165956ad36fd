#pragma once
// Message boxes with the program's titles and icons. Callable from any thread: a worker's box
// is shown on the window thread and the worker waits for the answer.
#include <QWidget>
#include <functional>

#include "platform/text/Text.h"

namespace tavimere::ui {

using platform::Text;

enum class MessageIcon { None, Information, Question, Warning, Critical };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

struct MessageRecord {
    Text text;   // GBK
    Text title;  // GBK; a box without a title is titled "信息："
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
};

MessageAnswer showMessage(QWidget* owner, const MessageRecord& message);

// "提示" with the information icon.
void showNotice(QWidget* owner, const Text& text, const Text& title = {});
// "询问" with Yes and No and the question icon; true for Yes.
bool askYesNo(QWidget* owner, const Text& text, const Text& title = {},
              MessageIcon icon = MessageIcon::Question);

// Tests answer boxes here instead of showing them. The hook runs on the window thread.
using MessageHook = std::function<MessageAnswer(const MessageRecord&)>;
void setMessageHook(MessageHook hook);

}  // namespace tavimere::ui
