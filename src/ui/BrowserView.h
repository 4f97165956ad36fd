#pragma once
// The program's embedded web browser. Every window that shows a page uses a BrowserView made
// by createBrowserView, never a QWebEngineView of its own: Qt WebEngine lives in a library of
// its own (tavimere_web), which the first createBrowserView call loads, so a program start that
// opens no page never pays for it.
//
// Link queries of the site's pages carry GBK bytes. The link handler therefore receives the
// address in its encoded form (QUrl::toEncoded); percent-decoding it (percentDecodedBytes)
// gives the bytes as the page wrote them. QUrl::toString would turn them into replacement
// characters.
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <memory>
#include <string_view>

class QPrinter;

namespace tavimere::ui {

namespace web {
class Backend;
}

class BrowserView : public QWidget {
    Q_OBJECT
public:
    // Answers true to cancel the navigation to the address (given encoded).
    using LinkHandler = std::function<bool(const QByteArray& encodedUrl)>;

    ~BrowserView() override;

    void load(const QUrl& url);
    void setHtml(const QString& html, const QUrl& baseUrl = {});
    // The current address (empty before the first page).
    QUrl url() const;
    // url().toEncoded(): the bytes a GBK query keeps.
    QByteArray encodedUrl() const;
    QString title() const;

    void back();
    void forward();
    bool canGoBack() const;
    bool canGoForward() const;
    void stop();
    void reload();
    bool isLoading() const;

    // Prints the current page on `printer`. Printing runs asynchronously: `done` runs once on
    // the window thread with the result, and the printer must stay alive until then. When
    // the view is destroyed before the printing has ended, the engine finishes the print in
    // the background and `done` still runs afterwards, so it must not touch the view or its
    // window. A second print while one runs answers false at once.
    void print(QPrinter* printer, std::function<void(bool ok)> done);

    // For tests: runs `script` in the page; `callback` gets its result on the window thread
    // (not called when the view goes away first).
    void runJavaScript(const QString& script, std::function<void(const QVariant&)> callback = {});

    // Called for every navigation request of the page (links, forms, scripts, load()).
    void setLinkHandler(LinkHandler handler);

    // False when the browser library could not be loaded: the view then shows a notice in
    // place of pages, and loads answer loadFinished(false).
    bool hasEngine() const { return backend_ != nullptr; }

signals:
    void loadStarted();
    void loadFinished(bool ok);
    void urlChanged(const QUrl& url);
    void titleChanged(const QString& title);

private:
    friend BrowserView* createBrowserView(QWidget* parent);
    explicit BrowserView(QWidget* parent);

    std::unique_ptr<web::Backend> backend_;
    LinkHandler linkHandler_;
    QUrl fallbackUrl_;
};

// A new browser view (loads the browser library on the first call). Window thread only.
BrowserView* createBrowserView(QWidget* parent = nullptr);

// True once a browser view has been created in this process (so the library is loaded).
bool browserEngineLoaded();

// Lets prints whose window has closed end (at most `timeoutMs`), running the event loop; the
// program calls it after its message loop, before the engine goes down.
void waitForBrowserPrints(int timeoutMs = 10000);

// The address of a GBK text (the site's addresses): ASCII as written, every other byte
// percent-encoded, so GBK query bytes reach the site as they are.
QUrl addressUrl(std::string_view gbkAddress);

// The bytes of an encoded address with every %XX decoded (GBK query bytes come back whole).
QByteArray percentDecodedBytes(const QByteArray& encoded);

}  // namespace tavimere::ui
