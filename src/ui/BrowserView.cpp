#include "ui/BrowserView.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>
#include <QLibrary>
#include <QOpenGLContext>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/Gbk.h"
#include "ui/WebBackend.h"

// Qt's own setter of the context every new OpenGL context shares with (what
// Qt::AA_ShareOpenGLContexts makes when the application starts); exported by Qt GUI.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace tavimere::ui {

namespace {

bool engineLoaded = false;
QString engineError;
web::PendingPrintsFunction pendingPrints = nullptr;

// Qt WebEngine shares its pages' OpenGL textures through the application's global share
// context, and checks for it as soon as it is loaded. The program does not ask for one at start
// (Qt::AA_ShareOpenGLContexts would load the OpenGL driver into every start), so it is made
// here, just before the browser library loads. It lives as long as the application.
void makeGlobalShareContext() {
    if (QOpenGLContext::globalShareContext()) return;
    auto* context = new QOpenGLContext(QCoreApplication::instance());
    context->setFormat(QSurfaceFormat::defaultFormat());
    context->create();
    QObject::connect(context, &QObject::destroyed, [] { qt_gl_set_global_share_context(nullptr); });
    qt_gl_set_global_share_context(context);
}

// The library sits beside the program; a program run from the build tree (the tests) finds
// it where the build put it.
web::CreateBackendFunction loadEngine() {
    static web::CreateBackendFunction create = []() -> web::CreateBackendFunction {
        makeGlobalShareContext();
        const QStringList candidates = {
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(TAVIMERE_WEB_MODULE_NAME)),
            QStringLiteral(TAVIMERE_WEB_MODULE_BUILD_PATH),
        };
        for (const QString& path : candidates) {
            QLibrary library(path);
            if (!library.load()) {
                engineError = library.errorString();
                continue;
            }
            // The library stays loaded for the rest of the process (QLibrary never unloads
            // on destruction); Qt WebEngine cannot be unloaded anyway.
            if (auto f = reinterpret_cast<web::CreateBackendFunction>(
                    library.resolve(web::kCreateBackendSymbol))) {
                engineLoaded = true;
                pendingPrints = reinterpret_cast<web::PendingPrintsFunction>(
                    library.resolve(web::kPendingPrintsSymbol));
                return f;
            }
            engineError = library.errorString();
        }
        qWarning("browser library not loaded: %s", qPrintable(engineError));
        return nullptr;
    }();
    return create;
}

}  // namespace

BrowserView::BrowserView(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    web::CreateBackendFunction create = loadEngine();
    if (create) {
        web::BackendEvents events;
        events.loadStarted = [this] { emit loadStarted(); };
        events.loadFinished = [this](bool ok) { emit loadFinished(ok); };
        events.urlChanged = [this](const QUrl& u) { emit urlChanged(u); };
        events.titleChanged = [this](const QString& t) { emit titleChanged(t); };
        events.navigationRequested = [this](const QByteArray& encoded) {
            return linkHandler_ ? linkHandler_(encoded) : false;
        };
        backend_.reset(create(this, std::move(events)));
    }
    if (backend_) {
        layout->addWidget(backend_->widget());
    } else {
        auto* notice = new QLabel(qs("浏览器组件无法加载，无法显示网页。\n") + engineError, this);
        notice->setAlignment(Qt::AlignCenter);
        notice->setWordWrap(true);
        layout->addWidget(notice);
    }
}

BrowserView::~BrowserView() {
    // The backend goes first, so no event of the page reaches a half-destroyed view.
    backend_.reset();
}

void BrowserView::load(const QUrl& url) {
    if (backend_) {
        backend_->load(url);
        return;
    }
    fallbackUrl_ = url;
    QTimer::singleShot(0, this, [this] { emit loadFinished(false); });
}

void BrowserView::setHtml(const QString& html, const QUrl& baseUrl) {
    if (backend_) {
        backend_->setHtml(html, baseUrl);
        return;
    }
    QTimer::singleShot(0, this, [this] { emit loadFinished(false); });
}

QUrl BrowserView::url() const { return backend_ ? backend_->url() : fallbackUrl_; }
QByteArray BrowserView::encodedUrl() const { return url().toEncoded(); }
QString BrowserView::title() const { return backend_ ? backend_->title() : QString(); }

void BrowserView::back() {
    if (backend_) backend_->back();
}
void BrowserView::forward() {
    if (backend_) backend_->forward();
}
bool BrowserView::canGoBack() const { return backend_ && backend_->canGoBack(); }
bool BrowserView::canGoForward() const { return backend_ && backend_->canGoForward(); }
void BrowserView::stop() {
    if (backend_) backend_->stop();
}
void BrowserView::reload() {
    if (backend_) backend_->reload();
}
bool BrowserView::isLoading() const { return backend_ && backend_->isLoading(); }

void BrowserView::print(QPrinter* printer, std::function<void(bool)> done) {
    if (!backend_ || !printer) {
        QTimer::singleShot(0, this, [done = std::move(done)] {
            if (done) done(false);
        });
        return;
    }
    backend_->print(printer, std::move(done));
}

void BrowserView::runJavaScript(const QString& script, std::function<void(const QVariant&)> callback) {
    if (backend_) backend_->runJavaScript(script, std::move(callback));
}

void BrowserView::setLinkHandler(LinkHandler handler) { linkHandler_ = std::move(handler); }

BrowserView* createBrowserView(QWidget* parent) { return new BrowserView(parent); }

bool browserEngineLoaded() { return engineLoaded; }

void waitForBrowserPrints(int timeoutMs) {
    if (!pendingPrints) return;
    QDeadlineTimer deadline(timeoutMs);
    while (pendingPrints() > 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

QUrl addressUrl(std::string_view gbkAddress) {
    return QUrl::fromEncoded(QByteArray(gbkAddress.data(), static_cast<qsizetype>(gbkAddress.size())),
                             QUrl::TolerantMode);
}

QByteArray percentDecodedBytes(const QByteArray& encoded) {
    return QByteArray::fromPercentEncoding(encoded);
}

}  // namespace tavimere::ui
