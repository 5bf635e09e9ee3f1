#pragma once
#include <string>

#include "engine/platform/FileTrouble.h"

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
        std::string path;  // its temporary name, or why none could be made
        FileTrouble why = FileTrouble::Other;
    };
    // Makes the folder if it is missing and a file in it under a temporary name of its own,
    // hidden (".STEM-unfinished-XXXXXX"), so that a write cut short never stands under a
    // picture's name. The stem is the program's own: letters, digits, '-' and '_' only.
    static NewFile Create(const std::string& folder, const std::string& stem);
    // Gives a finished file its name beside it, STEM-YYYYMMDD-HHMMSS.EXT (then -2, -3, ...
    // for the same second), never over a file that is there, nor through a link left in its
    // place. The new path, or empty with why in error.
    static std::string Name(const std::string& temporary, const std::string& stem, const std::string& extension,
                            const DateTime& when, std::string& error);
    // Removes the files of stem that a program ended before it named them.
    static void RemoveUnfinished(const std::string& folder, const std::string& stem);

    // Whether text is a plain name part: 1 to 64 letters, digits, '-' or '_'.
    static bool IsPlainName(const std::string& text);
};

}  // namespace engine
