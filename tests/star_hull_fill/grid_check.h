// Test tooling for the star-hull-fill programs: grids as row strings, their
// input text, random grids, and the properties every region must have.
#pragma once

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace star_grid {

typedef std::vector<std::string> rows;

inline int width(const rows& g) { return g.empty() ? 0 : static_cast<int>(g[0].size()); }

// The input text of a grid: "n m", then one row to a line.
inline std::string input_of(const rows& g) {
    std::string text = std::to_string(g.size()) + " " + std::to_string(width(g)) + "\n";
    for (const std::string& row : g) text += row + "\n";
    return text;
}

// The lines of an output text, each without its "\n".
inline rows rows_of(const std::string& out) {
    rows g;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) g.push_back(line);
    return g;
}

// An n x m grid whose cells are stars with probability `density`.
inline rows random_grid(std::mt19937& rng, int n, int m, double density) {
    std::bernoulli_distribution star(density);
    rows g(n, std::string(m, '.'));
    for (std::string& row : g)
        for (char& cell : row)
            if (star(rng)) cell = '*';
    return g;
}

// Bounding rectangle of the stars; empty when there is none.
struct rectangle {
    int top = 0, bottom = -1, left = 0, right = -1;
    bool empty() const { return bottom < top; }
    bool holds(int r, int c) const { return top <= r && r <= bottom && left <= c && c <= right; }
};

inline rectangle bounds_of(const rows& g) {
    rectangle box;
    bool any = false;
    for (int r = 0; r < static_cast<int>(g.size()); ++r)
        for (int c = 0; c < width(g); ++c) {
            if (g[r][c] != '*') continue;
            if (!any) box = {r, r, c, c};
            any = true;
            box.top = std::min(box.top, r);
            box.bottom = std::max(box.bottom, r);
            box.left = std::min(box.left, c);
            box.right = std::max(box.right, c);
        }
    return box;
}

inline bool star_columns_at_least_two(const rows& g) {
    const rectangle box = bounds_of(g);
    return !box.empty() && box.left < box.right;
}

// Every star of `input` is "*" in `region`.
inline bool keeps_stars(const rows& input, const rows& region) {
    for (size_t r = 0; r < input.size(); ++r)
        for (size_t c = 0; c < input[r].size(); ++c)
            if (input[r][c] == '*' && region[r][c] != '*') return false;
    return true;
}

// Every "*" of `region` lies in the stars' bounding rectangle of `input`.
inline bool inside_bounds(const rows& input, const rows& region) {
    const rectangle box = bounds_of(input);
    for (int r = 0; r < static_cast<int>(region.size()); ++r)
        for (int c = 0; c < width(region); ++c)
            if (region[r][c] == '*' && !box.holds(r, c)) return false;
    return true;
}

inline bool is_empty(const rows& region) {
    for (const std::string& row : region)
        if (row.find('*') != std::string::npos) return false;
    return true;
}

inline rows transposed(const rows& g) {
    rows t(width(g), std::string(g.size(), '.'));
    for (size_t r = 0; r < g.size(); ++r)
        for (size_t c = 0; c < g[r].size(); ++c) t[c][r] = g[r][c];
    return t;
}

// No row has a cell outside the region between two cells of it.
inline bool rows_without_gaps(const rows& region) {
    for (const std::string& row : region) {
        const size_t first = row.find('*');
        if (first != std::string::npos && row.find('.', first) < row.rfind('*')) return false;
    }
    return true;
}

inline bool columns_without_gaps(const rows& region) { return rows_without_gaps(transposed(region)); }

// One row span fill of every row, then one column span fill of every column.
inline void fill_pass(rows& g) {
    for (std::string& row : g) {
        const size_t first = row.find('*');
        if (first == std::string::npos) continue;
        const size_t last = row.rfind('*');
        for (size_t c = first; c <= last; ++c) row[c] = '*';
    }
    const int n = static_cast<int>(g.size());
    for (int c = 0; c < width(g); ++c) {
        int first = -1, last = -1;
        for (int r = 0; r < n; ++r) {
            if (g[r][c] != '*') continue;
            if (first == -1) first = r;
            last = r;
        }
        if (first == -1) continue;
        for (int r = first; r <= last; ++r) g[r][c] = '*';
    }
}

inline rows after_passes(rows g, int passes) {
    for (int i = 0; i < passes; ++i) fill_pass(g);
    return g;
}

// Whether some non-star cell of the region is a corner cell (two orthogonal
// region neighbours, one vertical and one horizontal, with the diagonal
// between them in the region too) or a tip cell (one region cell among its
// eight neighbours): the cells that peeling removes.
inline bool has_peelable_cell(const rows& input, const rows& region) {
    const int n = static_cast<int>(region.size()), m = width(region);
    auto on = [&](int r, int c) { return 0 <= r && r < n && 0 <= c && c < m && region[r][c] == '*'; };
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < m; ++c) {
            if (!on(r, c) || input[r][c] == '*') continue;
            int eight = 0;
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) eight += (dr != 0 || dc != 0) && on(r + dr, c + dc);
            const bool up = on(r - 1, c), down = on(r + 1, c), left = on(r, c - 1), right = on(r, c + 1);
            const bool corner = up + down + left + right == 2 &&
                                ((up && left && on(r - 1, c - 1)) || (up && right && on(r - 1, c + 1)) ||
                                 (down && left && on(r + 1, c - 1)) || (down && right && on(r + 1, c + 1)));
            if (corner || eight == 1) return true;
        }
    return false;
}

}  // namespace star_grid
