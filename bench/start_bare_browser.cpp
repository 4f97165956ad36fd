// The yardstick of the browser start benchmark: a plain Qt WebEngine program, a bare
// QWebEngineView in a window, which loads the page given as its argument and prints on stdout
// the milliseconds from the request to show the page until it has loaded (then ends).
// It sets what Qt WebEngine asks of a program that uses it: Qt::AA_ShareOpenGLContexts before
// the application is made.
#include <QApplication>
#include <QElapsedTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>
#include <QWidget>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const QUrl url = QUrl::fromUserInput(QString::fromLocal8Bit(argv[1]));
    int result = 1;

    QElapsedTimer timer;
    timer.start();
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare browser"));
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* view = new QWebEngineView(&window);
    layout->addWidget(view);
    QObject::connect(view, &QWebEngineView::loadFinished, &app, [&](bool ok) {
        std::printf("%.3f\n", timer.nsecsElapsed() / 1e6);
        std::fflush(stdout);
        result = ok ? 0 : 1;
        app.quit();
    });
    window.resize(800, 600);
    window.show();
    view->load(url);
    app.exec();
    return result;
}
