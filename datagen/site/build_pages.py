#!/usr/bin/env python3
"""Writes the stand-in site's hand-written pages: every file under datagen/site/pages/ (UTF-8)
becomes the file of the same path under site/www/ in GBK. A file that starts with "<html" is
a whole page and is only converted; any other file is a page body whose first line is the
page's title, and is put into the site's common page frame (the look of the pages the site
renders itself, site/PageHtml.h). Run: python3 datagen/site/build_pages.py
"""
import html
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
SOURCE = os.path.join(HERE, "pages")
TARGET = os.path.join(ROOT, "site", "www")

STYLE = (
    "<style>"
    "body{font-family:\"WenQuanYi Micro Hei\",\"Microsoft YaHei\",SimSun,sans-serif;font-size:15px;"
    "color:#222;background:#fff;margin:12px 20px;line-height:1.7}"
    "h1{font-size:22px;color:#1a4f8b;border-bottom:2px solid #1a4f8b;padding-bottom:4px}"
    "h2{font-size:17px;color:#1a4f8b;margin:18px 0 6px}"
    "a{color:#1a4f8b;text-decoration:none}a:hover{text-decoration:underline}"
    ".note{font-size:12px;color:#666}"
    "table{border-collapse:collapse}"
    "table.list th,table.list td{border:1px solid #ccc;padding:3px 10px;text-align:left;vertical-align:top}"
    "table.list th{background:#eef3fa;white-space:nowrap}"
    "</style>"
)


def frame(title, body):
    return ("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\"><title>"
            + html.escape(title) + "</title>" + STYLE + "</head><body>\n" + body.rstrip("\n")
            + "\n</body></html>\n")


def main():
    written = 0
    for folder, _, files in os.walk(SOURCE):
        for name in sorted(files):
            source = os.path.join(folder, name)
            relative = os.path.relpath(source, SOURCE)
            with open(source, encoding="utf-8") as f:
                text = f.read()
            if not text.lstrip().startswith("<html"):
                title, _, body = text.partition("\n")
                text = frame(title.strip(), body)
            target = os.path.join(TARGET, relative)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            with open(target, "wb") as f:
                f.write(text.encode("gbk"))
            written += 1
    print(f"{written} pages written under site/www/")


if __name__ == "__main__":
    main()
