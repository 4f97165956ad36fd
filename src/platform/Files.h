#pragma once
// File and folder services. Paths are GBK texts inside the program (as every other text);
// they are converted to the file system's UTF-8 names here and only here.
#include <optional>
#include <string>

#include "platform/text/Text.h"

namespace tavimere::platform {

// The file system's name of a GBK path.
std::string nativePath(const Text& gbkPath);
// A file system name (UTF-8) as a GBK path.
Text pathFromNative(const std::string& native);

// The whole file as bytes, or nothing when it cannot be read.
std::optional<std::string> readFileBytes(const Text& path);
// The whole content of an open descriptor, read from its current position to the end, or
// nothing when it is not a plain file or a read fails. The descriptor stays open.
std::optional<std::string> readOpenFile(int fd);
// Writes the bytes, replacing the file (directly, not atomically). True on success.
bool writeFileBytes(const Text& path, std::string_view bytes);
// Writes the bytes into a file created anew: whatever stands under the name (a file or a
// link) is removed first, and the file is created exclusively, never through a link, with
// mode 0600. For fixed names in a shared folder such as the temporary one, where another
// user could have planted a link. True on success.
bool writeFreshFile(const Text& path, std::string_view bytes);
// Replaces the file atomically: a temporary file beside it, flushed, then renamed over it,
// so a crash leaves either the old file or the new one. True on success.
bool replaceFileAtomically(const Text& path, std::string_view bytes);
bool fileExists(const Text& path);
bool removeFile(const Text& path);
// Creates one folder level; an existing folder is no error. True when the folder exists after.
bool createDirectory(const Text& path);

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
