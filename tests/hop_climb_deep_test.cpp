// hop_climb_a..e on the deepest trees their capacities allow, run with the
// 8 MiB stack limit of a plain shell: every walk recurses once per level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/process.h"
#include "hop_climb/hop_climb_tools.h"

using harness::lines;
using hop_climb_tools::answers_of;
using hop_climb_tools::path_test;

namespace {

const int FULL = 1000005;
const int TIMEOUT_MS = 300000;

TEST(HopClimbDeep, PathOfFullCapacity) {
    const std::string climbs = path_test(FULL, {{FULL, 0}, {FULL, 5}, {FULL, FULL - 1}, {1, 0}, {500000, 7}});
    const std::string expected = lines({std::to_string(FULL), std::to_string(FULL - 5), "1", "1", "499993"});
    for (const char* program : {"hop_climb_b", "hop_climb_c", "hop_climb_d"})
        EXPECT_EQ(answers_of(program, climbs, TIMEOUT_MS), expected) << program;
    // The stopped search traces every step, so it gets short searches only.
    EXPECT_EQ(answers_of("hop_climb_a", path_test(FULL, {{FULL, 0}, {FULL, 5}, {1, 0}}), TIMEOUT_MS),
              lines({std::to_string(FULL), std::to_string(FULL - 5), "1"}));
}

TEST(HopClimbDeep, PathOfHopClimbECapacity) {
    const int n = 200000;
    EXPECT_EQ(answers_of("hop_climb_e", path_test(n, {{n, 0}, {n, 5}, {n, n - 1}, {n, 1 << 20}}), TIMEOUT_MS),
              lines({std::to_string(n), std::to_string(n - 5), "1", std::to_string(n)}));
}

TEST(HopClimbDeep, FullSizeVorlithTest) {
    const std::string test = harness::output_of("vorlith", {"1000005", "1000004", "30", "3"});
    const std::string c = answers_of("hop_climb_c", test, TIMEOUT_MS);
    EXPECT_EQ(hop_climb_tools::numbers_of(c).size(), 30u);
    EXPECT_EQ(answers_of("hop_climb_d", test, TIMEOUT_MS), c);
}

}  // namespace
