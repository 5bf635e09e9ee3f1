#pragma once
#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// A file that must survive crashes and a second copy of the program: reached through
// symbolic links, guarded by an advisory lock, and replaced whole, so that a reader only
// ever finds the old text or the new one.
class DurableFile {
public:
    // Follows symbolic links from path to the file they lead to; nothing is opened yet.
    explicit DurableFile(const std::string& path);
    ~DurableFile();  // releases the lock
    DurableFile(const DurableFile&) = delete;
    DurableFile& operator=(const DurableFile&) = delete;

    // Takes the lock (a ".lock" file beside the real file, never removed): 0 once this
    // process holds it, else the errno value of why not (EWOULDBLOCK: another process holds
    // it; EEXIST: a lock file is there that cannot be opened). A lock that cannot be taken is
    // not held, and may be tried again.
    int Lock();
    bool locked() const { return lockFd >= 0; }
    const std::string& path() const { return target; }

    bool Exists() const;
    // Nothing when it is not a plain file that can be read, or holds more than limit bytes;
    // why says which.
    std::optional<std::string> Read(std::string* why = nullptr, size_t limit = SIZE_MAX) const;
    // Writes text to a fresh temporary file in the same folder, with the old file's mode,
    // flushes it to the disk and renames it over the file. Empty on success, else why not
    // (and error gets its errno value); the old file is then as it was.
    std::string Replace(const std::string& text, int* error = nullptr) const;
    // Moves the file aside under a name no earlier file holds (a symbolic link is moved, not
    // what it leads to, and the file is made anew in its place); result is the new name, or
    // the error when it cannot be moved.
    bool KeepAside(std::string& result);
    // Removes what writes left that never reached their rename. Only the lock holder may.
    void RemoveLeftovers() const;

    // Test hook: when set, the next Replace stops after writing the temporary file, as a
    // crash would.
    static inline bool simulateCrashBeforeRename = false;

private:
    mode_t Mode() const;  // the file's own, or what creating it directly would give

    std::string given;   // the path as named, perhaps a link
    std::string target;  // the file it leads to
    mode_t newFileMode;
    int lockFd = -1;
};

}  // namespace engine
