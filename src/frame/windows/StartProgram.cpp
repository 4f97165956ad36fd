#include "frame/windows/StartProgram.h"

#include <QApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <csignal>
#include <cstdlib>
#include <sys/socket.h>
#include <unistd.h>

#include "frame/Globals.h"
#include "frame/Threads.h"
#include "frame/windows/MainWindow.h"
#include "platform/Files.h"
#include "ui/BrowserView.h"
#include "ui/ProgramFont.h"
#include "ui/Translations.h"

namespace tavimere::frame {

namespace {

// Runs when the process ends, whichever way: workers are asked to stop and waited for
// first, so no thread still uses a global while it is released.
void releaseAtExit() {
    stopAllThreads();
    releaseGlobals();
}

// A termination signal (the session logging out, Ctrl+C in a terminal) closes the windows
// the ordinary way, so the form is saved and the process ends through the normal exit.
int signalPipe[2] = {-1, -1};
void onTerminationSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto n = ::write(signalPipe[1], &byte, 1);
}

void watchTerminationSignals(QApplication& app) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [notifier] {
        char byte;
        [[maybe_unused]] const auto n = ::read(signalPipe[0], &byte, 1);
        notifier->setEnabled(false);
        QApplication::closeAllWindows();
        QCoreApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int s : {SIGTERM, SIGINT, SIGHUP}) sigaction(s, &action, nullptr);
}

}  // namespace

int startProgram(int argc, char** argv) {
    // Qt WebEngine is loaded only when the first page window opens; the OpenGL context it
    // shares is made then, by the browser library (Qt::AA_ShareOpenGLContexts would load the
    // OpenGL driver into every start).
    QApplication app(argc, argv);
    QApplication::setFont(ui::programFont());
    initializeGlobals();
    std::atexit(releaseAtExit);
    watchTerminationSignals(app);

    // Not modal and without owner; closing it ends the message loop (no other window left)
    // after its closing steps have run.
    QPointer<MainWindow> window = new MainWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    // Qt's own texts (standard buttons, edit menus) are first needed after the window shows.
    ui::installChineseTranslations();
    app.exec();

    // The loop has ended (last window closed, or the end timer). Workers stop before the
    // windows they might still be calling go away.
    stopAllThreads();
    delete window.data();
    // A page window closed while printing leaves its print to end in the background.
    ui::waitForBrowserPrints();
    // Nothing of this process stays in the temporary folder (the updater removes its own file
    // once it runs; one it still runs from may go as well).
    platform::removePrivateTempFolder({"update.exe", "update.ini"});
    return 0;
}

}  // namespace tavimere::frame
