#pragma once
#include <sys/types.h>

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

    // Takes the lock (a ".lock" file beside the real file, never removed); false when another
    // process holds it. Where no lock can be had at all, the file is taken as ours.
    bool Lock();
    const std::string& path() const { return target; }

    bool Exists() const;
    std::optional<std::string> Read() const;  // nothing when it is not a readable file
    // Writes text to a fresh temporary file in the same folder, with the old file's mode,
    // flushes it to the disk and renames it over the file. Empty on success, else why not.
    std::string Replace(const std::string& text) const;
    // Moves the file aside under a name no earlier file holds; result is the new name, or
    // the error when it cannot be moved.
    bool KeepAside(std::string& result) const;
    // Removes what writes left that never reached their rename. Only the lock holder may.
    void RemoveLeftovers() const;

    // Test hook: when set, the next Replace stops after writing the temporary file, as a
    // crash would.
    static inline bool simulateCrashBeforeRename = false;

private:
    mode_t Mode() const;  // the file's own, or what creating it directly would give

    std::string target;
    mode_t newFileMode;
    int lockFd = -1;
};

}  // namespace engine
