#pragma once
// What every test case that drives the main window through a run starts and ends with: a
// fresh test home and fresh globals, message boxes recorded (and answered by the case's rule)
// instead of shown, and afterwards the window closed, every thread stopped and the hook
// removed. Also the window opened and filled in as such a case needs it.
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <memory>
#include <vector>

#include "QtTestMain.h"
#include "TestHome.h"
#include "frame/Globals.h"
#include "frame/Threads.h"
#include "frame/windows/MainWindow.h"
#include "frame/windows/MainWindowRunView.h"
#include "ui/Gbk.h"
#include "ui/MessageBox.h"
#include "ui/ResultListModel.h"

namespace tavimere::test {

class MainWindowCase {
public:
    std::unique_ptr<frame::MainWindow> window;
    std::vector<ui::MessageRecord> messages;

    // For init(): every message box is recorded, then answered with `answer(box)`.
    void start(std::function<ui::MessageAnswer(const ui::MessageRecord&)> answer) {
        resetTestHome();
        frame::initializeGlobals();
        messages.clear();
        ui::setMessageHook([this, answer = std::move(answer)](const ui::MessageRecord& m) {
            messages.push_back(m);
            return answer(m);
        });
    }
    // For cleanup().
    void finish() {
        window.reset();
        frame::stopAllThreads();
        ui::setMessageHook({});
    }

    // Shows a new main window and waits until its start-up thread is done.
    frame::MainWindow* openWindow() {
        window = std::make_unique<frame::MainWindow>();
        window->show();
        if (!waitForStartupThread(window->generateButton())) qFatal("start-up thread did not finish");
        return window.get();
    }
    // Types the boss "张" "三", the prefix "苏州" and the suffix "软件有限公司" into the window.
    void fillInForm() {
        window->surnameBox()->setText(ui::qs("张"));
        window->givenNameBox()->setText(ui::qs("三"));
        window->prefixBox()->setText(ui::qs("苏州"));
        window->suffixBox()->setText(ui::qs("软件有限公司"));
    }
    // The result list's model.
    ui::ResultListModel* model() const { return frame::MainWindowRunView::of(window.get())->model(); }
};

// The answers of most cases: Yes to a question, OK to anything else.
inline ui::MessageAnswer yesToQuestions(const ui::MessageRecord& m) {
    return m.buttons == ui::MessageButtons::YesNo ? ui::MessageAnswer::Yes : ui::MessageAnswer::Ok;
}

}  // namespace tavimere::test
