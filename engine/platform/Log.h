#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// Plain diagnostic lines: to a buffer that tests and scenarios read, to a log file when one
// is set, and to standard error when echo is on.
class Log {
public:
    static constexpr size_t kFileBytes = 256 * 1024;
    static constexpr size_t kKeptLines = 4096;  // at least this many of the newest stay buffered

    static void Line(const std::string& text);
    static const std::vector<std::string>& Lines();  // the newest lines, oldest first
    static size_t Dropped();  // lines that went before the first of Lines()
    static size_t Count();    // every line since the start: a mark that survives the dropping
    static void Clear();          // forget the buffered lines
    static void SetEcho(bool on); // also write to standard error (on by default)
    static void SetKeptLines(size_t newest = kKeptLines);  // how many newest lines stay buffered
    // Also append each line to the file at path, kept small: once it passes maxBytes it
    // becomes PATH.1 (the one before goes) and a fresh file begins. An empty path closes it.
    static void SetFile(const std::string& path, size_t maxBytes = kFileBytes);
};

}  // namespace engine
