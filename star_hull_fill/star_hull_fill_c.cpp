// star_hull_fill_c: prints a star grid with the stars' bounding rectangle
// filled and then peeled from its four corners: a non-star corner cell is
// cleared and the walk recurses into the two region neighbours that made it
// a corner, once per cleared cell.
#include <algorithm>
#include <cstdio>
#include <iostream>

const int MAX_DIM = 505;
const int ROW_BUF_SIZE = 512;
const int INF = 1000000007;
const int DELTA_ROW[4] = {1, 0, -1, 0};  // down, right, up, left
const int DELTA_COL[4] = {0, 1, 0, -1};

int row_count, col_count;
int grid[MAX_DIM][MAX_DIM];
int is_star[MAX_DIM][MAX_DIM];
char row_buf[ROW_BUF_SIZE];
int first_star_row = INF, last_star_row = -INF, min_star_col = INF, max_star_col = -INF;

bool in_grid(int r, int c) { return 0 <= r && r < row_count && 0 <= c && c < col_count; }

// Clears (r, c) when it is a non-star corner cell, then walks on into the
// neighbour of the lower direction and then into that of the higher one, as
// found before either call ran.
void peel_corner(int r, int c) {
    if (is_star[r][c] == 1 || grid[r][c] == 0) return;
    int directions[4];
    int direction_count = 0;
    for (int d = 0; d < 4; ++d) {
        const int nr = r + DELTA_ROW[d], nc = c + DELTA_COL[d];
        if (in_grid(nr, nc) && grid[nr][nc] == 1) directions[direction_count++] = d;
    }
    if (direction_count != 2) return;
    const int d0 = directions[0], d1 = directions[1];
    if ((d1 - d0) % 2 == 0) return;
    if (grid[r + DELTA_ROW[d0] + DELTA_ROW[d1]][c + DELTA_COL[d0] + DELTA_COL[d1]] != 1) return;
    grid[r][c] = 0;
    peel_corner(r + DELTA_ROW[d0], c + DELTA_COL[d0]);
    peel_corner(r + DELTA_ROW[d1], c + DELTA_COL[d1]);
}

int main() {
    scanf("%d%d", &row_count, &col_count);
    // A grid larger than the tables is cut to them.
    row_count = std::min(row_count, MAX_DIM);
    col_count = std::min(col_count, MAX_DIM);

    for (int i = 0; i < row_count; ++i) {
        if (scanf("%511s", row_buf) != 1) row_buf[0] = '\0';
        for (int j = 0; j < col_count && row_buf[j] != '\0'; ++j) {
            if (row_buf[j] != '*') continue;
            is_star[i][j] = 1;
            first_star_row = std::min(first_star_row, i);
            last_star_row = std::max(last_star_row, i);
            min_star_col = std::min(min_star_col, j);
            max_star_col = std::max(max_star_col, j);
        }
    }

    if (first_star_row != INF) {
        for (int r = first_star_row; r <= last_star_row; ++r)
            for (int c = min_star_col; c <= max_star_col; ++c) grid[r][c] = 1;
        peel_corner(first_star_row, min_star_col);
        peel_corner(last_star_row, min_star_col);
        peel_corner(first_star_row, max_star_col);
        peel_corner(last_star_row, max_star_col);
    }

    for (int i = 0; i < row_count; ++i) {
        for (int j = 0; j < col_count; ++j) std::cout << (grid[i][j] == 1 ? "*" : ".");
        std::cout << "\n";
    }
    return 0;
}
