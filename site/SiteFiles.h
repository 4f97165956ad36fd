#pragma once
// The files the stand-in site serves from its root folder.
//
// A request path is resolved and opened in one walk from the root's descriptor, one
// component at a time (openat with O_NOFOLLOW), so nothing can lead out of the root: no ".."
// component, no swap of a folder for a link between a check and the open. A symbolic link
// met on the way is not opened but read, and its target walked the same way from the root
// (or from the link's folder): a link that stays under the root is followed, one that would
// leave it (absolute elsewhere, or ".." above the root) answers "not found". Each component matches a name of its folder exactly or, when no name
// does, ignoring ASCII letter case ("page_gs" finds "page_Gs"). Files are opened
// non-blocking and only regular files are served: a pipe or device planted under the root
// answers "not found" at once.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tavimere::site {

// An open descriptor, closed when the object goes.
class FileHandle {
public:
    FileHandle() = default;
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle() { reset(); }
    FileHandle(FileHandle&& other) noexcept : fd_(other.release()) {}
    FileHandle& operator=(FileHandle&& other) noexcept {
        if (this != &other) {
            reset();
            fd_ = other.release();
        }
        return *this;
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    int release() {
        int fd = fd_;
        fd_ = -1;
        return fd;
    }
    void reset();

private:
    int fd_ = -1;
};

// The root folder, opened once.
FileHandle openRootFolder(const std::filesystem::path& root);

// A regular file opened under the root, with the name it has there (for its content type).
struct OpenedFile {
    FileHandle file;
    std::string name;  // the last component as found in its folder ("index.html" for a folder)
};

// Opens the regular file that a request path (already percent-decoded) names under the
// root. Refused: NUL bytes, ".." components, links out of the root, anything that is no
// regular file. A
// folder answers its "index.html" or "index.htm". Empty and "." components are skipped, so
// "//etc/passwd" is root/etc/passwd.
std::optional<OpenedFile> openUnderRoot(int rootFolder, std::string_view requestPath);

// ASCII letters compared without case, every other byte exactly, byte by byte (how the
// site compares the paths it answers itself, as it compares file names).
bool sameIgnoringAsciiCase(std::string_view a, std::string_view b);

// Content-Type by the file's suffix; the site's texts and pages are GBK.
std::string contentTypeFor(std::string_view fileName);

// The whole content of a file opened by openUnderRoot, or nothing when a read fails.
std::optional<std::string> readOpened(const OpenedFile& file);

}  // namespace tavimere::site
