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

    static void Line(const std::string& text);
    static const std::vector<std::string>& Lines();
    static void Clear();          // forget the buffered lines
    static void SetEcho(bool on); // also write to standard error (on by default)
    // Also append each line to the file at path, kept small: once it passes maxBytes it
    // becomes PATH.1 (the one before goes) and a fresh file begins. An empty path closes it.
    static void SetFile(const std::string& path, size_t maxBytes = kFileBytes);
};

}  // namespace engine
