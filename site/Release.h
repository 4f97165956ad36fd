#pragma once
// The announcement of a newer release, which the stand-in site makes only when told to:
//
//   tavimere-site --announce-version 22.8 --release-dir build/release [--release-name tavimere]
//
// Then "ver/yelto.txt" answers the root's file with "最新版本号" set to the version and
// "最新版下载地址" to the site's own address + "ver/release/" + the name, and
// "ver/release/..." serves the files of the release folder (the program file, its ".version"
// and ".sig", as tavimere-sign writes them). Without the option the site serves "ver/yelto.txt"
// as it stands and no release at all.
#include <httplib.h>

#include <filesystem>
#include <string>

namespace tavimere::site {

struct ReleaseAnnouncement {
    std::string version;               // empty: nothing is announced
    std::filesystem::path releaseDir;  // canonical
    std::string name = "tavimere";
};

// The update information with both keys of the announcement in section "[Tavimere]" (lines
// replaced where they stand, added after the section's header where missing; the section
// added when the file has none). Line ends CR LF; every other line kept as it is.
std::string announcedUpdateInformation(const std::string& yelto, const std::string& version,
                                       const std::string& downloadAddress);

// Answers "ver/yelto.txt" and "ver/release/..." while an announcement is made; false for
// every other request (and for every request when nothing is announced).
bool serveRelease(const ReleaseAnnouncement& announcement, int rootFolder,
                  const std::string& siteAddress, const httplib::Request& req, httplib::Response& res);

}  // namespace tavimere::site
