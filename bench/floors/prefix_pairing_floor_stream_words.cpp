// Reads a word list by stream extraction into strings, as prefix_pairing_d
// does, and writes n lines of two numbers, each ended by a flushing std::endl.
#include <iostream>
#include <string>

int main() {
    int n = 0;
    std::cin >> n;
    std::string word;
    std::size_t letters = 0;
    for (long long i = 0; i < 2LL * n; ++i) {
        std::cin >> word;
        letters += word.size();
    }
    for (int i = 0; i < n; ++i) std::cout << 2 * i + 1 << " " << 2 * i + 2 << std::endl;
    return letters == 0 && n > 0;
}
