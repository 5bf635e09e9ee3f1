#pragma once
#include <cstddef>

// What the program holds through new right now, as asked for (not as the allocator rounds it),
// so that two moments that hold the same objects read the same to the byte. This test program
// replaces the global operator new and delete to keep the count.
class LiveHeap {
public:
    struct Reading {
        long long bytes = 0;
        long long blocks = 0;
    };
    static Reading Now();
};
