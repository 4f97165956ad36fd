#include "tools/evaluation/EvaluationReport.h"

#include "engine/characters/CharacterKnowledge.h"
#include "frame/Globals.h"
#include "platform/EmbeddedData.h"

namespace tavimere::tools {

using platform::Case;
using platform::gbk;

std::string_view evaluationStripCharacters() {
    static constexpr std::string_view kCharacters =
        "0123456789abcdefghijklmnopqrstuvwxyz?!.()[]{};:,<>|\\/-+= ";
    return kCharacters;
}

const Text& evaluationScoreTable() {
    static const Text table = gbk(
        "<br>\r\n"
        "<table border=\"1\" cellpadding=\"5\" cellspacing=\"0\" style=\"border-collapse: collapse\" "
        "bordercolor=\"#c0c0c0\" bordercolorlight=\"#c0c0c0\" bordercolordark=\"#c0c0c0\" "
        "width=\"98%\" id=\"AutoNumber1\" height=\"47\" bgcolor=\"#f6f6f6\" frame=\"border\">\r\n"
        "  <tr>\r\n"
        "    <td width=\"100%\" height=\"47\" align=\"right\" valign=\"middle\" "
        "style=\"padding:6px\"><b><font color=\"#FF0000\">评分：<font size=\"6\">分数</font>"
        "&nbsp;分&nbsp;&nbsp;&nbsp;</font></b></td>\r\n"
        "  </tr>\r\n"
        "</table>\r\n");
    return table;
}

const Text& evaluationNoteTable() {
    static const Text table = gbk(
        "<p></p>\r\n"
        "<table border=\"1\" cellpadding=\"5\" cellspacing=\"0\" style=\"border-collapse: collapse\" "
        "bordercolor=\"#c0c0c0\" bordercolorlight=\"#c0c0c0\" bordercolordark=\"#c0c0c0\" "
        "width=\"98%\" id=\"AutoNumber2\" height=\"45\" bgcolor=\"#f6f6f6\" frame=\"border\">\r\n"
        "  <tr>\r\n"
        "    <td width=\"100%\" height=\"20\" valign=\"middle\" style=\"font-size:12px\">"
        "<font color=\"#C0C0C0\">&nbsp;说明：公司名称测算法所用字的笔画以《康熙字典》为准,"
        "不能按简体字的笔画数计算。本方法测命理只供参考,切勿影响生活,"
        "公司的发展主要还在于后天的经营!</font></td>\r\n"
        "  </tr>\r\n"
        "</table>");
    return table;
}

const Text& evaluationPageTemplate() {
    static const Text page = gbk(
        "<html>\r\n"
        "\r\n"
        "<head>\r\n"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">\r\n"
        "<title>公司评分</title>\r\n"
        "</head>\r\n"
        "\r\n"
        "<body>\r\n"
        "替换\r\n"
        "</body>\r\n"
        "\r\n"
        "</html>\r\n");
    return page;
}

std::string_view luckFragmentTable() {
    return platform::embeddedFile("evaluation/luckFragmentTable.txt").value_or(std::string_view{});
}

Text stripEvaluationText(std::string_view text) {
    Text out(text);
    for (char c : evaluationStripCharacters())
        out = platform::removeAll(out, std::string_view(&c, 1), Case::IgnoreAscii);
    return out;
}

std::int32_t sumKangxiStrokes(std::string_view text) {
    std::int32_t sum = 0;
    for (const Text& unit : platform::twoByteUnits(text)) sum += engine::countKangxiStrokes(unit);
    return sum;
}

std::int32_t reduceStrokeSum(std::int32_t sum) {
    for (int step = 0; step < 4; ++step)
        if (sum >= 82) sum -= 80;
    return sum;
}

Text lookupLuckFragment(std::int32_t n) {
    const std::string_view table = luckFragmentTable();
    const Text marker = gbk("【") + platform::decimalText(n) + gbk("】");
    return platform::takeTextBefore(platform::takeTextAfter(table, marker), gbk("【结束】"));
}

namespace {

Text scoreTable(std::int32_t n, std::string_view placeholder) {
    return platform::replaceAll(evaluationScoreTable(), placeholder,
                                platform::decimalText(engine::rateNumberLuck(n)));
}

}  // namespace

EvaluationReport buildEvaluationReport(const EvaluationBoxes& boxes, bool companyMode,
                                       std::string_view scorePlaceholder) {
    static const Text kNamePlaceholder = gbk("显示公司名称");
    static const Text kStrokePlaceholder = gbk("显示笔画数");
    static const Text kBodyLabel = gbk("主体名称：");
    static const Text kWholeLabel = gbk("整体名称：");
    static const Text kContentMarker = gbk("替换");

    EvaluationReport report;
    // Each box is stripped on its own; the window writes the stripped texts back.
    report.boxes = {stripEvaluationText(boxes.prefix), stripEvaluationText(boxes.body),
                    stripEvaluationText(boxes.suffix)};
    const EvaluationBoxes& b = report.boxes;
    const std::int32_t prefixSum = sumKangxiStrokes(b.prefix);
    report.bodySum = sumKangxiStrokes(b.body);
    const std::int32_t suffixSum = sumKangxiStrokes(b.suffix);
    report.totalSum = prefixSum + report.bodySum + suffixSum;
    if (b.body.empty()) return report;

    const std::int32_t bodyNumber = reduceStrokeSum(report.bodySum);
    const std::int32_t totalNumber = reduceStrokeSum(report.totalSum);

    Text content = lookupLuckFragment(bodyNumber);
    content = platform::replaceAll(content, kNamePlaceholder, b.body);
    content = platform::replaceAll(content, kStrokePlaceholder, platform::decimalText(report.bodySum));
    content += scoreTable(bodyNumber, scorePlaceholder);

    if (companyMode) {
        Text whole = lookupLuckFragment(totalNumber);
        whole = platform::replaceAll(whole, kNamePlaceholder, b.prefix + b.body + b.suffix);
        whole = platform::replaceAll(whole, kBodyLabel, kWholeLabel);
        whole = platform::replaceAll(whole, kStrokePlaceholder,
                                     platform::decimalText(report.totalSum));
        content += "<br>" + whole + scoreTable(totalNumber, scorePlaceholder);
    }

    content += evaluationNoteTable();
    report.page = platform::replaceAll(evaluationPageTemplate(), kContentMarker, content);
    return report;
}

EvaluationReport buildEvaluationReport(const EvaluationBoxes& boxes, bool companyMode) {
    const auto placeholder = frame::globals().scorePlaceholder.snapshot();
    return buildEvaluationReport(boxes, companyMode, *placeholder);
}

Text evaluationTabName(const EvaluationBoxes& boxes, bool companyMode) {
    return stripEvaluationText(companyMode ? boxes.prefix + boxes.body + boxes.suffix : boxes.body);
}

std::vector<Text> evaluationTabTitles(const EvaluationBoxes& boxes, bool companyMode) {
    return platform::twoByteUnits(evaluationTabName(boxes, companyMode));
}

}  // namespace tavimere::tools
