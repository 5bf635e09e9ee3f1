#include <cstdio>

int main() {
    std::puts("trestle");
    return 0;
}
