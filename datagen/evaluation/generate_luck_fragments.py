#!/usr/bin/env python3
"""Writes data/evaluation/luckFragmentTable.txt: the 81 fragments of the evaluation report.

Each entry is the marker 【n】, two line breaks, an HTML table of two or three rows, blank
lines and the end marker 【结束】; GBK with CR LF line ends. The verdict of each number is
read from data/chars/numberLuckTable.txt, so the two tables can never disagree.

The verdict sentences are written for this program (four four-character phrases that fit the
verdict). Numbers 1, 2, 3, 26, 28 and 81 keep the sentences the program has always shown.
Running the script again gives the same file byte for byte.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "data" / "evaluation" / "luckFragmentTable.txt"
LUCK = ROOT / "data" / "chars" / "numberLuckTable.txt"

SENTENCES = {
    1: "最吉之数，还本归元，能得繁荣，发达成功",
    2: "动摇不安，一荣一枯，一盛一衰，劳而无功",
    3: "立身处世，有贵人助，天赐吉祥，四海扬名",
    4: "根基未稳，风雨频侵，事多阻滞，宜守勿进",
    5: "春风入户，上下同心，百业兴旺，福泽绵长",
    6: "家道殷实，积善有余，稳中求进，安享丰盈",
    7: "意志刚健，独当一面，勤勉不怠，终成大器",
    8: "坚韧自持，厚积薄发，步步登高，功业可期",
    9: "孤舟逆水，力不从心，财来财去，难聚成业",
    10: "空谷无声，诸事落空，心劳日拙，收获寥寥",
    11: "枯木逢春，根深叶茂，家业复兴，渐入佳境",
    12: "力薄任重，谋多成少，外强中干，进退失据",
    13: "才思敏捷，智谋过人，能文善艺，众望所归",
    14: "才艺虽具，时运不济，离多聚少，劳而寡获",
    15: "德厚载物，福禄双全，贵人相扶，财源广进",
    16: "宽厚容人，众心归附，名利兼得，富而有德",
    17: "刚毅果决，破除险阻，锐意进取，事竟其功",
    18: "志向高远，权谋兼备，锋芒有度，功名显达",
    19: "风云多变，才高运蹇，半途受挫，苦心难酬",
    20: "屋漏逢雨，百事难成，资财耗散，进退维谷",
    21: "明月当空，独立自强，统领群伦，基业稳固",
    22: "秋叶凋零，志大力微，诸事迟滞，孤立少援",
    23: "朝阳初照，气象一新，威望日隆，大业可成",
    24: "开源节流，积少成多，仓廪充实，家业丰饶",
    25: "心思灵敏，见识不凡，戒骄戒躁，可享安荣",
    26: "波澜起伏，千变万化，凌驾万难，必可成功",
    27: "锋芒过盛，易招非议，前程有成，后路多艰",
    28: "鱼临旱地，难逃厄运，此数大凶，不如更名",
    29: "智勇兼备，财权在握，才艺出众，名利双收",
    30: "得失参半，浮沉难料，机遇风险，一念之间",
    31: "智仁兼修，处事公允，统御有方，声誉日隆",
    32: "顺水行舟，贵人提携，财运亨通，乘势而起",
    33: "才华横溢，财名俱显，声动四方，宜防骄满",
    34: "祸起萧墙，家事多扰，内外交困，心力交瘁",
    35: "温和雅致，文艺见长，平安顺遂，守成有余",
    36: "风波迭起，义重身劳，奔走四方，难享安闲",
    37: "忠厚诚信，威德并著，独掌一方，事业昌隆",
    38: "志大才疏，领众乏力，专于技艺，可得小成",
    39: "历经磨砺，终登高位，威权显赫，福荫后人",
    40: "智谋胆略，兼而有之，投机冒进，得失难料",
    41: "德望兼隆，才略过人，富贵可期，一呼百应",
    42: "博学多能，专精不足，用心如一，尚可有成",
    43: "外表光鲜，内里空虚，散财易耗，宜知节制",
    44: "事与愿违，劳而无获，忧患频生，难展抱负",
    45: "顺风扬帆，谋事必成，智略通达，声闻远近",
    46: "舟行浅滩，载重难前，财源枯竭，辛苦备尝",
    47: "花开并蒂，合作共荣，权柄在手，家业丰隆",
    48: "才德兼备，足为师表，智谋深远，艺业精通",
    49: "吉凶难定，转瞬成空，得而复失，宜慎行止",
    50: "一成一败，先喜后忧，盛时不久，宜早筹谋",
    51: "盛衰交替，进退有时，善守其成，方保晚景",
    52: "眼光独到，先机在握，理财有道，富甲一方",
    53: "外观顺遂，内有隐忧，前半安逸，后半多劳",
    54: "险阻重重，辛劳无功，忧思不断，难保安宁",
    55: "表面繁盛，根基不牢，隐忍克己，可化险夷",
    56: "时运低迷，进取乏力，事多迟滞，损失难免",
    57: "寒梅傲雪，先苦后甜，坚守本心，终见春光",
    58: "先难后易，浮沉起落，晚运渐佳，苦尽甘来",
    59: "意志消沉，缺乏定力，遇事退缩，难成大业",
    60: "方向不明，摇摆不定，暗中摸索，劳心费神",
    61: "名利双得，须防内争，修身养德，可保长久",
    62: "根基浅薄，信誉难立，事业衰颓，困顿难解",
    63: "百花竞放，生机盎然，诸事顺遂，福寿康宁",
    64: "迷雾遮途，所谋多阻，亲朋疏离，孤掌难鸣",
    65: "和气生财，事事如意，福寿绵长，家道昌盛",
    66: "内外不和，信用受损，进退两难，祸患暗生",
    67: "左右逢源，自立自强，谋事有成，家业兴隆",
    68: "心灵手巧，善于创新，勤勉务实，兴家立业",
    69: "动荡不宁，常陷困境，病痛缠身，难有作为",
    70: "门庭冷落，前途黯淡，辛勤付出，所得无几",
    71: "小有所成，劳碌不休，量力而行，可保平安",
    72: "乐极生悲，盛景难留，前程多舛，晚景堪忧",
    73: "脚踏实地，稳步向前，平安喜乐，衣食无忧",
    74: "才智难施，坐困愁城，虚耗光阴，一事无成",
    75: "安分守己，平稳度日，贸然求进，反生枝节",
    76: "家业动荡，亲缘淡薄，诸事不顺，劳心伤财",
    77: "前程有助，后运平平，喜忧相伴，知足常乐",
    78: "中年有成，智谋可用，晚景稍逊，宜早储备",
    79: "前路迷茫，缺乏信义，难获援手，事倍功半",
    80: "早年辛劳，修身自省，淡泊处世，可转平顺",
    81: "最吉之数，还本归元，能得繁荣，发达成功",
}

# The fortunes a number carries, in the order and colours the report shows them.
FORTUNES = [
    ("#0000FF", "+首领运（智慧仁勇、立上位、能领导众人）",
     {3, 13, 16, 21, 23, 29, 31, 37, 39, 41, 45, 47}),
    ("#800080", "+富贵运（多钱财、富贵、白手可获巨财）",
     {15, 16, 24, 29, 32, 33, 41, 52}),
    ("ff00ff", "+艺能运（富有艺术天才，对审美、艺术、演艺、体育有通达之能）",
     {13, 14, 18, 26, 29, 33, 35, 38, 48}),
]

TABLE_OPEN = ('<table border="1" cellpadding="5" bgcolor="#F6F6F6" cellspacing="0" width="98%" '
              'bordercolorlight="#C0C0C0" bordercolordark="#C0C0C0" bordercolor="#C0C0C0" '
              'style="border-collapse: collapse">')


def verdicts():
    text = LUCK.read_bytes().decode("gbk")
    found = dict((int(n), v) for n, v in re.findall(r"\|(\d+)\|([^|]+)(?=\|)", text))
    return {n: found[n] for n in range(1, 82)}


def entry(n, verdict):
    sentence = SENTENCES[n]
    phrases = sentence.split("，")
    if len(phrases) != 4 or any(len(p) != 4 for p in phrases):
        sys.exit(f"entry {n}: a verdict sentence is four four-character phrases")
    lines = [
        f"【{n}】",
        "",
        TABLE_OPEN,
        "  <tr>",
        '    <td height="30" width="20%" align="center">主体名称：</td>',
        '    <td width="80%"><b><font color="0000ff" style="font-size: 16px">显示公司名称</font></b> （显示笔画数）</td>',
        "  </tr>",
        "  <tr>",
        '    <td height="30" align="center">解析结果：</td>',
        f'    <td><font color="#ff0000"><b>{sentence}。　　（{verdict}）</b></font></td>',
        "  </tr>",
    ]
    fortunes = [(c, t) for c, t, ns in FORTUNES if n in ns]
    if fortunes:
        lines += ["  <tr>", '    <td align="center">寓含运势：</td>', "  <td>"]
        lines += [f'    <font color="{c}" style="line-height: 24px"><b>{t}</b></font><br />'
                  for c, t in fortunes]
        lines += ["  </td>", "  </tr>"]
    lines += ["</table>", "", "", "【结束】"]
    return "\r\n".join(lines) + "\r\n"


def main():
    table = verdicts()
    if set(SENTENCES) != set(range(1, 82)):
        sys.exit("a verdict sentence for every number 1 to 81")
    text = "".join(entry(n, table[n]) for n in range(1, 82))
    data = text.encode("gbk")
    OUT.parent.mkdir(parents=True, exist_ok=True)
    OUT.write_bytes(data)
    with_fortunes = sum(1 for n in range(1, 82) if any(n in ns for _, _, ns in FORTUNES))
    counts = {v: sum(1 for x in table.values() if x == v) for v in ("吉", "凶", "半吉")}
    print(f"{OUT.relative_to(ROOT)}: {len(data)} bytes, 81 entries, {with_fortunes} with fortunes, "
          f"verdicts {counts}")


if __name__ == "__main__":
    main()
