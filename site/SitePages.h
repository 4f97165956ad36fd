#pragma once
// The pages the stand-in site writes itself: the dictionary (html3/, html2/, html/), the
// reference pages made from the program's own tables (the 24 solar terms, the common
// characters with several readings), the fallback page of a knowledge article the site does
// not hold, and the home page. Every other page is a file under the root (SiteFiles.h).
// Paths are matched without regard to ASCII letter case, as the files are.
#include <httplib.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tavimere::site {

struct ReferencePages {
    int rootFolder = -1;  // the site's root, opened (openRootFolder)
    // The update information as the site serves it at "ver/yelto.txt".
    std::function<std::string()> updateInformation;
    // True when the site serves a release (the home page then links its download).
    bool releaseServed = false;
};

// Answers the request when its path is one of the pages above (also with 404 for a page
// number or name that has no page); false for every other path.
bool serveReferencePage(const ReferencePages& pages, const httplib::Request& req, httplib::Response& res);

// The page for a path (the request path, percent-decoded), or nothing when the path is not
// one of these pages; `status` is 200 or 404. The year of the solar-term table is `year`.
std::optional<std::string> renderReferencePage(const ReferencePages& pages, std::string_view path, int year,
                                               int& status);

// The 24 solar terms of a year: names, solar longitude and instants (Beijing time).
std::string renderSolarTermsPage(int year);
// The common characters (GB2312 level 1) that the program's pinyin table gives several readings.
std::string renderPolyphonePage();

}  // namespace tavimere::site
