#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace game {

// A file of the player's own in the folder of the kept bridges, never in the progress record,
// so that a damaged one costs no progress: read whole, moved aside when it cannot be read, and
// replaced whole on each write.
class KeptFile {
public:
    // name: the file's name in that folder; what: how its log lines begin ("Best costs").
    KeptFile(std::string name, std::string what);

    // Empty while the preferences live in memory only: nothing is kept on disk then.
    std::string Path() const;
    // Hands the text to parse, which throws a message naming what is wrong. "" when nothing is
    // kept or parse took it; otherwise the file is moved aside, not lost, and the result (also
    // logged) says why and where it went, ending with afresh (", the list starts empty").
    std::string Read(const std::function<void(const std::string&)>& parse, const std::string& afresh,
                     size_t largest = SIZE_MAX) const;
    // Replaces the file whole; "" on success or when nothing is kept on disk, else why not
    // (the old file is then as it was).
    std::string Write(const std::string& text) const;

    // The document of a text, or a message that it is not JSON thrown.
    static nlohmann::json ParseJson(const std::string& text);

private:
    std::string name;
    std::string what;
};

}  // namespace game
