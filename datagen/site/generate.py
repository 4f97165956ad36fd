#!/usr/bin/env python3
"""Writes the stand-in site's start-up files (GBK) from the curated lists beside this script.

    python3 datagen/site/generate.py

Outputs (committed; the build never runs this script):
  site/www/P20111229/startdata/twochar.txt  twoCharNamePool   (from twochar.txt)
  site/www/P20111229/startdata/chars.txt    characterPool     (from chars.txt)
  site/www/P20111229/startdata/words.txt    wordPool          (from words.txt)
  site/www/P20111229/startdata/count.txt    namesPerRunText
  site/www/P20111229/startdata/network.txt  networkDataText
  site/www/P20111229/startdata/score.txt    scorePlaceholder
  site/www/ver/yelto.txt                    the update information (ini, CR LF)

Each value file holds exactly its value: no separators, no line end. A list entry that
repeats an earlier one is dropped (first occurrence kept) and reported.
"""
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
WWW = ROOT / "site" / "www"

NAMES_PER_RUN = "2000"
NETWORK_DATA = "网络数据已就绪"
SCORE_PLACEHOLDER = "分数"

# Kangxi stroke corrections of the naming convention: the numerals four to ten count as
# their value, not as the strokes they are written with.
KANGXI_CORRECTIONS = [("四", 4), ("五", 5), ("六", 6), ("七", 7), ("八", 8), ("九", 9), ("十", 10)]

UPDATE_INFO = [
    ("最新版本号", "22.7"),
    ("最新版下载地址", "http://127.0.0.1:8620/ver/release/tavimere"),
    ("强制升级的版本号", "/22.5/22.6/"),
    ("kang", "".join(f"{c}-{n}/" for c, n in KANGXI_CORRECTIONS)),
]


def entries(name):
    out = []
    for line in (HERE / name).read_text(encoding="utf-8").splitlines():
        if line.startswith("#"):
            continue
        out.extend(line.split())
    return out


def unique(items, what):
    seen, kept = set(), []
    for item in items:
        if item in seen:
            print(f"{what}: dropping repeated {item}", file=sys.stderr)
            continue
        seen.add(item)
        kept.append(item)
    return kept


def is_hanzi(c):
    return "\u4e00" <= c <= "\u9fff"


def characters(name):
    chars = []
    for entry in entries(name):
        chars.extend(entry)
    bad = [c for c in chars if not is_hanzi(c)]
    if bad:
        sys.exit(f"{name}: not Chinese characters: {bad}")
    return unique(chars, name)


def words(name):
    ws = entries(name)
    bad = [w for w in ws if len(w) != 2 or not all(is_hanzi(c) for c in w)]
    if bad:
        sys.exit(f"{name}: not two-character words: {bad}")
    return unique(ws, name)


def write(path, text):
    data = text.encode("gbk")  # raises on anything GBK cannot hold
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)
    print(f"{path.relative_to(ROOT)}: {len(data)} bytes")


def main():
    two = characters("twochar.txt")
    chars = characters("chars.txt")
    ws = words("words.txt")
    if len(ws) < 1000:
        sys.exit(f"words.txt: only {len(ws)} words")
    data = WWW / "P20111229" / "startdata"
    write(data / "twochar.txt", "".join(two))
    write(data / "chars.txt", "".join(chars))
    write(data / "words.txt", "".join(ws))
    write(data / "count.txt", NAMES_PER_RUN)
    write(data / "network.txt", NETWORK_DATA)
    write(data / "score.txt", SCORE_PLACEHOLDER)
    ini = "[Tavimere]\r\n" + "".join(f"{k}={v}\r\n" for k, v in UPDATE_INFO)
    write(WWW / "ver" / "yelto.txt", ini)
    print(f"{len(two)} two-name characters, {len(chars)} pool characters, {len(ws)} words")


if __name__ == "__main__":
    main()
