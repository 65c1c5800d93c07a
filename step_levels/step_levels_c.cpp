// step_levels_c: the fewest moves that end exactly on the target, by a
// breadth-first search over (level, position) states with one hash map per
// level of the reached positions. Only a step move is tested against the
// target, so the start state never counts as a goal.
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <new>
#include <queue>
#include <unordered_map>
#include <utility>
#include <vector>

const int MAX_LEVELS = 100;

std::unordered_map<int, int> fewest_moves[MAX_LEVELS];

// The moves of the first walk that reaches the target, or -1. Step lengths
// below 1 are outside the input format and are answered with -1.
int search(const std::vector<int>& steps, int level_count, int target) {
    if (std::any_of(steps.begin(), steps.end(), [](int step) { return step < 1; })) return -1;
    std::queue<std::pair<int, int>> state_queue;
    fewest_moves[0][0] = 0;
    state_queue.push({0, 0});
    while (!state_queue.empty()) {
        const int c = state_queue.front().first, p = state_queue.front().second;
        state_queue.pop();
        const int d = fewest_moves[c][p];
        // Every recorded position is 0 or at most the target, so target - p
        // cannot overflow.
        if (c < level_count && steps[c] <= target - p) {
            const int np = p + steps[c];
            const int nl = c == level_count - 1 ? c : c + 1;
            if (fewest_moves[nl].emplace(np, d + 1).second) {
                if (np == target) return d + 1;
                state_queue.push({nl, np});
            }
        }
        if (fewest_moves[0].emplace(p, d + 1).second) state_queue.push({0, p});
    }
    return -1;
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
    try {
        const int answer = search(steps, level_count, target);
        std::cout << answer << std::endl;
    } catch (const std::bad_alloc&) {
        // Out of memory for the reached states: nothing is written.
        return 1;
    }
    return 0;
}
