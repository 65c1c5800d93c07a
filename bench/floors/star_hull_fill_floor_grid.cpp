// Reads n, m and n row words with scanf and writes every cell back as a
// one-character string through the standard output stream, as the
// star-hull fillers read and print their grids.
#include <cstdio>
#include <iostream>

char row_buf[512];

int main() {
    int n = 0, m = 0;
    if (scanf("%d%d", &n, &m) != 2) return 0;
    for (int i = 0; i < n && scanf("%511s", row_buf) == 1; ++i) {
        for (int j = 0; j < m && row_buf[j] != '\0'; ++j) std::cout << (row_buf[j] == '*' ? "*" : ".");
        std::cout << "\n";
    }
    return 0;
}
