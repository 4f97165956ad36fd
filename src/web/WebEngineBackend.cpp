// The browser library: every use of Qt WebEngine in the program is here. The program loads
// this library when it creates its first browser view (ui/BrowserView.cpp).
#include <QPointer>
#include <QPrinter>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <memory>

#include "ui/WebBackend.h"

namespace tavimere::ui::web {

namespace {

// Views whose window closed while they printed: Qt WebEngine must not lose a page in the
// middle of a print, so such a view lives on, hidden and without parent, until its print
// has ended.
int pendingPrints = 0;

// The page's before-navigate hook: the handler sees the address in its encoded form, so the
// GBK bytes of a link's query survive, and answers true to cancel.
class HookedPage : public QWebEnginePage {
public:
    HookedPage(QWebEngineProfile* profile, QObject* parent,
               std::function<bool(const QByteArray&)> handler)
        : QWebEnginePage(profile, parent), handler_(std::move(handler)) {}

    void dropHandler() { handler_ = {}; }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override {
        return !(handler_ && handler_(url.toEncoded()));
    }

private:
    std::function<bool(const QByteArray&)> handler_;
};

// The default faces of pages that name none (and of the generic families): DejaVu, whose Latin
// letters are complete. The CJK face of the system (WenQuanYi Micro Hei) maps the third-tone
// pinyin letters (U+01CE ...) to empty glyphs, and Chromium does not fall back from a face
// that maps a letter, so those letters would stay blank; Chinese text falls back to the CJK
// face. Only the browser's own settings change, never the user's font configuration.
void useLatinCompleteDefaultFonts(QWebEngineSettings* settings) {
    settings->setFontFamily(QWebEngineSettings::StandardFont, QStringLiteral("DejaVu Sans"));
    settings->setFontFamily(QWebEngineSettings::SansSerifFont, QStringLiteral("DejaVu Sans"));
    settings->setFontFamily(QWebEngineSettings::SerifFont, QStringLiteral("DejaVu Serif"));
    settings->setFontFamily(QWebEngineSettings::FixedFont, QStringLiteral("DejaVu Sans Mono"));
}

class WebEngineBackend final : public Backend {
public:
    WebEngineBackend(QWidget* parent, BackendEvents events) : events_(std::move(events)) {
        QWebEngineProfile* profile = QWebEngineProfile::defaultProfile();
        // Pages are the site's: nothing of them needs to outlive the program on disk.
        profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        useLatinCompleteDefaultFonts(profile->settings());

        view_ = new QWebEngineView(parent);
        page_ = new HookedPage(profile, view_, events_.navigationRequested);
        view_->setPage(page_);
        context_ = std::make_unique<QObject>();
        QObject* c = context_.get();
        QObject::connect(page_, &QWebEnginePage::loadStarted, c, [this] {
            if (events_.loadStarted) events_.loadStarted();
        });
        QObject::connect(page_, &QWebEnginePage::loadFinished, c, [this](bool ok) {
            if (events_.loadFinished) events_.loadFinished(ok);
        });
        QObject::connect(page_, &QWebEnginePage::urlChanged, c, [this](const QUrl& u) {
            if (events_.urlChanged) events_.urlChanged(u);
        });
        QObject::connect(page_, &QWebEnginePage::titleChanged, c, [this](const QString& t) {
            if (events_.titleChanged) events_.titleChanged(t);
        });
        QObject::connect(view_, &QWebEngineView::printFinished, c, [this](bool ok) {
            auto done = std::move(printDone_);
            printDone_ = {};
            printing_ = false;
            if (done) done(ok);
        });
    }

    ~WebEngineBackend() override {
        // No event reaches the program from here on.
        context_.reset();
        if (page_) page_->dropHandler();
        if (printing_ && view_) {
            QWebEngineView* view = view_;
            view->hide();
            view->setParent(nullptr);
            ++pendingPrints;
            QObject::connect(view, &QWebEngineView::printFinished, view,
                             [view, done = std::move(printDone_)](bool ok) {
                                 --pendingPrints;
                                 if (done) done(ok);
                                 view->deleteLater();
                             });
            return;
        }
        delete view_.data();
    }

    QWidget* widget() override { return view_; }
    void load(const QUrl& url) override { view_->load(url); }
    void setHtml(const QString& html, const QUrl& baseUrl) override { view_->setHtml(html, baseUrl); }
    QUrl url() const override { return view_->url(); }
    QString title() const override { return view_->title(); }
    void back() override { view_->back(); }
    void forward() override { view_->forward(); }
    bool canGoBack() const override { return page_->action(QWebEnginePage::Back)->isEnabled(); }
    bool canGoForward() const override { return page_->action(QWebEnginePage::Forward)->isEnabled(); }
    void stop() override { view_->stop(); }
    void reload() override { view_->reload(); }
    bool isLoading() const override { return loading(); }

    void print(QPrinter* printer, std::function<void(bool)> done) override {
        if (printing_) {
            QMetaObject::invokeMethod(context_.get(), [done = std::move(done)] {
                if (done) done(false);
            }, Qt::QueuedConnection);
            return;
        }
        printing_ = true;
        printDone_ = std::move(done);
        view_->print(printer);
    }

    void runJavaScript(const QString& script, std::function<void(const QVariant&)> callback) override {
        QPointer<QObject> alive = context_.get();
        page_->runJavaScript(script, [alive, callback = std::move(callback)](const QVariant& v) {
            if (alive && callback) callback(v);
        });
    }

private:
    bool loading() const {
        // QWebEnginePage has no loading flag of its own in Qt 6.4: the Stop action is
        // enabled exactly while a load runs.
        return page_->action(QWebEnginePage::Stop)->isEnabled();
    }

    BackendEvents events_;
    QPointer<QWebEngineView> view_;
    QPointer<HookedPage> page_;
    std::unique_ptr<QObject> context_;
    std::function<void(bool)> printDone_;
    bool printing_ = false;
};

}  // namespace

}  // namespace tavimere::ui::web

extern "C" Q_DECL_EXPORT int tavimere_web_pending_prints_1() {
    return tavimere::ui::web::pendingPrints;
}

extern "C" Q_DECL_EXPORT tavimere::ui::web::Backend* tavimere_create_web_backend_1(
    QWidget* parent, tavimere::ui::web::BackendEvents events) {
    return new tavimere::ui::web::WebEngineBackend(parent, std::move(events));
}
