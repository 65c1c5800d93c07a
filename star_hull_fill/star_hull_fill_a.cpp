// star_hull_fill_a: prints a star grid with the stars' staircase region marked.
// A downward sweep over the stars in reading order and an upward sweep in
// reverse order each move a right and a left tracker to every star that
// extends its column, marking an L path; one row and one column span fill close it.
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <utility>
#include <vector>

const int MAX_DIM = 505;
const int ROW_BUF_SIZE = 512;
const int INF = 1000000007;

int grid[MAX_DIM][MAX_DIM];
char row_buf[ROW_BUF_SIZE];

typedef std::pair<int, int> cell;  // (row, column)

// Marks the cells of column `col` from row `from` to row `to`, both included.
void mark_column(int col, int from, int to) {
    for (int r = std::min(from, to); r <= std::max(from, to); ++r) grid[r][col] = 1;
}

// Marks the cells of row `row` from column `from` to column `to`, both included.
void mark_row(int row, int from, int to) {
    for (int c = std::min(from, to); c <= std::max(from, to); ++c) grid[row][c] = 1;
}

// The L path of a tracker move: down or up the tracker's column, then along the star's row.
void mark_path(const cell& tracker, const cell& star) {
    mark_column(tracker.second, tracker.first, star.first);
    mark_row(star.first, tracker.second, star.second);
}

// One staircase sweep over the stars in the order given.
void sweep(const std::vector<cell>& stars) {
    cell right(-1, -INF);
    cell left(-1, INF);
    for (const cell& star : stars) {
        if (star.second > right.second) {
            if (right.first != -1) mark_path(right, star);
            right = star;
        }
        if (star.second < left.second) {
            if (left.first != -1) mark_path(left, star);
            left = star;
        }
    }
}

// Span fill of every row, then of every column, of the n x m grid.
void fill_spans(int n, int m) {
    for (int i = 0; i < n; ++i) {
        int first = -1, last = -1;
        for (int j = 0; j < m; ++j) {
            if (grid[i][j] == 0) continue;
            if (first == -1) first = j;
            last = j;
        }
        if (first != -1) mark_row(i, first, last);
    }
    for (int j = 0; j < m; ++j) {
        int first = -1, last = -1;
        for (int i = 0; i < n; ++i) {
            if (grid[i][j] == 0) continue;
            if (first == -1) first = i;
            last = i;
        }
        if (first != -1) mark_column(j, first, last);
    }
}

int main() {
    int row_count = 0, col_count = 0;
    scanf("%d%d", &row_count, &col_count);
    // A grid larger than the table is cut to it.
    row_count = std::min(row_count, MAX_DIM);
    col_count = std::min(col_count, MAX_DIM);

    // Stars are collected in reading order: ascending by row, then by column.
    std::vector<cell> stars;
    for (int i = 0; i < row_count; ++i) {
        if (scanf("%511s", row_buf) != 1) row_buf[0] = '\0';
        for (int j = 0; j < col_count && row_buf[j] != '\0'; ++j)
            if (row_buf[j] == '*') stars.push_back(cell(i, j));
    }

    if (!stars.empty()) {
        sweep(stars);
        std::reverse(stars.begin(), stars.end());
        sweep(stars);
    }
    fill_spans(row_count, col_count);

    for (int i = 0; i < row_count; ++i) {
        for (int j = 0; j < col_count; ++j) std::cout << (grid[i][j] ? "*" : ".");
        std::cout << "\n";
    }
    return 0;
}
