#pragma once
// The program's global state: one owner for every named value that the windows and the
// workers share. Created by initializeGlobals, released by releaseGlobals.
//
// Values that a worker stores while the window thread (or another worker) may read them are
// PublishedText: a reader always meets a finished text. Every other value has one writer at a
// time by the order of events.
#include <array>
#include <cstdint>
#include <vector>

#include "frame/PublishedText.h"
#include "platform/text/Text.h"

namespace tavimere::frame {

using platform::Text;

// A rich edit box's default character format.
struct CharFormatRecord {
    Text fontName;
    std::int32_t size = 0;            // points
    std::int32_t baselineOffset = 0;  // points
    std::int32_t effects = 0;         // bit 0 bold, 1 italic, 2 underline, 3 strikeout, 4 protected
    std::int32_t colour = 0;          // 0x00BBGGRR; 0xFF000000 is the automatic colour
    static constexpr std::int32_t kAutomaticColour = static_cast<std::int32_t>(0xFF000000u);
};

struct GlobalState {
    // Identity.
    Text productName;
    Text programVersion;
    Text sitePath;

    // Places.
    Text settingsIniPath;
    Text dataDirectory;
    Text productDataDirectory;

    CharFormatRecord inputCharFormat;

    // Generation data and update information, stored by the start-up thread.
    PublishedText twoCharNamePool;
    PublishedText namesPerRunText;
    PublishedText wordPool;
    PublishedText characterPool;
    PublishedText networkDataText;
    PublishedText scorePlaceholder;
    PublishedText kangxiStrokeOverrides;
    PublishedText latestVersion;
    PublishedText latestVersionUrl;

    // Page windows.
    Text browserPageTitle;
    Text browserHomeUrl;
    Text articleTitle;
    Text articleList;
    Text articleFolder;

    std::int32_t requestedQueryTab = 0;

    // Generators. (The anchoring records live with the window layer in src/ui.)
    std::int32_t generatorThreadHandle = 0;
    std::vector<Text> poolCharacterCache;
    std::vector<Text> bodyUnitCache;
    std::vector<Text> wordPoolCache;
    PublishedText generatedNameBodies;
    PublishedText generatedCompanyNames;
    Text combinationArchivePath;
    std::vector<Text> combinationCharacters;
    Text combinationCharacterText;
    Text filteredNameBodies;

    // Five-element method.
    Text bossElementTally;
    Text kangxiStrokeMemo;
    Text birthReportText;
    std::array<Text, 12> pillarNayinFields;

    // Name tools.
    Text evaluationPrefix;
    Text evaluationSuffix;
    Text selectedCompanyName;
    Text evaluationNameBody;
    Text limitCharacterA;
    Text limitCharacterB;
    Text limitCharacterC;
    Text limitCharacterD;
    std::int32_t evaluationThread = 0;
    Text duplicateQueryText;
    std::int32_t duplicateQueryPaused = 0;
    Text dictionaryCharacter;
    Text workDirectory;
    Text favouritesFilePath;
    Text favouritesWindowFilePath;
    std::int32_t favouritesCount = 0;
    std::int32_t currentNamePage = 0;
    std::int32_t namePageListFilled = 0;
    Text nameListCaption;
};

// The one global state. Valid between initializeGlobals and releaseGlobals.
GlobalState& globals();

// Creates every global with its initial value (a fresh state when called again).
void initializeGlobals();
// Releases every global; afterwards globals() is a fresh, empty state again.
void releaseGlobals();

}  // namespace tavimere::frame
