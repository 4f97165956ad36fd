#!/usr/bin/env python3
"""Writes the name pages' constant files into data/namepages/ (GBK, CR LF lines).

The pages are our own minimal HTML; the two 15 x 15 pictures of the add and remove links are
drawn here pixel by pixel and encoded as GIF89a by the small LZW encoder below, so they can be
redrawn byte for byte. Run from anywhere: python3 datagen/namepages/generate.py
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "data", "namepages")
CRLF = "\r\n"


def head(title, language=True):
    text = "<html>" + CRLF + CRLF + "<head>" + CRLF
    if language:
        text += '<meta http-equiv="Content-Language" content="zh-cn" />' + CRLF
    text += '<meta http-equiv="Content-Type" content="text/html; charset=gb2312">' + CRLF
    text += "<title>" + title + "</title>" + CRLF + "</head>" + CRLF + CRLF
    return text


def empty_page(title, language=True):
    return head(title, language) + "<body>" + CRLF + CRLF + "</body>" + CRLF + CRLF + "</html>" + CRLF


HEADER_CELLS = [
    ("96", "#808080", "名字"),
    ("58", "#FEA010", "加入自选"),
    ("211", "#808080", "拼音"),
    ("191", "#808080", "简体笔画"),
    ("204", "#808080", "康熙笔画"),
    ("174", "#808080", "五行属性"),
]


def name_list_page():
    text = head("查看各名字属性") + "<body>" + CRLF
    text += '<table border="0" width="950" id="table1" cellspacing="1" style="font-size: 10pt">' + CRLF
    text += "\t<tr>" + CRLF
    for width, colour, caption in HEADER_CELLS:
        text += '\t\t<td width="%s"><font color="%s">%s</font></td>' % (width, colour, caption) + CRLF
    text += "\t</tr>" + CRLF
    text += "\t<tr>" + CRLF + '\t\t<td width="919" colspan="6"><hr size="1"></td>' + CRLF + "\t</tr>" + CRLF
    text += "表格一行" + CRLF
    text += "</table>" + CRLF + CRLF + "</body>" + CRLF + CRLF + "</html>" + CRLF
    return text


def name_row():
    cells = [
        '<font color="#0099CC" size="3">替换1</font>',
        '<a href="ok.htm?name=替换A"><img border="0" src="arrow_200.gif"></a>',
        "替换2",
        '替换3 <font color="#C0C0C0">总:替换6</font>',
        '替换4 <font color="#C0C0C0">总:替换7</font>',
        "替换5",
    ]
    text = "\t<tr>" + CRLF
    for cell in cells:
        text += "\t\t<td>" + cell + "</td>" + CRLF
    return text + "\t</tr>" + CRLF


# --- the pictures -------------------------------------------------------------------------

SIZE = 15
ORANGE = (0xFE, 0xA0, 0x10)
WHITE = (0xFF, 0xFF, 0xFF)


def chevron(pointing_right):
    """Coverage of a white chevron (two strokes meeting at the middle row), 0..1 per pixel,
    sampled 4 x 4 per pixel so the strokes' edges are smooth."""
    tip, back, half, thick = (10.5, 5.0, 4.5, 1.15) if pointing_right else (4.5, 10.0, 4.5, 1.15)
    cover = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            hits = 0
            for sy in range(4):
                for sx in range(4):
                    px, py = x + (sx + 0.5) / 4, y + (sy + 0.5) / 4
                    if abs(py - 7.5) > half + 0.6:
                        continue
                    # the stroke from (back, 7.5 +- half) to (tip, 7.5)
                    t = abs(py - 7.5) / half
                    cx = tip + (back - tip) * t
                    if abs(px - cx) <= thick:
                        hits += 1
            row.append(hits / 16.0)
        cover.append(row)
    return cover


def palette():
    """Eight shades from the orange to white."""
    return [tuple(round(o + (w - o) * k / 7) for o, w in zip(ORANGE, WHITE)) for k in range(8)]


def lzw(indices, min_code_size):
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    table = {(i,): i for i in range(clear)}
    next_code, code_size = end + 1, min_code_size + 1
    bits, nbits, out = 0, 0, bytearray()

    def emit(code):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += code_size
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8

    emit(clear)
    current = (indices[0],)
    for index in indices[1:]:
        candidate = current + (index,)
        if candidate in table:
            current = candidate
            continue
        emit(table[current])
        if next_code < 4096:
            table[candidate] = next_code
            next_code += 1
            if next_code > (1 << code_size) and code_size < 12:
                code_size += 1
        current = (index,)
    emit(table[current])
    emit(end)
    if nbits:
        out.append(bits & 0xFF)
    return bytes(out)


def sub_blocks(data):
    out = bytearray()
    for i in range(0, len(data), 255):
        piece = data[i:i + 255]
        out.append(len(piece))
        out += piece
    return bytes(out + b"\x00")


def gif(pointing_right, total_size):
    cover = chevron(pointing_right)
    indices = [min(7, round(c * 7)) for row in cover for c in row]
    colours = palette()
    data = bytearray(b"GIF89a")
    data += SIZE.to_bytes(2, "little") + SIZE.to_bytes(2, "little")
    data += bytes([0xF2, 0, 0])  # global colour table of 8 entries, 8 bits a colour
    for colour in colours:
        data += bytes(colour)
    image = bytearray(b"\x2C") + (0).to_bytes(2, "little") * 2
    image += SIZE.to_bytes(2, "little") * 2 + b"\x00"
    image += bytes([3]) + sub_blocks(lzw(indices, 3))
    # A comment naming the picture's origin, long enough for the file to take its size.
    note = ("Tavimere: the picture of the favourites %s link, an orange square with a white "
            "chevron pointing %s; drawn by "
            "datagen/namepages/generate.py.") % (
        ("add", "right") if pointing_right else ("remove", "left"))
    room = total_size - len(data) - len(image) - 1 - 2 - 2  # trailer, extension head, block ends
    assert 0 < len(note) <= room <= 255, (len(note), room)
    note = note.ljust(room)
    data += b"\x21\xFE" + sub_blocks(note.encode("ascii"))
    data += image + b"\x3B"
    assert len(data) == total_size, len(data)
    return bytes(data)


def write(name, data):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)
    print(name, len(data))


def main():
    os.makedirs(OUT, exist_ok=True)
    write("ok.htm", empty_page("自选列表").encode("gbk"))
    write("zidian.htm", empty_page("查找字典中", language=False).encode("gbk"))
    write("namelist.htm", name_list_page().encode("gbk"))
    write("namerow.htm", name_row().encode("gbk"))
    write("arrow_200.gif", gif(True, 255))
    write("button_prvs.gif", gif(False, 255))


if __name__ == "__main__":
    main()
