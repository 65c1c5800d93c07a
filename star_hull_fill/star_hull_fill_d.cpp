// star_hull_fill_d: prints a star grid with its stars closed under row and
// column span fills, as far as 500 fill passes take them; a pass fills every
// row between its first and last star, then every column. Row words are kept
// and printed whole, characters beyond the m-th included.
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

const int ROW_BUF_SIZE = 1000;
const int FILL_ROUNDS = 500;

int row_count, col_count;
std::vector<std::string> grid;
char row_buf[ROW_BUF_SIZE];

// The fills touch only the first m positions of a row, and no more than the row holds.
int fill_width(const std::string& row) { return std::min(col_count, static_cast<int>(row.size())); }

void fill_rows() {
    for (std::string& row : grid) {
        const int width = fill_width(row);
        int first = -1, last = -1;
        for (int j = 0; j < width; ++j) {
            if (row[j] != '*') continue;
            if (first == -1) first = j;
            last = j;
        }
        if (first == -1) continue;
        for (int j = first; j <= last; ++j) row[j] = '*';
    }
}

void fill_columns() {
    std::vector<int> first_row(col_count, -1), last_row(col_count, -1);
    for (int k = 0; k < row_count; ++k) {
        const int width = fill_width(grid[k]);
        for (int j = 0; j < width; ++j) {
            if (grid[k][j] != '*') continue;
            if (first_row[j] == -1) first_row[j] = k;
            last_row[j] = k;
        }
    }
    for (int j = 0; j < col_count; ++j) {
        if (first_row[j] == -1) continue;
        for (int k = first_row[j]; k <= last_row[j]; ++k)
            if (j < static_cast<int>(grid[k].size())) grid[k][j] = '*';
    }
}

int main() {
    scanf("%d%d", &row_count, &col_count);
    // A negative count can size neither the grid nor the column tables.
    if (row_count < 0 || col_count < 0) return 1;
    // No row text holds more than ROW_BUF_SIZE - 1 characters, so no later column holds a cell.
    col_count = std::min(col_count, ROW_BUF_SIZE - 1);

    // Rows missing at the end of the input are not made up.
    for (int i = 0; i < row_count && scanf("%999s", row_buf) == 1; ++i) grid.push_back(row_buf);
    row_count = static_cast<int>(grid.size());

    for (int round = 0; round < FILL_ROUNDS; ++round) {
        fill_rows();
        fill_columns();
    }

    for (const std::string& row : grid) std::cout << row << "\n";
    return 0;
}
