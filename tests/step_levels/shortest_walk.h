// Test tooling for the step-levels programs: the input text of an instance
// and a brute-force answer, a breadth-first search over every (position,
// level) state with the plain step and reset moves.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace step_levels_test {

inline std::string step_input(int target, const std::vector<int>& steps) {
    std::string text = std::to_string(steps.size()) + " " + std::to_string(target) + "\n";
    for (std::size_t j = 0; j < steps.size(); ++j) text += (j ? " " : "") + std::to_string(steps[j]);
    return text + "\n";
}

// Fewest moves from (position 0, level 0) to any state on position target,
// or -1; valid input only (at least one level, steps >= 1, target >= 0).
inline int shortest_walk(int target, const std::vector<int>& steps) {
    const int levels = static_cast<int>(steps.size());
    std::vector<int> moves(static_cast<std::size_t>(target + 1) * levels, -1);
    auto at = [&](int position, int level) -> int& {
        return moves[static_cast<std::size_t>(position) * levels + level];
    };
    std::deque<std::pair<int, int>> queue{{0, 0}};
    at(0, 0) = 0;
    while (!queue.empty()) {
        const auto [position, level] = queue.front();
        queue.pop_front();
        const int here = at(position, level);
        if (position == target) return here;
        std::vector<std::pair<int, int>> next{{position, 0}};
        if (position + steps[level] <= target)
            next.push_back({position + steps[level], level + 1 < levels ? level + 1 : level});
        for (const auto& [p, l] : next) {
            if (at(p, l) >= 0) continue;
            at(p, l) = here + 1;
            queue.push_back({p, l});
        }
    }
    return -1;
}

}  // namespace step_levels_test
