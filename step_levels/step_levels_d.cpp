// step_levels_d: the fewest moves that end exactly on the target. One level
// is a closed form; otherwise min_moves recurses over (remaining distance,
// level), remembering every result in an ordered map, with a reset always
// taken together with the level-0 step that follows it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <utility>
#include <vector>

// Results at or above this mean unreachable; they are not clamped, so an
// unreachable state may carry it plus the steps taken below it.
const int UNREACHABLE = 1073741823;

// The recursion holds one frame per move of the walk it follows. This is
// twice the deepest walk to a target of 1000000 and fits the main stack; a
// deeper walk would exhaust the stack, so the program stops with status 1
// instead, having written nothing.
const int MAX_DEPTH = 2000000;

int level_count = 0, target = 0;
std::map<std::pair<int, int>, int> fewest_moves;
int call_depth = 0;

int min_moves(const std::vector<int>& steps, int remaining, int level) {
    if (remaining == 0) return 0;
    const auto found = fewest_moves.find({remaining, level});
    if (found != fewest_moves.end()) return found->second;
    if (++call_depth > MAX_DEPTH) std::exit(1);
    int result = UNREACHABLE;
    // With no levels there is no step length, and no move is taken.
    if (level_count > 0 && remaining >= steps[level]) {
        const int next = level == level_count - 1 ? level_count - 1 : level + 1;
        result = min_moves(steps, remaining - steps[level], next) + 1;
    }
    if (level_count > 0 && remaining >= steps[0])
        result = std::min(result, min_moves(steps, remaining - steps[0], 1) + 2);
    --call_depth;
    fewest_moves[{remaining, level}] = result;
    return result;
}

// Step lengths below 1 are outside the input format (a step of 0 would never
// end the recursion); they are answered with -1, as is a negative target.
bool steps_valid(const std::vector<int>& steps) {
    return std::all_of(steps.begin(), steps.end(), [](int step) { return step >= 1; });
}

int one_level(int step) {
    if (step < 1 || target < 0) return -1;
    return target % step == 0 ? target / step : -1;
}

int main() {
    scanf("%d%d", &level_count, &target);
    if (level_count < 0) return 1;
    try {
        std::vector<int> steps(level_count);
        for (int j = 0; j < level_count; ++j) scanf("%d", &steps[j]);
        int answer = -1;
        if (level_count == 1) {
            answer = one_level(steps[0]);
        } else if (steps_valid(steps)) {
            const int r = min_moves(steps, target, 0);
            answer = r >= UNREACHABLE ? -1 : r;
        }
        printf("%d\n", answer);
    } catch (const std::bad_alloc&) {
        // Out of memory for the step list or the remembered states: nothing
        // is written.
        return 1;
    }
    return 0;
}
