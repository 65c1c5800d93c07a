// Reads a word list as the token-reading prefix-pairing programs do (a count,
// then 2n words with scanf "%s", each copied into a string) and writes n lines
// of two numbers through stream insertion with "\n".
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

static char word_buf[1000005];

int main() {
    int n = 0;
    if (std::scanf("%d", &n) != 1 || n < 0) return 1;
    std::vector<std::string> words(2 * static_cast<std::size_t>(n));
    for (std::string& word : words) {
        std::scanf("%1000004s", word_buf);
        word = word_buf;
    }
    for (int i = 0; i < n; ++i) std::cout << 2 * i + 1 << " " << 2 * i + 2 << "\n";
    return 0;
}
