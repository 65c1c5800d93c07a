// star_hull_fill_b: prints a star grid with the stars' bounding rectangle
// filled and then peeled: a first-in first-out queue, seeded with the
// rectangle in row-major order, clears every non-star corner or tip cell it
// meets and queues the 3 x 3 block of each cleared cell again.
#include <algorithm>
#include <iostream>
#include <queue>
#include <utility>

const int MAX_DIM = 507;

int row_count, col_count;
char grid[MAX_DIM][MAX_DIM];
char input_grid[MAX_DIM][MAX_DIM];
int row_first_star[512];
int row_last_star[512];

bool in_grid(int r, int c) { return 0 <= r && r < row_count && 0 <= c && c < col_count; }

bool is_region(int r, int c) { return in_grid(r, c) && grid[r][c] == '*'; }

// A corner cell (one block of two orthogonal neighbours and the diagonal
// between them, and no other orthogonal neighbour) or a tip cell (a single
// region cell among its eight neighbours).
bool is_removable(int r, int c) {
    int eight_count = 0;
    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc)
            if ((dr != 0 || dc != 0) && is_region(r + dr, c + dc)) ++eight_count;
    const int four_count = is_region(r - 1, c) + is_region(r + 1, c) + is_region(r, c - 1) + is_region(r, c + 1);
    int block_count = 0;
    for (int dr = -1; dr <= 1; dr += 2)
        for (int dc = -1; dc <= 1; dc += 2)
            if (is_region(r + dr, c + dc) && is_region(r + dr, c) && is_region(r, c + dc)) ++block_count;
    return (block_count == 1 && four_count == 2) || eight_count == 1;
}

bool can_clear(int r, int c) {
    if (grid[r][c] == '.' || input_grid[r][c] == '*') return false;
    return is_removable(r, c);
}

int main() {
    std::cin >> row_count >> col_count;
    if (row_count <= 0) return 0;
    // A grid larger than the tables is cut to them.
    row_count = std::min(row_count, MAX_DIM);
    col_count = std::min(col_count, MAX_DIM);

    int first_star_row = -1, last_star_row = -1, min_star_col = col_count, max_star_col = 0;
    for (int i = 0; i < row_count; ++i) {
        row_first_star[i] = row_last_star[i] = -1;
        for (int k = 0; k < col_count; ++k) {
            char cell = '.';  // a cell missing at the end of the input stays empty
            std::cin >> cell;
            grid[i][k] = input_grid[i][k] = cell;
            if (grid[i][k] != '*') continue;
            if (row_first_star[i] == -1) row_first_star[i] = k;
            row_last_star[i] = k;
            if (first_star_row == -1) first_star_row = i;
            last_star_row = i;
        }
        if (row_first_star[i] != -1) {
            min_star_col = std::min(min_star_col, row_first_star[i]);
            max_star_col = std::max(max_star_col, row_last_star[i]);
        }
    }

    if (first_star_row == -1) {
        for (int i = 0; i < row_count; ++i) {
            for (int k = 0; k < col_count; ++k) std::cout << '.';
            std::cout << "\n";
        }
        return 0;
    }

    std::queue<std::pair<int, int>> peel_queue;
    for (int r = first_star_row; r <= last_star_row; ++r)
        for (int c = min_star_col; c <= max_star_col; ++c) {
            grid[r][c] = '*';
            peel_queue.push(std::make_pair(r, c));
        }
    while (!peel_queue.empty()) {
        const int r = peel_queue.front().first, c = peel_queue.front().second;
        peel_queue.pop();
        if (!can_clear(r, c)) continue;
        grid[r][c] = '.';
        for (int br = r - 1; br <= r + 1; ++br)
            for (int bc = c - 1; bc <= c + 1; ++bc)
                if (in_grid(br, bc)) peel_queue.push(std::make_pair(br, bc));
    }

    for (int i = 0; i < row_count; ++i) {
        for (int k = 0; k < col_count; ++k) std::cout << grid[i][k];
        std::cout << "\n";
    }
    return 0;
}
