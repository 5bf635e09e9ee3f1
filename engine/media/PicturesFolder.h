#pragma once
#include <string>

namespace engine {

struct DateTime;

// The user's pictures folder, found as xdg-user-dir finds it: $XDG_PICTURES_DIR, else the
// XDG_PICTURES_DIR line of $XDG_CONFIG_HOME/user-dirs.dirs (~/.config by default), else
// ~/Pictures.
class PicturesFolder {
public:
    // Empty when there is no home folder to start from.
    static std::string Find();

    struct NewFile {
        int fd = -1;       // open for writing; -1 when none could be made
        std::string path;  // or why not
    };
    // Makes the folder if it is missing and a file in it that did not exist before, named
    // STEM-YYYYMMDD-HHMMSS.EXT (then -2, -3, ... for the same second). The stem and
    // extension are the program's own: letters, digits, '-' and '_' only.
    static NewFile Create(const std::string& folder, const std::string& stem, const std::string& extension,
                          const DateTime& when);

    // Whether text is a plain name part: 1 to 64 letters, digits, '-' or '_'.
    static bool IsPlainName(const std::string& text);
};

}  // namespace engine
