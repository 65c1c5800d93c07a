// step_levels_a .. step_levels_d: one table of edge inputs with each
// program's own answer where they part, the stops on a negative level count
// and on a walk too deep for the stack, and agreement of all four with a
// brute-force search on random valid instances.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "harness/process.h"
#include "step_levels/shortest_walk.h"

using harness::run_program;
using harness::run_result;
using step_levels_test::shortest_walk;
using step_levels_test::step_input;

namespace {

const char* const PROGRAMS[] = {"step_levels_a", "step_levels_b", "step_levels_c", "step_levels_d"};

// Sanitizer builds and a busy machine make the large cases slow.
const harness::run_options SLOW{180000};

// What a program must print for one input: its one answer line, STOP for no
// output and exit status 1, or SKIP where the run would only take long (every
// run of b off its one-level path refills its 400 MB table, so b skips rows
// that add nothing to its other cases).
const char* const STOP = "stop";
const char* const SKIP = nullptr;

struct edge_row {
    std::string input;
    const char* answers[4];  // a, b, c, d
};

std::string repeated(int count, const std::string& item) {
    std::string text;
    for (int i = 0; i < count; ++i) text += item + " ";
    return text;
}

class StepLevelsEdges : public testing::TestWithParam<int> {};

// One program per test, so that the four run in parallel.
TEST_P(StepLevelsEdges, GiveTheProgramsOwnAnswer) {
    const int p = GetParam();
    const std::vector<edge_row> rows = {
        {"3 7\n1 5 2\n", {"4", "4", "4", "4"}},
        {"2 3\n1 5\n", {"5", "5", "5", "5"}},             // step, reset, step, reset, step
        {"2 4\n3 1\n", {"2", SKIP, "2", "2"}},            // the last level keeps its level
        {"2 5\n3 1\n", {"3", "3", "3", "3"}},
        {"2 1\n2 3\n", {"-1", SKIP, "-1", "-1"}},         // every step passes the target
        {"1 8\n2\n", {"4", "4", "4", "4"}},
        {"1 7\n2\n", {"-1", "-1", "-1", "-1"}},
        {"1 2000\n1000\n", {"2", "2", "2", "2"}},         // the longest step of a's window
        {"1 100000\n1\n", {"100000", "100000", "100000", "100000"}},
        {"2 1000000\n1 1\n", {"1000000", "1000000", SKIP, "1000000"}},  // d a million calls deep
        // n = 0: c never tests its start state.
        {"1 0\n5\n", {"0", "0", "-1", "0"}},
        {"3 0\n1 2 3\n", {"0", "0", "-1", "0"}},
        // k = 0: only d answers 0, and only for n = 0.
        {"0 0\n", {"-1", "-1", "-1", "0"}},
        {"0 9\n", {"-1", SKIP, "-1", "-1"}},
        {"-1 3\n", {STOP, STOP, STOP, STOP}},
        {"-5 7\n1 2 3\n", {STOP, STOP, STOP, STOP}},
        // Beyond a program's capacity or outside the input format: -1.
        {"2 1001\n1001 1\n", {"-1", "1", "1", "1"}},      // a step too long for a's window
        {"101 150\n" + repeated(101, "1") + "\n", {"150", "-1", "-1", "150"}},
        {"102 150\n" + repeated(102, "1") + "\n", {"-1", "-1", "-1", "150"}},
        {"150 200\n" + repeated(150, "1") + "\n", {"-1", "-1", "-1", "200"}},
        {"2 1000002\n1000000 2\n", {"-1", "-1", "2", "2"}},  // beyond b's table
        {"1 2000000000\n2\n", {SKIP, "1000000000", SKIP, "1000000000"}},
        {"2 -3\n1 1\n", {"-1", "-1", "-1", "-1"}},
        {"1 -4\n2\n", {"-1", "-1", "-1", "-1"}},
        {"1 5\n0\n", {"-1", "-1", "-1", "-1"}},
        {"2 5\n0 1\n", {"-1", "-1", "-1", "-1"}},
        {"2 5\n-1 3\n", {"-1", "-1", "-1", "-1"}},
        {"2 6\n3 -2\n", {"-1", "-1", "-1", "-1"}},
    };
    for (const edge_row& row : rows) {
        if (row.answers[p] == SKIP) continue;
        const bool stop = row.answers[p] == STOP;
        harness::expect_case({PROGRAMS[p], {}, row.input, stop ? "" : std::string(row.answers[p]) + "\n",
                              stop ? 1 : 0},
                             SLOW);
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, StepLevelsEdges, testing::Range(0, 4),
                         [](const testing::TestParamInfo<int>& info) { return std::string(PROGRAMS[info.param]); });

// A walk of more moves than d's recursion may hold: d stops with status 1
// and writes nothing. (A sanitizer build may note the large stack on
// standard error.)
TEST(StepLevels, DStopsOnAWalkTooDeepForItsStack) {
    const run_result r = run_program("step_levels_d", {}, "2 2100000000\n1 1\n", SLOW);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.signal, 0);
    EXPECT_FALSE(r.timed_out);
}

std::vector<int> random_steps(std::mt19937& rng, int levels) {
    // All small, all large, or large with a few small ones mixed in.
    const int pattern = std::uniform_int_distribution<int>(0, 3)(rng);
    const int small_max = std::uniform_int_distribution<int>(2, 40)(rng);
    std::uniform_int_distribution<int> small(1, small_max), large(300, 1000), any(1, 1000);
    std::vector<int> steps(levels);
    for (int& step : steps) {
        if (pattern == 0) step = small(rng);
        if (pattern == 1) step = large(rng);
        if (pattern == 2) step = rng() % 4 == 0 ? small(rng) : large(rng);
        if (pattern == 3) step = any(rng);
    }
    return steps;
}

int random_levels(std::mt19937& rng, int most) {
    // One level now and then: b and d answer it by their closed form.
    if (rng() % 8 == 0) return 1;
    return std::uniform_int_distribution<int>(2, std::max(2, most))(rng);
}

class StepLevelsAgreement : public testing::TestWithParam<int> {};

// Every program prints the same line; for small targets it is the
// brute-force answer. Four shards, each with its own seed, run in parallel.
TEST_P(StepLevelsAgreement, AllProgramsMatchTheShortestWalk) {
    std::mt19937 rng(20261215 + GetParam());
    for (int round = 0; round < 5; ++round) {
        const bool small = round < 4;
        const int target = small ? std::uniform_int_distribution<int>(1, 3000)(rng)
                                 : std::uniform_int_distribution<int>(10000, 100000)(rng);
        // Keep the reached states of c and d (up to k * (n + 1)) modest.
        const int levels = random_levels(rng, std::min(100, 400000 / target));
        const std::vector<int> steps = random_steps(rng, levels);
        const std::string input = step_input(target, steps);
        const std::string expected = small ? std::to_string(shortest_walk(target, steps)) + "\n"
                                           : harness::output_of("step_levels_a", {}, input);
        for (const char* program : PROGRAMS)
            harness::expect_case({program, {}, input, expected}, SLOW);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, StepLevelsAgreement, testing::Range(0, 4));

}  // namespace
