// step_levels_a: the fewest moves that end exactly on the target position,
// by a forward dynamic programme over positions 0 .. n - 1. Only the 1001
// positions that one step can span are kept, in a rolling window of rows
// indexed by position mod 1001, one column per level.
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <vector>

const int WINDOW_ROWS = 1001;
const int MAX_LEVELS = 101;
const int MAX_STEP = WINDOW_ROWS - 1;
const int UNREACHABLE = 1000000000;

int fewest_moves[WINDOW_ROWS][MAX_LEVELS];

// Input beyond the window (a step length outside 1 .. 1000, which could land
// on a row still in use) and a negative target are answered with -1, as are
// more than 101 levels.
bool fits_window(const std::vector<int>& steps, int target) {
    if (target < 0) return false;
    for (int step : steps) {
        if (step < 1 || step > MAX_STEP) return false;
    }
    return true;
}

void relax(int& cell, int moves) { cell = std::min(cell, moves); }

int solve(const std::vector<int>& steps, int level_count, int target) {
    for (auto& row : fewest_moves) std::fill(std::begin(row), std::end(row), UNREACHABLE);
    fewest_moves[0][0] = 0;
    for (int i = 0; i < target; ++i) {
        const int r = i % WINDOW_ROWS;
        int* here = fewest_moves[r];
        for (int j = 0; j < level_count; ++j) relax(here[0], here[j] + 1);
        for (int j = 0; j < level_count; ++j) {
            // (i + steps[j]) mod 1001, without forming i + steps[j].
            const int landing = (r + steps[j]) % WINDOW_ROWS;
            relax(fewest_moves[landing][std::min(j + 1, level_count - 1)], here[j] + 1);
        }
        std::fill(here, here + MAX_LEVELS, UNREACHABLE);
    }
    if (level_count <= 0) return -1;
    const int* goal = fewest_moves[target % WINDOW_ROWS];
    int best = UNREACHABLE;
    for (int j = 0; j < level_count; ++j) best = std::min(best, goal[j]);
    return best == UNREACHABLE ? -1 : best;
}

int main() {
    int level_count = 0, target = 0;
    scanf("%d%d", &level_count, &target);
    if (level_count < 0) return 1;
    if (level_count > MAX_LEVELS) {
        std::cout << -1 << std::endl;
        return 0;
    }
    std::vector<int> steps(level_count);
    for (int j = 0; j < level_count; ++j) scanf("%d", &steps[j]);
    const int answer = fits_window(steps, target) ? solve(steps, level_count, target) : -1;
    std::cout << answer << std::endl;
    return 0;
}
