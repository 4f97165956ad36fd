#pragma once
// What BrowserView (in the program) and the browser library tavimere_web (loaded at run time)
// agree on. Only Qt's own types and the standard library cross this line, so the library
// needs no symbol of the program and the program links no Qt WebEngine.
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <functional>

class QPrinter;
class QWidget;

namespace tavimere::ui::web {

// The backend reports through these; each may be empty.
struct BackendEvents {
    std::function<void()> loadStarted;
    std::function<void(bool ok)> loadFinished;
    std::function<void(const QUrl&)> urlChanged;
    std::function<void(const QString&)> titleChanged;
    // Answers true to cancel the navigation to the (encoded) address.
    std::function<bool(const QByteArray& encodedUrl)> navigationRequested;
};

class Backend {
public:
    virtual ~Backend() = default;
    // The browser widget (a child of the parent given at creation).
    virtual QWidget* widget() = 0;
    virtual void load(const QUrl& url) = 0;
    virtual void setHtml(const QString& html, const QUrl& baseUrl) = 0;
    virtual QUrl url() const = 0;
    virtual QString title() const = 0;
    virtual void back() = 0;
    virtual void forward() = 0;
    virtual bool canGoBack() const = 0;
    virtual bool canGoForward() const = 0;
    virtual void stop() = 0;
    virtual void reload() = 0;
    virtual bool isLoading() const = 0;
    virtual void print(QPrinter* printer, std::function<void(bool)> done) = 0;
    virtual void runJavaScript(const QString& script, std::function<void(const QVariant&)> callback) = 0;
};

// The library's one exported entry: a new backend whose widget is a child of `parent`.
// Its name carries a version, so a stale library beside a newer program is not used.
using CreateBackendFunction = Backend* (*)(QWidget* parent, BackendEvents events);
inline constexpr const char* kCreateBackendSymbol = "tavimere_create_web_backend_1";
// The number of views whose owner has gone while they still print (they end by themselves).
using PendingPrintsFunction = int (*)();
inline constexpr const char* kPendingPrintsSymbol = "tavimere_web_pending_prints_1";

}  // namespace tavimere::ui::web
