// Every window the main window's menus and toolbar open, under a real window manager: an Xvfb
// of the test's own (a display number it picks itself) with openbox on it, the program on the
// xcb platform. The state and size are read as the window manager reports them
// (_NET_WM_STATE, _NET_FRAME_EXTENTS, _NET_WORKAREA and the client window's geometry), not
// from Qt's own idea of the window. The test is skipped when Xvfb or openbox is not installed
// (scripts/setup installs both).
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstring>
#include <string>
#include <vector>

#include "frame/windows/MainWindow.h"
#include "support/MainWindowCase.h"
#include "support/QtTestMain.h"
#include "support/TestHome.h"
#include "ui/Desktop.h"
#include "ui/Gbk.h"

using namespace tavimere;
using ui::qs;

namespace {

// --- the test's own display --------------------------------------------------------------------

pid_t xvfbPid = -1;
pid_t windowManagerPid = -1;
QString skipReason;

// Starts `argv` with its output into `log`; the child's pid, or -1.
pid_t startProgram(const std::vector<std::string>& argv, const std::string& log, int keepFd = -1,
                   const char* display = nullptr) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (out >= 0) {
        dup2(out, 1);
        dup2(out, 2);
    }
    for (int fd = 3; fd < 1024; ++fd)
        if (fd != keepFd) close(fd);
    if (display) setenv("DISPLAY", display, 1);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
}

void endProgram(pid_t& pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 50; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            pid = -1;
            return;
        }
        usleep(100 * 1000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = -1;
}

// Xvfb on a display number it chooses (-displayfd), then openbox on it; DISPLAY and the xcb
// platform are set for the application. False (with skipReason) when a program is missing or
// the display did not come up.
bool startDisplay() {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (xvfb.isEmpty() || openbox.isEmpty()) {
        skipReason = QStringLiteral("Xvfb or openbox is not installed (scripts/setup installs both)");
        return false;
    }
    const std::string logs = test::prepareTestHome();
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return false;
    xvfbPid = startProgram({xvfb.toStdString(), "-displayfd", std::to_string(pipeFds[1]), "-screen", "0",
                            "1280x1024x24", "-nolisten", "tcp"},
                           logs + "xvfb.log", pipeFds[1]);
    close(pipeFds[1]);
    std::string number;
    pollfd p{pipeFds[0], POLLIN, 0};
    while (poll(&p, 1, 15000) > 0) {
        char c;
        if (read(pipeFds[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    close(pipeFds[0]);
    if (number.empty()) {
        skipReason = QStringLiteral("Xvfb named no display");
        return false;
    }
    const std::string display = ":" + number;
    windowManagerPid = startProgram({openbox.toStdString(), "--sm-disable"}, logs + "openbox.log", -1, display.c_str());
    qputenv("DISPLAY", display.c_str());
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}

// --- what the window manager says ----------------------------------------------------------------

xcb_connection_t* connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(const char* name) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(connection(), xcb_intern_atom(connection(), 0, std::strlen(name), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(r);
    return a;
}

std::vector<std::uint32_t> property(xcb_window_t window, const char* name) {
    std::vector<std::uint32_t> values;
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        connection(), xcb_get_property(connection(), 0, window, atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
        nullptr);
    if (r && r->format == 32) {
        const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(r));
        values.assign(v, v + xcb_get_property_value_length(r) / 4);
    }
    free(r);
    return values;
}

xcb_window_t rootWindow() { return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root; }

struct ManagedWindow {
    bool mapped = false;        // the window manager has framed it (_NET_FRAME_EXTENTS set)
    bool maximised = false;     // _NET_WM_STATE holds both maximised states
    bool partlyMaximised = false;
    QSize client;               // the client window's size
    QSize outer;                // client and frame
};

ManagedWindow managed(QWidget* w) {
    ManagedWindow m;
    const auto id = static_cast<xcb_window_t>(w->winId());
    const std::vector<std::uint32_t> state = property(id, "_NET_WM_STATE");
    const xcb_atom_t vert = atom("_NET_WM_STATE_MAXIMIZED_VERT"), horz = atom("_NET_WM_STATE_MAXIMIZED_HORZ");
    const bool v = std::find(state.begin(), state.end(), vert) != state.end();
    const bool h = std::find(state.begin(), state.end(), horz) != state.end();
    m.maximised = v && h;
    m.partlyMaximised = v != h;
    const std::vector<std::uint32_t> extents = property(id, "_NET_FRAME_EXTENTS");  // left right top bottom
    m.mapped = extents.size() == 4;
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(connection(), xcb_get_geometry(connection(), id), nullptr);
    if (g) {
        m.client = QSize(g->width, g->height);
        if (m.mapped)
            m.outer = QSize(int(g->width + extents[0] + extents[1]), int(g->height + extents[2] + extents[3]));
        free(g);
    }
    return m;
}

// The first work area of the window manager (the screen less its panels).
QSize workArea() {
    const std::vector<std::uint32_t> area = property(rootWindow(), "_NET_WORKAREA");
    return area.size() >= 4 ? QSize(int(area[2]), int(area[3])) : QSize();
}

bool windowManagerRunning() { return !property(rootWindow(), "_NET_SUPPORTING_WM_CHECK").empty(); }

QString describe(const ManagedWindow& m) {
    return QStringLiteral("mapped %1, maximised %2, client %3x%4, outer %5x%6")
        .arg(m.mapped)
        .arg(m.maximised)
        .arg(m.client.width())
        .arg(m.client.height())
        .arg(m.outer.width())
        .arg(m.outer.height());
}

}  // namespace

class WindowPlacementTest : public QObject {
    Q_OBJECT

    test::MainWindowCase main_;
    std::vector<ui::DesktopCall> desktop_;

    QList<QWidget*> shownWindows() const {
        QList<QWidget*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != main_.window.get() && w->isWindow() && !w->inherits("QMenu")) out << w;
        return out;
    }

    QAction* action(const char* menu, const char* caption) const {
        if (!menu) {
            for (QAction* a : main_.window->mainToolbar()->actions())
                if (a->text() == qs(caption)) return a;
            return nullptr;
        }
        for (QAction* top : main_.window->menuBar()->actions()) {
            if (top->text() != qs(menu) || !top->menu()) continue;
            for (QAction* a : top->menu()->actions())
                if (a->text() == qs(caption)) return a;
        }
        return nullptr;
    }

    // Waits until the window manager has framed the window and settled its state (the same
    // answer twice, 150 ms apart, and maximised when `maximised`).
    static ManagedWindow settled(QWidget* w, bool maximised) {
        ManagedWindow last;
        // A window that never settles is reported by the checks on what it shows last. QTest's
        // wait on purpose: its pause between two readings is part of "settled".
        (void)QTest::qWaitFor(
            [&] {
                const ManagedWindow now = managed(w);
                const bool same = now.mapped && now.maximised == last.maximised && now.outer == last.outer &&
                                  now.client == last.client;
                last = now;
                if (!same) return false;
                return !maximised || now.maximised;
            },
            maximised ? 8000 : 2000);
        tavimere::test::waitMs(150);
        return managed(w);
    }

private slots:
    void initTestCase() {
        if (!skipReason.isEmpty()) QSKIP(qPrintable(skipReason));
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY2(tavimere::test::waitFor(windowManagerRunning, 15000), "openbox did not come up");
        ui::setDesktopHook([this](const ui::DesktopCall& c) {
            desktop_.push_back(c);
            return true;
        });
    }

    void init() {
        main_.start(test::yesToQuestions);
        main_.openWindow();
        QVERIFY(QTest::qWaitForWindowExposed(main_.window.get()));
    }
    void cleanup() {
        for (QWidget* w : shownWindows()) delete w;
        main_.finish();
    }

    void menuWindowsOpenInTheirPlacement_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("maximised");
        struct Row {
            const char* menu;
            const char* caption;
            bool maximised;
        };
        const Row rows[] = {
            {"[&C]快速菜单", "自选列表", true},
            {"[&C]快速菜单", "起名建议", false},
            {"[&D]相关文档", "企业名称预先核准申请书", true},
            {"[&D]相关文档", "公司取名文章大全", true},
            {"[&D]相关文档", "更多下载...", true},
            {"[&M]常识知识", "三十六计", true},
            {"[&M]常识知识", "万年历", true},
            {"[&P]其他功能", "五行属性查询", false},
            {"[&P]其他功能", "拼音查询", false},
            {"[&H]帮助", "联系我们", false},
            {nullptr, "名字分析", true},
            {nullptr, "重名查询", false},
            {nullptr, "在线字典", true},
            {nullptr, "常用文档", true},
        };
        for (const Row& r : rows)
            QTest::newRow(r.caption) << (r.menu ? QString::fromUtf8(r.menu) : QString()) << QString::fromUtf8(r.caption)
                                     << r.maximised;
    }

    // Opened through its menu item or toolbar button, the window stands as the window manager
    // reports it: maximised over the whole work area, or in its design size and not maximised.
    // Chosen again while open, it stays one window in the same placement.
    void menuWindowsOpenInTheirPlacement() {
        QFETCH(QString, menu);
        QFETCH(QString, caption);
        QFETCH(bool, maximised);
        const QByteArray menuUtf8 = menu.toUtf8(), captionUtf8 = caption.toUtf8();
        QAction* a = action(menu.isEmpty() ? nullptr : menuUtf8.constData(), captionUtf8.constData());
        QVERIFY(a);
        if (menu.isEmpty()) {
            auto* button = qobject_cast<QToolButton*>(main_.window->mainToolbar()->widgetForAction(a));
            QVERIFY(button);
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            a->trigger();
        }
        QVERIFY(tavimere::test::waitFor([&] { return !shownWindows().isEmpty(); }, 10000));
        QCOMPARE(shownWindows().size(), 1);
        QPointer<QWidget> w = shownWindows().first();
        const QSize designed = w->size();

        ManagedWindow m = settled(w, maximised);
        QVERIFY2(m.mapped, qPrintable(describe(m)));
        QVERIFY2(!m.partlyMaximised, qPrintable(describe(m)));
        QVERIFY2(m.maximised == maximised, qPrintable(describe(m)));
        if (maximised) {
            QCOMPARE(m.outer, workArea());
        } else {
            QCOMPARE(m.client, designed);
            QVERIFY2(m.outer.width() < workArea().width() && m.outer.height() < workArea().height(),
                     qPrintable(describe(m)));
        }
        QVERIFY(tavimere::test::waitFor([&] { return w->isActiveWindow(); }, 5000));

        // Again while it is open, behind the main window: the same window comes forward.
        main_.window->activateWindow();
        main_.window->raise();
        QVERIFY(tavimere::test::waitFor([&] { return main_.window->isActiveWindow(); }, 5000));
        if (menu.isEmpty())
            QTest::mouseClick(qobject_cast<QToolButton*>(main_.window->mainToolbar()->widgetForAction(a)), Qt::LeftButton);
        else
            a->trigger();
        QVERIFY(tavimere::test::waitFor([&] { return w && w->isActiveWindow(); }, 5000));
        QCOMPARE(shownWindows().size(), 1);
        m = settled(w, maximised);
        QVERIFY2(m.maximised == maximised, qPrintable(describe(m)));
    }

    void cleanupTestCase() { ui::setDesktopHook({}); }
};

int main(int argc, char** argv) {
    tavimere::test::prepareTestHome();
    if (!startDisplay()) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS")) qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    int status = 0;
    {
        QApplication app(argc, argv);
        WindowPlacementTest tc;
        status = QTest::qExec(&tc, argc, argv);
    }
    endProgram(windowManagerPid);
    endProgram(xvfbPid);
    return status;
}

#include "test_window_placement.moc"
