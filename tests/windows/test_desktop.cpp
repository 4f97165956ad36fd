// The desktop seam: addresses for the browser and files for a text editor reach the hooks,
// never a real program.
#include <QDir>
#include <QFile>
#include <QTest>

#include "platform/Programs.h"
#include "support/QtTestMain.h"
#include "support/TestHome.h"
#include "ui/Desktop.h"

using namespace tavimere;

// Two hooks lie one below the other. The desktop hook takes the whole request; when it is not set,
// the choice of an editor runs for real and the start is caught by the program hook, which fills
// starts. PATH is changed by some tests and put back after each one.
class DesktopTest : public QObject {
    Q_OBJECT

    std::vector<platform::ProgramStart> starts;
    QByteArray savedPath;
    QString root;

    // Makes a small script with the owner's execute right, so that a search of PATH can take it
    // for a program. Its content hardly matters, since the start goes to the hook.
    void makeExecutable(const QString& path) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nexit 0\n");
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

private slots:
    void initTestCase() { savedPath = qgetenv("PATH"); }
    void init() {
        starts.clear();
        root = QString::fromStdString(test::prepareTestHome()) + "desktop-programs/";
        // Emptied for each test, so an editor made by one is not found by the next.
        QDir(root).removeRecursively();
        QDir().mkpath(root);
        platform::setProgramStartHook([this](const platform::ProgramStart& s) {
            starts.push_back(s);
            // True reports the program as started.
            return true;
        });
    }
    void cleanup() {
        ui::setDesktopHook({});
        platform::setProgramStartHook({});
        qputenv("PATH", savedPath);
    }

    void theHookReceivesTheAddressAndTheFile() {
        std::vector<ui::DesktopCall> calls;
        ui::setDesktopHook([&calls](const ui::DesktopCall& c) {
            calls.push_back(c);
            return true;
        });
        const QUrl url(QStringLiteral("http://127.0.0.1:9/shangbiaochaxun/"));
        QVERIFY(ui::openUrlInBrowser(url));
        QVERIFY(ui::openFileInTextEditor(QStringLiteral("/tmp/导出 列表.txt")));
        QCOMPARE(calls.size(), std::size_t{2});
        QCOMPARE(calls[0].kind, ui::DesktopCall::Kind::Url);
        QCOMPARE(calls[0].url, url);
        QCOMPARE(calls[1].kind, ui::DesktopCall::Kind::TextFile);
        QCOMPARE(calls[1].path, QStringLiteral("/tmp/导出 列表.txt"));
        // The desktop hook answered both calls, so nothing went on to the program start below it.
        QVERIFY(starts.empty());
    }

    // Without a desktop hook the first editor on PATH gets the path as its one argument,
    // blanks and all.
    void theEditorGetsThePathAsOneArgument() {
        // Made in the opposite order to the expected choice, so creation order does not explain
        // the result.
        makeExecutable(root + "mousepad");
        makeExecutable(root + "gedit");
        // PATH holds this directory alone, which keeps editors installed on the machine out of the
        // search.
        qputenv("PATH", QFile::encodeName(root));
        // A shell would split this name at the blank and the semicolon and expand the $(...) part;
        // it must arrive unchanged.
        const QString file = root + QStringLiteral("本次 生成的;所有$(公司名).txt");
        QVERIFY(ui::openFileInTextEditor(file));
        QCOMPARE(starts.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(starts[0].program), root + "gedit");  // gedit comes first in the list
        QCOMPARE(starts[0].arguments.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(starts[0].arguments[0]), file);
    }

    void anEmptyPathOpensNothing() {
        // An editor is available here, so the refusal must come from the empty path.
        makeExecutable(root + "gedit");
        qputenv("PATH", QFile::encodeName(root));
        QVERIFY(!ui::openFileInTextEditor(QString()));
        QVERIFY(starts.empty());
    }
};

TAVIMERE_QTEST_MAIN(DesktopTest)
#include "test_desktop.moc"
