#pragma once
#include <string>

namespace host {

// A plain record inside a list, for paths such as HostManager.hostManager.records[0].value.
struct HostRecord {
    std::string name;
    int value = 0;
};

}  // namespace host
