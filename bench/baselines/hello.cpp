// The plain program the game's headless start is measured against.
#include <cstdio>

int main() {
    std::puts("hello");
    return 0;
}
