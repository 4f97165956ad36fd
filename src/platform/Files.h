#pragma once
// File and folder services. Paths are GBK texts inside the program (as every other text);
// they are converted to the file system's UTF-8 names here and only here.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/text/Text.h"

namespace tavimere::platform {

// The file system's name of a GBK path.
std::string nativePath(const Text& gbkPath);
// A file system name (UTF-8) as a GBK path.
Text pathFromNative(const std::string& native);

inline constexpr std::size_t kNoFileSizeLimit = static_cast<std::size_t>(-1);

// The whole file as bytes, or nothing when it cannot be read or holds more than `limit` bytes.
std::optional<std::string> readFileBytes(const Text& path, std::size_t limit = kNoFileSizeLimit);
// The whole content of an open descriptor, read from its current position to the end, or
// nothing when it is not a plain file, a read fails or it holds more than `limit` bytes (a
// file announcing more is refused before anything is read or reserved). The descriptor
// stays open.
std::optional<std::string> readOpenFile(int fd, std::size_t limit = kNoFileSizeLimit);
// Writes the bytes, replacing the file (directly, not atomically). True on success.
bool writeFileBytes(const Text& path, std::string_view bytes);
// Writes the bytes into a file created anew: whatever stands under the name (a file or a
// link) is removed first, and the file is created exclusively, never through a link, with
// mode 0600 (or the mode given). For fixed names in a shared folder such as the temporary
// one, where another user could have planted a link. True on success.
bool writeFreshFile(const Text& path, std::string_view bytes, unsigned mode = 0600);
// Replaces the file atomically: a temporary file beside it, flushed, then renamed over it,
// so a crash leaves either the old file or the new one. True on success.
// A path that is a symbolic link keeps its link: the file it leads to is replaced. The
// temporary file is unnamed until it is complete (O_TMPFILE), so a process killed while
// writing leaves nothing behind; where the file system cannot do that, a named one is used
// and such leftovers of earlier runs (older than a minute) are removed on the next write.
bool replaceFileAtomically(const Text& path, std::string_view bytes);
// What a change of a file (changeFileAtomically) finds under its name.
struct FoundFile {
    bool exists = false;    // something stands there
    bool readable = false;  // a plain file of at most the limit, read whole into `bytes`
    std::string bytes;      // empty unless readable
};
// One read-modify-write of a file as one step for every writer of ours: the lock that
// replaceFileAtomically takes (the target's folder, flock) is held from the read of the old
// file until the new one is renamed in place, so another thread or another process of the
// program changing the same file waits and then reads this change. `change` gets what stands
// there (it may take the bytes) and answers the new bytes, or nothing to leave the file as it
// is; the replacement is that of replaceFileAtomically (links kept, flushed, no leftovers).
// True when the file was replaced. `change` must not write into the same folder itself.
bool changeFileAtomically(const Text& path, std::size_t limit,
                          const std::function<std::optional<std::string>(FoundFile& found)>& change);
// The same without waiting for the disk (no flush before the rename): a crash of the program
// still leaves the old file or the new one, a power cut may leave the old one. For files the
// program writes anew whenever it needs them (generated pages, link targets), where the
// flush would only cost time.
bool replaceGeneratedFile(const Text& path, std::string_view bytes);
bool fileExists(const Text& path);
bool removeFile(const Text& path);
// Creates one folder level; an existing folder is no error. True when the folder exists after.
bool createDirectory(const Text& path);

// A folder of this program's own under the temporary folder, ending with "/": "tavimere-<uid>/"
// created with mode 0700 and checked to be a folder of this user's (not a link, closed to
// others), and in it one folder per process ("<pid>/"). When somebody else holds that name,
// a folder of a unique name instead. Empty when no folder can be had. Files with fixed names
// there can neither be planted nor removed by another user or another instance.
Text getPrivateTempFolder();
// At exit: removes the named files of this process's folder there and the folder, then the
// per-user folder when no other process's folder is left in it. Touches only real folders of
// this user closed to everybody else; never creates one.
void removePrivateTempFolder(const std::vector<std::string>& fileNames);
// Removes an empty folder. True when it is gone.
bool removeDirectory(const Text& path);

// The folder of the running program's executable, ending with "/"; "/" when it cannot be
// found.
Text getProgramFolder();

// "/" appended unless the text already ends with it.
Text appendBackslash(const Text& path);
// The user's home folder ($HOME, else the account's).
Text getHomeDirectory();
// ${TMPDIR:-/tmp}/
Text getTempDirectory();
// 11 the temporary folder, 10 the system folder (${XDG_CONFIG_HOME:-$HOME/.config}/),
// 9 the Windows folder (${XDG_DATA_HOME:-$HOME/.local/share}/, the base of the fallback
// data directory). Every answer ends with "/".
Text getSpecialFolderPath(int code);

}  // namespace tavimere::platform
