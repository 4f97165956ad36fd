#include "tools/evaluation/DictionaryAddress.h"

#include "frame/DictionaryIndex.h"

namespace tavimere::tools {

Text dictionaryPageAddress(const Text& character) {
    if (!character.empty()) {
        if (auto n = frame::findDictionaryPageNumber(character)) return frame::dictionaryCharacterPageAddress(*n);
    }
    return frame::dictionaryPinyinIndexAddress();
}

}  // namespace tavimere::tools
