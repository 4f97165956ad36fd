#pragma once
// One favourites view: a browser showing the favourites page of one file, with its remove and
// dictionary links, "清空" and "导出". Tab 1 of NameAttributesWindow and FavouritesWindow are
// two such views; each fixes its file when it opens.
//
// The page is built on a worker, one build at a time, so a list of any length never holds up
// the window: a build asked for while the worker is busy is remembered (several requests make
// one), the running build's page is then dropped unseen and the remembered one runs next, so
// the page shown is always that of the last request. A remove link, "清空" and "导出" hand
// their step to the worker, which takes every step handed over, in order, before it reads the
// file for a page; the text editor opens when the export is written.
// The panel's end waits for running work (a build checks for the stop request between rows).
#include <QObject>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/text/Text.h"

class QByteArray;
class QWidget;

namespace tavimere::ui {
class BrowserView;
}

namespace tavimere::tools {

using platform::Text;

class FavouritesPanel : public QObject {
    Q_OBJECT
public:
    // The window's caption for the count of names after a build; nothing leaves the caption
    // as it is (a tab that is not shown).
    using CaptionRule = std::function<std::optional<Text>(std::size_t count)>;

    FavouritesPanel(QWidget* window, ui::BrowserView* view, CaptionRule caption);

    // The view's files: the favourites file and the folder of the page "namelist2.htm".
    void setFiles(const Text& workDirectory, const Text& favouritesPath);
    const Text& favouritesPath() const { return favouritesPath_; }
    // The count the last build showed.
    std::size_t count() const { return count_; }
    // True while the worker builds a page (from its start until it is shown or dropped).
    bool buildRunning() const { return buildRunning_; }
    // True while the worker has work or work waits for it.
    bool busy() const { return workRunning_ || buildWaiting_ || !pendingSteps_.empty(); }

    // Asks for the page of the file's lines (kFavouritesPageRows of them at most), written to
    // "namelist2.htm" on the worker and then shown, with the caption.
    void build();
    // Before the browser navigates: "ok.htm" removes the name and builds again, "zidian.htm"
    // opens the dictionary; both are cancelled (true). Anything else proceeds.
    bool handleLink(const QByteArray& encodedUrl);
    // "清空": asks, and on Yes empties the file (on the worker) and builds again.
    void clear();
    // "导出": asks whether to export the attributes too, writes "导出列表.txt" (on the worker)
    // and opens it in the text editor.
    void exportList();

    ~FavouritesPanel() override;

signals:
    // A build's page is in the browser's hands and the caption set.
    void pageShown(std::size_t count);

public:
    // A step the worker takes before its build: remove a name, clear the list, or write the
    // export.
    struct Step {
        enum class Kind { Remove, Clear, Export } kind;
        Text name;                    // Remove
        bool withAttributes = false;  // Export
    };

private:
    void requestWork(std::optional<Step> step, bool build);
    void startWork();
    void endWork(std::optional<std::size_t> builtCount);

    QWidget* window_;
    ui::BrowserView* view_;
    CaptionRule caption_;
    Text workDirectory_;
    Text favouritesPath_;
    std::size_t count_ = 0;
    bool workRunning_ = false;
    bool buildRunning_ = false;
    bool buildWaiting_ = false;
    std::vector<Step> pendingSteps_;
    std::int32_t workThread_ = 0;
};

// A dictionary link: dictionaryCharacter := the character, and the dictionary opens without
// owner (an open one only comes forward).
void openDictionaryFromLink(const Text& character);

// The link handling of the name and favourites pages: "ok.htm" hands its name to `onName`,
// "zidian.htm" opens the dictionary; both answer true (cancel). Any other address answers
// false and the browser goes there.
bool handlePageLink(const QByteArray& encodedUrl, const std::function<void(const Text& name)>& onName);

}  // namespace tavimere::tools
