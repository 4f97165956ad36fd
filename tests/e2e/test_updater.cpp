// The real updater (tavimere-update) against the stand-in site announcing a signed release:
// it replaces a program in a folder of the test with the verified new file, which then
// runs; every download that is not an untouched, newer release of ours leaves the old file
// as it was, byte for byte, and no stray file behind.
#include <sodium.h>
#include <sys/stat.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <filesystem>
#include <memory>

#include "Release.h"
#include "SiteProcess.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Profile.h"
#include "platform/text/Text.h"
#include "frame/SiteAddress.h"
#include "frame/Threads.h"
#include "frame/UpdateCheck.h"
#include "frame/windows/MainWindow.h"
#include "support/MainWindowCase.h"
#include "support/QtTestMain.h"
#include "support/TestHome.h"

namespace fs = std::filesystem;
using namespace tavimere;
using platform::gbk;

namespace {

const std::string kOldProgram = "#!/bin/sh\necho old release 22.7\n";
const std::string kNewProgram = "#!/bin/sh\necho new release 22.8\n";

enum class Release {
    Good,
    OneByteAltered,
    Truncated,
    OtherKey,
    Unsigned,
    Older,
    VersionAltered,
    SignatureOfAnotherName,
    NoProgram,
};

std::string home() { return test::prepareTestHome(); }
fs::path programFolder() { return fs::path(home()) / "tmp" / "program"; }
fs::path releaseFolder() { return fs::path(home()) / "tmp" / "release"; }
fs::path target() { return programFolder() / "tavimere"; }
std::string instructionFile() { return home() + "config/Karnwell.txt"; }
std::string logFile() { return home() + "config/Karnwell-update.log"; }

std::string updaterProgram() {
    const char* p = std::getenv("TAVIMERE_UPDATER_PROGRAM");
    return p ? p : test::binaryDir() + "/updater/tavimere-update";
}

// The build folder's signing key (generated when it was configured).
bool buildSecretKey(unsigned char (&key)[release::kSecretKeyBytes]) {
    const char* dir = std::getenv("TAVIMERE_RELEASE_KEY_DIR");
    const std::string bytes =
        test::readFileBytes((dir ? std::string(dir) : test::binaryDir() + "/release-key") + "/release.secret");
    if (bytes.size() != sizeof key) return false;
    std::memcpy(key, bytes.data(), sizeof key);
    return true;
}

void writeExecutable(const fs::path& path, const std::string& bytes) {
    test::writeFileBytes(path.string(), bytes);
    fs::permissions(path, fs::perms(0755));
}

// Writes the release files as tavimere-sign does, altered as the case says.
bool writeRelease(Release kind, const std::string& newProgram = kNewProgram) {
    fs::remove_all(releaseFolder());
    fs::create_directories(releaseFolder());
    unsigned char key[release::kSecretKeyBytes];
    if (!buildSecretKey(key)) return false;
    if (kind == Release::OtherKey) {
        unsigned char pk[release::kPublicKeyBytes];
        crypto_sign_keypair(pk, key);
    }
    const std::string version = kind == Release::Older ? "22.6" : "22.8";
    const std::string name = kind == Release::SignatureOfAnotherName ? "tavimere-tools" : "tavimere";
    const std::string signature = release::signRelease(name, version, newProgram, key);
    std::string program = newProgram;
    if (kind == Release::OneByteAltered) program[program.size() - 3] ^= 0x01;
    if (kind == Release::Truncated) program.resize(program.size() - 4);
    const fs::path base = releaseFolder() / "tavimere";
    if (kind != Release::NoProgram) writeExecutable(base, program);
    test::writeFileBytes(base.string() + ".version", (kind == Release::VersionAltered ? "23.0" : version) + "\n");
    if (kind != Release::Unsigned) test::writeFileBytes(base.string() + ".sig", signature);
    return signature.size() == release::kSignatureBytes;
}

// The instructions as the program writes them before it starts the updater.
void writeInstructions(const std::string& folder, const std::string& address) {
    const platform::Text section = gbk("软件升级");
    QVERIFY(platform::writeProfileText(instructionFile(), section, gbk("窗口标题"), "Tavimere"));
    QVERIFY(platform::writeProfileText(instructionFile(), section, gbk("文件保存"), platform::pathFromNative(folder)));
    QVERIFY(platform::writeProfileText(instructionFile(), section, gbk("远程文件"), address));
}

// The download address the announcing site names in its update information.
std::string announcedAddress(const test::SiteProcess& site) {
    const platform::Text copy = platform::getTempDirectory() + "yelto-copy.ini";
    platform::writeFileBytes(copy, platform::httpGetBytes(site.address() + "ver/yelto.txt"));
    const std::string address = platform::readProfileText(copy, "Tavimere", gbk("最新版下载地址"), "");
    platform::removeFile(copy);
    return address;
}

QProcess* startUpdater(QObject* parent, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    auto* process = new QProcess(parent);
    process->setProcessEnvironment(env);
    process->start(QString::fromStdString(updaterProgram()), {});
    return process;
}

int finish(QProcess* process, int withinMs = 60000) {
    if (!process->waitForFinished(withinMs)) {
        process->kill();
        process->waitForFinished();
        return -100;
    }
    return process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -101;
}

int runUpdater(const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    QObject owner;
    QProcess* process = startUpdater(&owner, env);
    if (!process->waitForStarted(10000)) return -102;
    return finish(process);
}

// The names in the program folder, sorted.
QStringList folderNames() {
    QStringList names;
    for (const auto& entry : fs::directory_iterator(programFolder()))
        names << QString::fromStdString(entry.path().filename().string());
    names.sort();
    return names;
}

QString runProgram(const fs::path& program) {
    QProcess process;
    process.start(QString::fromStdString(program.string()), {});
    if (!process.waitForFinished(10000)) return "<did not run>";
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QString logText() { return QString::fromStdString(test::readFileBytes(logFile())); }

// A site root whose update information names the running version 22.7 as one that must
// update (the announcing site adds 22.8 and its address).
fs::path forcedUpdateRoot() {
    const fs::path root = fs::path(home()) / "tmp" / "forced-root";
    fs::create_directories(root / "ver");
    test::writeFileBytes((root / "ver" / "yelto.txt").string(),
                         gbk("[Tavimere]\r\n最新版本号=22.7\r\n强制升级的版本号=/22.6/22.7/\r\n"));
    return root;
}

// What this user's programs leave in the temporary folder: the per-user folder.
fs::path perUserTempFolder() { return fs::path(home()) / "tmp" / ("tavimere-" + std::to_string(::geteuid())); }

// Every "update.exe" under the test's temporary folder.
QStringList updaterFilesLeft() {
    QStringList left;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(home()) / "tmp"))
        if (entry.path().filename() == "update.exe") left << QString::fromStdString(entry.path().string());
    return left;
}

// A key of the program's settings (the data folder's file, else the system folder's).
std::string storedSetting(const char* key) {
    const std::string own = home() + "home/Vartel/Vartelsoft.p";
    const std::string file = fs::exists(own) ? own : instructionFile();
    return platform::readProfileText(platform::pathFromNative(file), "Tavimere", gbk(key), "<missing>");
}

}  // namespace

class UpdaterTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::SiteProcess> site;

    void announce() {
        site = std::make_unique<test::SiteProcess>(
            test::SiteProcess::defaultRoot(),
            std::vector<std::string>{"--announce-version", "22.8", "--release-dir", releaseFolder().string()});
    }
    void expectOldProgramUntouched() {
        QCOMPARE(test::readFileBytes(target().string()), kOldProgram);
        QCOMPARE(folderNames(), QStringList{"tavimere"});
        QCOMPARE(runProgram(target()), QString("old release 22.7"));
    }

private slots:
    void init() {
        site.reset();
        test::resetTestHome();
        fs::create_directories(programFolder());
        writeExecutable(target(), kOldProgram);
        QVERIFY(sodium_init() >= 0);
    }
    void cleanup() { site.reset(); }

    void installsTheVerifiedReleaseWhichThenRuns() {
        QVERIFY(writeRelease(Release::Good));
        announce();
        const std::string address = announcedAddress(*site);
        QCOMPARE(QString::fromStdString(address), QString::fromStdString(site->address() + "ver/release/tavimere"));
        writeInstructions(programFolder().string() + "/", address);
        QCOMPARE(runUpdater(), 0);
        QCOMPARE(test::readFileBytes(target().string()), kNewProgram);
        QCOMPARE(runProgram(target()), QString("new release 22.8"));
        // Neither the download nor the backup is left behind.
        QCOMPARE(folderNames(), QStringList{"tavimere"});
        QVERIFY2(logText().contains("installed"), qPrintable(logText()));
        QVERIFY(logText().contains("22.8 verified"));
        QVERIFY((fs::status(target()).permissions() & fs::perms::owner_exec) != fs::perms::none);
    }

    void refusedReleasesLeaveTheOldProgram_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("logged");
        QTest::addRow("one byte altered") << int(Release::OneByteAltered) << 3 << "signature does not match";
        QTest::addRow("truncated") << int(Release::Truncated) << 3 << "signature does not match";
        QTest::addRow("signed by another key") << int(Release::OtherKey) << 3 << "signature does not match";
        QTest::addRow("unsigned") << int(Release::Unsigned) << 3 << "no signature";
        QTest::addRow("older version") << int(Release::Older) << 3 << "not newer";
        QTest::addRow("version file altered") << int(Release::VersionAltered) << 3 << "signature does not match";
        QTest::addRow("signed for another name") << int(Release::SignatureOfAnotherName) << 3
                                                << "signature does not match";
        QTest::addRow("program missing (404)") << int(Release::NoProgram) << 2 << "status 404";
    }
    void refusedReleasesLeaveTheOldProgram() {
        QFETCH(int, kind);
        QFETCH(int, exitCode);
        QFETCH(QString, logged);
        QVERIFY(writeRelease(Release(kind)));
        announce();
        writeInstructions(programFolder().string() + "/", announcedAddress(*site));
        QCOMPARE(runUpdater(), exitCode);
        expectOldProgramUntouched();
        QVERIFY2(logText().contains(logged), qPrintable(logText()));
    }

    void aServerAnsweringHtmlOrErrorsIsRefused_data() {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("exitCode");
        const std::string page = "<html><body><h1>Welcome</h1></body></html>";
        QTest::addRow("html page everywhere")
            << QString::fromStdString("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                                      std::to_string(page.size()) + "\r\nConnection: close\r\n\r\n" + page)
            << 3;
        QTest::addRow("404 everywhere") << QString("HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found")
                                        << 2;
        QTest::addRow("cut off mid-body")
            << QString("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\nConnection: close\r\n\r\n#!/bin/sh\n") << 2;
    }
    void aServerAnsweringHtmlOrErrorsIsRefused() {
        QFETCH(QString, reply);
        QFETCH(int, exitCode);
        test::LoopbackServer server(reply.toStdString());
        writeInstructions(programFolder().string() + "/", server.address() + "ver/release/tavimere");
        QCOMPARE(runUpdater(), exitCode);
        expectOldProgramUntouched();
    }

    void aServerThatNeverAnswersIsGivenUp() {
        test::LoopbackServer silent("");
        writeInstructions(programFolder().string() + "/", silent.address() + "ver/release/tavimere");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TAVIMERE_UPDATE_STALL_SECONDS", "1");
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(runUpdater(env), 2);
        QVERIFY2(clock.elapsed() < 30000, "the stall limit ends the download");
        expectOldProgramUntouched();
        QVERIFY2(logText().contains("timed out"), qPrintable(logText()));
    }

    void unusableInstructionsChangeNothing_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("address");
        QTest::addRow("no folder") << "" << "RELEASE";
        QTest::addRow("no address") << "PROGRAM" << "";
        QTest::addRow("relative folder") << "tmp/program/" << "RELEASE";
        QTest::addRow("not http") << "PROGRAM" << "file:///bin/sh";
        QTest::addRow("address without a file name") << "PROGRAM" << "SITE";
        QTest::addRow("dot-dot as file name") << "PROGRAM" << "SITEver/release/..";
        QTest::addRow("no such program in the folder") << "PROGRAM" << "SITEver/release/tavimere-other";
    }
    void unusableInstructionsChangeNothing() {
        QFETCH(QString, folder);
        QFETCH(QString, address);
        QVERIFY(writeRelease(Release::Good));
        announce();
        const std::string program = programFolder().string() + "/";
        auto expand = [&](QString s) {
            s.replace("PROGRAM", QString::fromStdString(program));
            s.replace("RELEASE", QString::fromStdString(site->address() + "ver/release/tavimere"));
            s.replace("SITE", QString::fromStdString(site->address()));
            return s.toStdString();
        };
        writeInstructions(expand(folder), expand(address));
        QCOMPARE(runUpdater(), 1);
        expectOldProgramUntouched();
    }

    void noInstructionFileChangesNothing() {
        QCOMPARE(runUpdater(), 1);
        expectOldProgramUntouched();
        QVERIFY(logText().contains("no instructions"));
    }

    void aLinkInPlaceOfTheProgramIsNotFollowed() {
        QVERIFY(writeRelease(Release::Good));
        announce();
        const fs::path real = fs::path(home()) / "tmp" / "elsewhere";
        writeExecutable(real, kOldProgram);
        fs::remove(target());
        fs::create_symlink(real, target());
        writeInstructions(programFolder().string() + "/", announcedAddress(*site));
        QCOMPARE(runUpdater(), 1);
        QVERIFY(fs::is_symlink(target()));
        QCOMPARE(test::readFileBytes(real.string()), kOldProgram);
    }

    void aBackupThatCannotBeMadeStopsBeforeAnythingIsReplaced() {
        QVERIFY(writeRelease(Release::Good));
        announce();
        // A folder (not empty) stands where the backup goes.
        fs::create_directories(programFolder() / "tavimere.backup" / "inside");
        writeInstructions(programFolder().string() + "/", announcedAddress(*site));
        QCOMPARE(runUpdater(), 4);
        QCOMPARE(test::readFileBytes(target().string()), kOldProgram);
        fs::remove_all(programFolder() / "tavimere.backup");
        QCOMPARE(folderNames(), QStringList{"tavimere"});
        QVERIFY2(logText().contains("nothing replaced"), qPrintable(logText()));
    }

    void aProgramFolderThatCannotBeWrittenKeepsTheOldProgram() {
        QVERIFY(writeRelease(Release::Good));
        announce();
        writeInstructions(programFolder().string() + "/", announcedAddress(*site));
        fs::permissions(programFolder(), fs::perms(0555));
        const fs::path probe = programFolder() / "probe";
        test::writeFileBytes(probe.string(), "x");
        const bool writable = fs::exists(probe);
        fs::remove(probe);
        if (writable) {
            fs::permissions(programFolder(), fs::perms(0755));
            QSKIP("this account writes into read-only folders (root): the case cannot be made here");
        }
        const int code = runUpdater();
        fs::permissions(programFolder(), fs::perms(0755));
        QCOMPARE(code, 4);
        expectOldProgramUntouched();
        QVERIFY2(logText().contains("cannot be written"), qPrintable(logText()));
    }

    // A folder in which no account can create a file (root included): the program there is
    // a plain file, but no download can be put beside it.
    void aFolderWhereNoFileCanBeCreatedIsLeftAlone() {
        QVERIFY(writeRelease(Release::Good));
        announce();
        writeInstructions("/proc/self/", site->address() + "ver/release/environ");
        QCOMPARE(runUpdater(), 4);
        QVERIFY2(logText().contains("nothing replaced: the program folder cannot be written"), qPrintable(logText()));
        QVERIFY2(site->log().find("/ver/release/environ") == std::string::npos, "nothing is downloaded");
    }

    void twoUpdatersAtOnceNeverLeaveAHalfWrittenProgram() {
        QVERIFY(writeRelease(Release::Good));
        announce();
        writeInstructions(programFolder().string() + "/", announcedAddress(*site));
        QObject owner;
        QProcess* first = startUpdater(&owner);
        QProcess* second = startUpdater(&owner);
        QVERIFY(first->waitForStarted(10000));
        QVERIFY(second->waitForStarted(10000));
        QCOMPARE(finish(first), 0);
        QCOMPARE(finish(second), 0);
        QCOMPARE(test::readFileBytes(target().string()), kNewProgram);
        QCOMPARE(folderNames(), QStringList{"tavimere"});
        QCOMPARE(logText().count("installed"), 2);
        // One after the other: every line of the first updater comes before the second's.
        QStringList pids;
        for (const QString& line : logText().split('\n', Qt::SkipEmptyParts)) {
            const QString pid = line.section('[', 1).section(']', 0, 0);
            if (pids.isEmpty() || pids.last() != pid) pids << pid;
        }
        QCOMPARE(pids.size(), 2);
    }

    // The whole path: the program, told by the site that its version must update, starts
    // the updater it carries and goes on; the updater installs the verified release beside
    // it; the program saves its form and ends; the updater starts the installed program
    // again. Nothing is left in the temporary folder.
    void theProgramHandsOverAndComesBackAsTheInstalledRelease() {
        const fs::path built = fs::path(test::binaryDir()) / "src" / "app" / "tavimere";
        if (!fs::exists(built)) QSKIP("the program is not built");
        fs::copy_file(built, target(), fs::copy_options::overwrite_existing);
        // The new release records each start of its own.
        const fs::path starts = fs::path(home()) / "tmp" / "release-starts.txt";
        const std::string recording = "#!/bin/sh\necho \"started with $# arguments\" >> '" + starts.string() + "'\n";
        QVERIFY(writeRelease(Release::Good, recording));
        test::SiteProcess announcing(forcedUpdateRoot().string(), {"--announce-version", "22.8", "--release-dir",
                                                                   releaseFolder().string()});
        QCOMPARE(storedSetting("类别名"), std::string("<missing>"));

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TAVIMERE_SITE", QString::fromStdString(announcing.address()));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess program;
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QString::fromStdString(target().string()), {});
        QVERIFY(program.waitForStarted(10000));
        QCOMPARE(finish(&program, 60000), 0);  // ended by itself once the release was in place
        QVERIFY2(logText().contains("installed"), qPrintable(logText()));
        QCOMPARE(test::readFileBytes(target().string()), recording);

        // The form was saved before the end (the closing steps' keys).
        QVERIFY(storedSetting("类别名") != "<missing>");
        QVERIFY(storedSetting("名称字数") != "<missing>");
        QVERIFY(storedSetting("位置A") != "<missing>");
        QVERIFY(storedSetting("选项sx") != "<missing>");

        // The installed program was started again, once, without arguments.
        QVERIFY2(tavimere::test::waitFor([&] { return fs::exists(starts); }, 30000), qPrintable(logText()));
        QVERIFY(tavimere::test::waitFor([] { return logText().contains("again"); }, 10000));
        QCOMPARE(test::readFileBytes(starts.string()), std::string("started with 0 arguments\n"));
        QVERIFY2(logText().contains(QString::fromStdString("started " + target().string() + " again")),
                 qPrintable(logText()));
        QCOMPARE(folderNames(), QStringList{"tavimere"});
        // Neither the updater nor the program's folders stay in the temporary folder.
        QCOMPARE(updaterFilesLeft(), QStringList{});
        QVERIFY2(!fs::exists(perUserTempFolder()), perUserTempFolder().c_str());
        QCOMPARE(platform::readProfileText(instructionFile(), gbk("软件升级"), gbk("文件保存"), ""),
                 platform::pathFromNative(programFolder().string() + "/"));
    }

    // A refused release, the real updater and the window in this process: the program goes
    // on, tells the user once, and the next start does not hand the same version over again.
    void aRefusedReleaseLeavesTheProgramRunningAndIsNotOfferedAgain() {
        test::MainWindowCase c;
        c.start([](const ui::MessageRecord& m) {
            return m.buttons == ui::MessageButtons::YesNo ? ui::MessageAnswer::No : ui::MessageAnswer::Ok;
        });
        fs::create_directories(programFolder());
        writeExecutable(target(), kOldProgram);
        QVERIFY(writeRelease(Release::OneByteAltered));
        test::SiteProcess announcing(forcedUpdateRoot().string(), {"--announce-version", "22.8", "--release-dir",
                                                                   releaseFolder().string()});
        qputenv(frame::kSiteAddressVariable, announcing.address().c_str());
        frame::setProgramFolderForTesting(platform::pathFromNative(programFolder().string() + "/"));
        struct Restore {
            ~Restore() {
                frame::setProgramFolderForTesting({});
                qunsetenv(frame::kSiteAddressVariable);
            }
        } restore;

        frame::MainWindow* w = c.openWindow();
        QVERIFY2(test::waitFor([&] { return !c.messages.empty(); }, 60000), qPrintable(logText()));
        test::waitMs(600);
        QCOMPARE(c.messages.size(), std::size_t(1));
        QCOMPARE(c.messages[0].text, frame::updateFailedText("22.8", 3));
        QCOMPARE(ui::toQString(c.messages[0].title), ui::qs("升级提示"));
        QVERIFY(w->isVisible());
        QVERIFY(!w->endTimer()->isActive());
        QVERIFY2(logText().contains("refused: the signature does not match"), qPrintable(logText()));
        expectOldProgramUntouched();
        QCOMPARE(frame::failedUpdateVersion(), std::string("22.8"));
        // The updater removed its own file once it ran.
        QCOMPARE(updaterFilesLeft(), QStringList{});

        // The next start: the same information; nothing is handed over and nothing said.
        c.window.reset();
        frame::stopAllThreads();
        c.messages.clear();
        w = c.openWindow();
        test::waitMs(1000);
        QVERIFY(c.messages.empty());
        QVERIFY(w->isVisible());
        QVERIFY(!w->updaterWaitTimer()->isActive());
        QCOMPARE(logText().count("updating"), 1);
        QCOMPARE(updaterFilesLeft(), QStringList{});
        c.finish();
    }
};

TAVIMERE_QTEST_MAIN(UpdaterTest)
#include "test_updater.moc"
