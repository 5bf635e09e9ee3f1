#pragma once
#include <string>
#include <vector>

namespace engine {

// Plain diagnostic lines: to standard error and to a buffer that tests and scenarios read.
class Log {
public:
    static void Line(const std::string& text);
    static const std::vector<std::string>& Lines();
    static void Clear();          // forget the buffered lines
    static void SetEcho(bool on); // also write to standard error (on by default)
};

}  // namespace engine
