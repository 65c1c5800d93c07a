// Reads a count with scanf "%d\n" and then 2n lines character by character, as
// prefix_pairing_e and prefix_pairing_f do, keeping a copy of every line, and
// writes n lines of two numbers with printf.
#include <cstdio>
#include <cstring>
#include <vector>

int main() {
    int n = 0;
    if (std::scanf("%d\n", &n) != 1 || n < 0) return 1;
    std::vector<char*> text;
    char line[500500];
    for (long long i = 0; i < 2LL * n; ++i) {
        int len = 0, c;
        while ((c = std::getchar()) != EOF && c != '\n')
            if (len < 500498) line[len++] = static_cast<char>(c);
        line[len] = '\0';
        text.push_back(new char[len + 10]);
        std::memcpy(text.back(), line, len + 1);
    }
    for (int i = 0; i < n; ++i) std::printf("%d %d\n", 2 * i + 1, 2 * i + 2);
    return 0;
}
