// The program itself: it starts with its main window, and a termination request closes the
// window the ordinary way (the form is saved) and ends the process with exit code 0.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <filesystem>

#include "platform/Profile.h"
#include "platform/text/Text.h"
#include "support/QtTestMain.h"
#include "support/TestHome.h"

using namespace tavimere;
using platform::gbk;

class ProgramTest : public QObject {
    Q_OBJECT

    QString home;

    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home + "home");
        env.insert("XDG_DATA_HOME", home + "data");
        env.insert("XDG_CONFIG_HOME", home + "config");
        env.insert("TMPDIR", home + "tmp");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        // Nothing answers here: the program must start without its service.
        env.insert("TAVIMERE_SITE", "http://127.0.0.1:9/");
        return env;
    }
    std::string settingsFile() const { return (home + "home/Vartel/Vartelsoft.p").toStdString(); }
    QString stored(const char* key) const {
        return QString::fromStdString(platform::toUtf8(platform::readProfileText(
            settingsFile(), gbk("Tavimere"), gbk(key), gbk("<missing>"))));
    }

    // Starts the program, waits until its main window has come up (the notice file of the
    // data directory is written by the created handler), asks it to end and answers its exit.
    int runAndTerminate() {
        const QString program = QString::fromStdString(test::binaryDir()) + "/src/app/tavimere";
        if (!QFile::exists(program)) {
            qWarning("program not built: %s", qPrintable(program));
            return -100;
        }
        QProcess process;
        process.setProcessEnvironment(environment());
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program, {});
        if (!process.waitForStarted(10000)) return -101;
        const QString notice = home + QString::fromUtf8("home/Vartel/用户注意.txt");
        QElapsedTimer clock;
        clock.start();
        while (!QFile::exists(notice) && clock.elapsed() < 30000) tavimere::test::waitMs(20);
        tavimere::test::waitMs(300);  // the window is shown and the message loop runs
        process.terminate();
        if (!process.waitForFinished(30000)) {
            process.kill();
            process.waitForFinished();
            return -102;
        }
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -103;
    }

private slots:
    void init() {
        test::resetTestHome();
        home = QString::fromStdString(test::prepareTestHome()) + "program/";
        QDir(home).removeRecursively();
        for (const char* sub : {"home", "data", "config", "tmp"}) QDir().mkpath(home + sub);
    }

    void firstStartEndsWithZeroAndWritesTheForm() {
        QCOMPARE(runAndTerminate(), 0);
        QCOMPARE(stored("名称字数"), QString("0"));
        QCOMPARE(stored("地区名"), QString::fromUtf8("苏州"));
        QCOMPARE(stored("类别名"), QString::fromUtf8("软件有限公司"));
        for (const char* key : {"A1", "A2", "A3", "A4", "A5"}) QCOMPARE(stored(key), QString());
        QCOMPARE(stored("位置A"), QString("3"));
        QCOMPARE(stored("选项sx"), QString("0"));
    }

    void storedFormSurvivesARun() {
        std::filesystem::create_directories((home + "home/Vartel").toStdString());
        for (const auto& [key, value] : {std::pair{"地区名", "无锡"}, {"名称字数", "2"}, {"位置A", "2"}, {"A4", "丰"}})
            QVERIFY(platform::writeProfileText(settingsFile(), gbk("Tavimere"), gbk(key), gbk(value)));
        QCOMPARE(runAndTerminate(), 0);
        QCOMPARE(stored("地区名"), QString::fromUtf8("无锡"));
        QCOMPARE(stored("名称字数"), QString("2"));
        QCOMPARE(stored("位置A"), QString("2"));
        QCOMPARE(stored("A4"), QString::fromUtf8("丰"));
    }
};

TAVIMERE_QTEST_MAIN(ProgramTest)
#include "test_program.moc"
