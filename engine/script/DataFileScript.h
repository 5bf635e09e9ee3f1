#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/script/ScriptTokenizer.h"

namespace engine {

// The scenario commands on files the game keeps beside its preferences file:
//   data-file NAME "TEXT"                  write TEXT to NAME (folders made as needed)
//   expect-data-file NAME exists|absent    there is (no) file NAME
//   expect-data-file NAME contains "TEXT"  the file NAME holds TEXT
// NAME is relative to the preferences file's folder and stays inside it.
class DataFileScript {
public:
    static void Write(const std::vector<ScriptToken>& args);
    // Nothing when the expectation holds; otherwise what was found.
    static std::optional<std::string> Check(const std::vector<ScriptToken>& args);

private:
    static std::string PathOf(const ScriptToken& name);
};

}  // namespace engine
