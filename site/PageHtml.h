#pragma once
// The frame of every page the site writes itself: GBK HTML declared as gb2312 (as the
// program's own pages are), one shared look.
#include <string>

#include "platform/text/Text.h"

namespace tavimere::site {

// From <html> to the opening <body>; `title` is GBK HTML text.
inline std::string pageHead(const std::string& title) {
    static const std::string style =
        "<style>"
        "body{font-family:\"DejaVu Sans\",\"WenQuanYi Micro Hei\",\"Microsoft YaHei\",SimSun,sans-serif;font-size:15px;"
        "color:#222;background:#fff;margin:12px 20px;line-height:1.6}"
        "h1{font-size:22px;color:#1a4f8b;border-bottom:2px solid #1a4f8b;padding-bottom:4px}"
        "h2{font-size:17px;color:#1a4f8b;margin:18px 0 6px}"
        "a{color:#1a4f8b;text-decoration:none}a:hover{text-decoration:underline}"
        ".nav{font-size:13px;margin-bottom:8px}"
        ".note{font-size:12px;color:#666}"
        ".entry{display:flex;gap:24px;align-items:flex-start}"
        ".big{font-size:96px;line-height:1.1;border:1px solid #ccc;padding:8px 20px;min-width:1.2em;text-align:center}"
        "table{border-collapse:collapse}"
        "table.facts th,table.facts td,table.list th,table.list td{border:1px solid #ccc;padding:3px 10px;text-align:left;vertical-align:top}"
        "table.facts th,table.list th{background:#eef3fa;white-space:nowrap}"
        "table.words td{padding:2px 10px;vertical-align:top}"
        "td.w{font-size:18px;white-space:nowrap}td.p{color:#555;white-space:nowrap}"
        ".chars a.c{display:inline-block;font-size:22px;width:1.6em;text-align:center}"
        ".syllables a,.radicals a{display:inline-block;min-width:3em;font-size:17px}"
        ".radicals a{min-width:1.6em;font-size:22px;text-align:center}"
        "</style>";
    return "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\"><title>" + title +
           "</title>" + style + "</head><body>";
}

inline std::string pageFoot() { return "</body></html>\n"; }

}  // namespace tavimere::site
