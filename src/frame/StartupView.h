#pragma once
// What the start-up thread needs of the main window. The window implements it through its
// bridge (the calls come from the start-up thread).
#include "frame/UpdateCheck.h"

namespace tavimere::frame {

// The UpdateView part serves the automatic update check (checkForUpdate on the start-up
// thread): its calls wait for the window thread, and give up (placement unchanged, the
// question answered No) when the window has gone or the program is closing.
class StartupView : public UpdateView {
public:
    // "按钮1" ("立即起名") becomes enabled.
    virtual void enableGenerateButton() = 0;
    // After the updater was started: wait for its verdict (MainWindow::awaitUpdater) on the
    // window thread; the program ends only when the release has been installed.
    virtual void awaitUpdater(const Text& version) = 0;
    // The release is installed: the form is saved, the main window hides and the timer
    // "结束时钟" gets a period of 1000 ms (the program ends one second later with exit code 0).
    virtual void hideAndEndSoon() = 0;
};

// Starts the start-up thread (handle not kept). The view must outlive the thread or the
// window must drop calls that arrive after it closed (the bridge does).
void startStartupThread(StartupView* view);

}  // namespace tavimere::frame
