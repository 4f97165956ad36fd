#include "tools/ResultListActions.h"

#include "platform/Files.h"

namespace tavimere::tools {

using platform::gbk;

LimitItems limitItemsForBody(std::string_view body) {
    LimitItems items;
    const std::size_t length = body.size();
    if (length != 4 && length != 6 && length != 8) return items;
    items.laidOut = true;
    const std::size_t count = length / 2;
    // Four-character bodies say "设为限定词", shorter ones "设置为限定词".
    const Text wording = gbk(count == 4 ? "]设为限定词" : "]设置为限定词");
    for (std::size_t k = 0; k < 4; ++k) {
        items.visible[k] = k < count;
        if (k < count) {
            items.characters[k] = Text(body.substr(2 * k, 2));
            items.captions[k] = gbk("将[") + items.characters[k] + wording + platform::decimalText(static_cast<long long>(k + 1));
        }
    }
    return items;
}

Text copyItemCaption(std::string_view companyName) { return gbk("复制公司名[") + Text(companyName) + "]"; }
Text evaluateItemCaption(std::string_view companyName) { return gbk("测算公司名[") + Text(companyName) + "]"; }
Text duplicateItemCaption(std::string_view body) { return gbk("公司重名查询[") + Text(body) + "]"; }
Text favouritesItemCaption(std::string_view body) { return gbk("将[") + Text(body) + gbk("]加入自选列表"); }

Text bodyWithoutAffixes(std::string_view companyName, std::string_view prefix, std::string_view suffix) {
    Text body(companyName);
    if (!prefix.empty()) body = platform::removeAll(body, prefix, platform::Case::Exact);
    if (!suffix.empty()) body = platform::removeAll(body, suffix, platform::Case::Exact);
    return body;
}

Text generatedNamesExportPath(const Text& dataDirectory) { return dataDirectory + gbk("本次生成的所有公司名.txt"); }

Text writeGeneratedNamesExport(const Text& dataDirectory, std::string_view names) {
    const Text path = generatedNamesExportPath(dataDirectory);
    return platform::replaceFileAtomically(path, names) ? path : Text();
}

}  // namespace tavimere::tools
