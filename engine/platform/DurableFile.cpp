#include "engine/platform/DurableFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr int kMaxLinks = 40;  // as the kernel allows, so a loop of links ends

fs::path FollowLinks(fs::path p) {
    std::error_code ec;
    for (int hop = 0; hop < kMaxLinks && fs::is_symlink(p, ec); ++hop) {
        fs::path next = fs::read_symlink(p, ec);
        if (ec) break;
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    return p.lexically_normal();
}

std::string Why() { return std::strerror(errno); }

// Up to limit bytes; false on an error or on more than limit (a file that grew meanwhile).
bool ReadAll(int fd, size_t limit, std::string& text) {
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        text.append(chunk, size_t(n));
        if (text.size() > limit) return false;
    }
}

bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

// A rename is durable only once the folder that holds the name reaches the disk. In the
// browser the disk is the page's IndexedDB copy of /saves (engine/web/saves.js).
void SyncFolder(const fs::path& file) {
#ifdef __EMSCRIPTEN__
    (void)file;
    EM_ASM({ if (Module.flushSaves) Module.flushSaves(); });
#else
    fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
#endif
}

std::string TemporaryPrefix(const std::string& target) { return fs::path(target).filename().string() + ".tmp"; }

}  // namespace

DurableFile::DurableFile(const std::string& path) : given(path), target(FollowLinks(path).string()) {
#ifdef __EMSCRIPTEN__
    // The browser's file system starts with a mask of 0777, which would make the file unreadable.
    const mode_t mask = 022;
#else
    const mode_t mask = ::umask(022);  // reading the mask means setting it
    ::umask(mask);
#endif
    newFileMode = 0666 & ~mask;
}

DurableFile::~DurableFile() {
    if (lockFd >= 0) ::close(lockFd);
}

int DurableFile::Lock() {
    if (lockFd >= 0) return 0;
    const std::string lock = target + ".lock";
    int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        // One that is there but cannot be opened (a folder, another user's) may be another
        // copy's; one that cannot be made, or a disk that is read-only, says what is wrong.
        const int error = errno;
        std::error_code ec;
        return error != EROFS && fs::exists(fs::symlink_status(lock, ec)) ? EEXIST : error;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        return error;
    }
    lockFd = fd;
    return 0;
}

bool DurableFile::Exists() const {
    std::error_code ec;
    return fs::exists(fs::symlink_status(target, ec));
}

// Opened without waiting, so that a pipe or a device in the file's place can be refused
// rather than read for ever.
std::optional<std::string> DurableFile::Read(std::string* why, size_t limit) const {
    std::string ignored;
    std::string& reason = why ? *why : ignored;
    const int fd = ::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        reason = Why();
        return std::nullopt;
    }
    std::string text;
    struct stat st;
    if (::fstat(fd, &st) != 0) reason = Why();
    else if (!S_ISREG(st.st_mode)) reason = "not a plain file";
    else if (size_t(st.st_size) > limit) reason = "larger than " + std::to_string(limit) + " bytes";
    else if (!ReadAll(fd, limit, text)) reason = text.size() > limit ? "larger than " + std::to_string(limit) + " bytes" : Why();
    else reason.clear();
    ::close(fd);
    if (!reason.empty()) return std::nullopt;
    return text;
}

mode_t DurableFile::Mode() const {
    struct stat st;
    return ::stat(target.c_str(), &st) == 0 ? st.st_mode & 07777 : newFileMode;
}

std::string DurableFile::Replace(const std::string& text, int* error) const {
    int ignored = 0;
    int& failed = error ? *error : ignored;
    failed = 0;
    std::string temporary = target + ".tmp-XXXXXX";
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        failed = errno;
        return "cannot create a temporary file beside " + target + " (" + Why() + ")";
    }
    bool ok = ::fchmod(fd, Mode()) == 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
    failed = ok ? 0 : errno;
    // close reports what a full disk kept back from a write that seemed to go through.
    if (::close(fd) != 0 && ok) {
        failed = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return "cannot write " + temporary + " (" + std::strerror(failed) + ")";
    }
    if (simulateCrashBeforeRename) {
        simulateCrashBeforeRename = false;
        return "";
    }
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        failed = errno;
        ::unlink(temporary.c_str());
        return "cannot replace " + target + " (" + std::strerror(failed) + ")";
    }
    SyncFolder(target);
    return "";
}

// Never overwrites an earlier file kept aside: the player may want both back. A link is
// moved itself: what it leads to may be any file of the player's, anywhere.
bool DurableFile::KeepAside(std::string& result) {
    std::error_code ec;
    std::string aside = given + ".unreadable";
    for (int n = 2; fs::exists(fs::symlink_status(aside, ec)); ++n) aside = given + ".unreadable-" + std::to_string(n);
    fs::rename(given, aside, ec);
    result = ec ? ec.message() : aside;
    if (!ec) target = FollowLinks(given).string();  // the next file stands where the link stood
    return !ec;
}

void DurableFile::RemoveLeftovers() const {
    const fs::path file(target);
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const std::string prefix = TemporaryPrefix(target);
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) fs::remove(entry.path(), ec);
}

}  // namespace engine
