#include "frame/windows/StartProgram.h"

#include <QApplication>
#include <cstdlib>

#include "frame/Globals.h"
#include "frame/Threads.h"
#include "frame/windows/MainWindow.h"

namespace tavimere::frame {

namespace {
void releaseAtExit() {
    stopAllThreads();
    releaseGlobals();
}
}  // namespace

int startProgram(int argc, char** argv) {
    QApplication app(argc, argv);
    initializeGlobals();
    std::atexit(releaseAtExit);
    auto* window = new MainWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    app.exec();
    stopAllThreads();
    return 0;
}

}  // namespace tavimere::frame
