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
#include <fstream>
#include <iterator>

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

DurableFile::DurableFile(const std::string& path) : target(FollowLinks(path).string()) {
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

bool DurableFile::Lock() {
    if (lockFd >= 0) return true;
    int fd = ::open((target + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return !held;
    }
    lockFd = fd;
    return true;
}

bool DurableFile::Exists() const {
    std::error_code ec;
    return fs::exists(fs::symlink_status(target, ec));
}

std::optional<std::string> DurableFile::Read() const {
    std::error_code ec;
    if (!fs::is_regular_file(target, ec)) return std::nullopt;
    std::ifstream in(target, std::ios::binary);
    if (!in.is_open()) return std::nullopt;
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return text;
}

mode_t DurableFile::Mode() const {
    struct stat st;
    return ::stat(target.c_str(), &st) == 0 ? st.st_mode & 07777 : newFileMode;
}

std::string DurableFile::Replace(const std::string& text) const {
    std::string temporary = target + ".tmp-XXXXXX";
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return "cannot create a temporary file beside " + target + " (" + Why() + ")";
    bool ok = ::fchmod(fd, Mode()) == 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
    const std::string why = Why();
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        ::unlink(temporary.c_str());
        return "cannot write " + temporary + " (" + why + ")";
    }
    if (simulateCrashBeforeRename) {
        simulateCrashBeforeRename = false;
        return "";
    }
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        const std::string failed = Why();
        ::unlink(temporary.c_str());
        return "cannot replace " + target + " (" + failed + ")";
    }
    SyncFolder(target);
    return "";
}

// Never overwrites an earlier file kept aside: the player may want both back.
bool DurableFile::KeepAside(std::string& result) const {
    std::error_code ec;
    std::string aside = target + ".unreadable";
    for (int n = 2; fs::exists(fs::symlink_status(aside, ec)); ++n) aside = target + ".unreadable-" + std::to_string(n);
    fs::rename(target, aside, ec);
    result = ec ? ec.message() : aside;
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
