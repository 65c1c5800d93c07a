// step_levels_b: the fewest moves that end exactly on the target. One level
// is a closed form; otherwise a dynamic programme over the remaining distance,
// from the target down to 0, on a static table of every distance and level,
// with a reset always taken together with the level-0 step that follows it.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <vector>

const int MAX_TARGET = 1000000;
const int MAX_LEVELS = 100;
const int UNREACHABLE = 2147483647;

int fewest_moves[MAX_TARGET + 1][MAX_LEVELS];

// Step lengths below 1 are outside the input format; they are answered with
// -1, as are a negative target and, on the table path, more than 100 levels
// or a target above MAX_TARGET.
bool steps_valid(const std::vector<int>& steps) {
    return std::all_of(steps.begin(), steps.end(), [](int step) { return step >= 1; });
}

int one_level(int step, int target) {
    if (step < 1 || target < 0) return -1;
    return target % step == 0 ? target / step : -1;
}

void relax(int& cell, int moves) { cell = std::min(cell, moves); }

int table_moves(const std::vector<int>& steps, int level_count, int target) {
    for (auto& row : fewest_moves) std::fill(std::begin(row), std::end(row), UNREACHABLE);
    fewest_moves[target][0] = 0;
    for (int t = target; t >= 1; --t) {
        for (int j = 0; j < level_count; ++j) {
            const int v = fewest_moves[t][j];
            if (v == UNREACHABLE) continue;
            if (t >= steps[j]) relax(fewest_moves[t - steps[j]][std::min(j + 1, level_count - 1)], v + 1);
            // The restart move: a reset, then the step of level 0.
            if (t >= steps[0]) relax(fewest_moves[t - steps[0]][1], v + 2);
        }
    }
    if (level_count <= 0) return -1;
    int best = UNREACHABLE;
    for (int j = 0; j < level_count; ++j) best = std::min(best, fewest_moves[0][j]);
    return best == UNREACHABLE ? -1 : best;
}

int main() {
    int level_count = 0, target = 0;
    scanf("%d%d", &level_count, &target);
    if (level_count < 0) return 1;
    if (level_count > MAX_LEVELS) {
        printf("%d\n", -1);
        return 0;
    }
    std::vector<int> steps(level_count);
    for (int j = 0; j < level_count; ++j) scanf("%d", &steps[j]);
    int answer = -1;
    if (level_count == 1)
        answer = one_level(steps[0], target);
    else if (target >= 0 && target <= MAX_TARGET && steps_valid(steps))
        answer = table_moves(steps, level_count, target);
    printf("%d\n", answer);
    return 0;
}
