// Fills a static table of 1000001 x 100 ints once and prints one cell: the
// cost of refilling a whole remaining-distance table, without any relaxing.
#include <algorithm>
#include <cstdio>
#include <iterator>

int table[1000001][100];

int main() {
    for (auto& row : table) std::fill(std::begin(row), std::end(row), 2147483647);
    printf("%d\n", table[1000000][99]);
    return 0;
}
