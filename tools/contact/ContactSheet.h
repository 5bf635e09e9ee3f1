#pragma once
#include <string>
#include <vector>

#include "tools/art/Canvas.h"

namespace contact {

// Lays pictures out on one checkered page, each shrunk to a cell and named, to look at them.
class ContactSheet {
public:
    ContactSheet(int columns, int cell);

    void Add(const std::string& name, const art::Canvas& picture);
    art::Canvas Compose(const std::string& fontPath) const;

private:
    struct Entry {
        std::string name;
        art::Canvas picture;
    };
    static art::Canvas Shrunk(const art::Canvas& picture, int box);
    art::Canvas Checker(int width, int height) const;
    void Label(art::Canvas& page, const std::string& fontPath) const;

    int columns_, cell_;
    std::vector<Entry> entries_;
};

}  // namespace contact
