// Draws every PNG of a folder onto one page: contact_sheet FOLDER OUT.png [COLUMNS [CELL]].
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/art/PngFile.h"
#include "tools/contact/ContactSheet.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FOLDER OUT.png [COLUMNS [CELL]]\n", argv[0]);
        return 2;
    }
    try {
        std::vector<std::filesystem::path> files;
        // Looks at the folder itself, not at subfolders, and matches the extension in lower case
        // only.
        for (const auto& entry : std::filesystem::directory_iterator(argv[1]))
            if (entry.path().extension() == ".png") files.push_back(entry.path());
        // Directory order is unspecified; sorting puts the pictures on the page in the same order
        // on each run.
        std::sort(files.begin(), files.end());
        // The default cell of 136 leaves 128 pixels for the picture. An argument that is not a
        // number makes stoi throw, which ends in the handler below.
        contact::ContactSheet sheet(argc > 3 ? std::stoi(argv[3]) : 10, argc > 4 ? std::stoi(argv[4]) : 136);
        for (const auto& f : files) sheet.Add(f.stem().string(), art::PngFile::Load(f.string()));
        art::PngFile::Save(sheet.Compose("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"), argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "contact_sheet: %s\n", e.what());
        return 1;
    }
    return 0;
}
