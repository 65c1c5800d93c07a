// value_derangements_a to _d: the known counts every program prints, the
// places where the backtracking counter and the modular counters part, and
// what each does with counts and values beyond its tables. (Counting 13 or
// more distinct values takes value_derangements_a billions of steps; the
// benchmark runs those.)
#include <gtest/gtest.h>

#include "harness/process.h"

using harness::expect_case;
using harness::io_case;
using harness::lines;

namespace {

const std::vector<std::string> ALL = {"value_derangements_a", "value_derangements_b", "value_derangements_c",
                                      "value_derangements_d"};
const std::vector<std::string> MODULAR = {"value_derangements_b", "value_derangements_c", "value_derangements_d"};

// n and the values 1..n on one line.
std::string distinct_values(int n) {
    std::string text = std::to_string(n) + "\n";
    for (int v = 1; v <= n; v++) text += std::to_string(v) + (v < n ? " " : "\n");
    return text;
}

struct count_case {
    std::string input;
    std::string count;
};

void expect_counts(const std::vector<std::string>& programs, const std::vector<count_case>& cases) {
    for (const std::string& program : programs)
        for (const count_case& c : cases) expect_case({program, {}, c.input, c.count + "\n"});
}

TEST(ValueDerangements, KnownCountsInEveryProgram) {
    expect_counts(ALL, {
                           {"0\n", "1"},
                           {"1\n1\n", "0"},
                           {"2\n1 2\n", "1"},
                           {"3\n1 2 3\n", "2"},
                           {"3\n1 1 2\n", "0"},
                           {"3\n3 3 3\n", "0"},
                           {"4\n1 1 2 2\n", "4"},
                           {"4\n1 2 2 3\n", "4"},
                           {"5\n1 2 3 4 5\n", "44"},
                           {"5\n2 2 1 3 3\n", "16"},
                           {"6\n1 1 1 2 2 2\n", "36"},
                           {"6\n1 2 3 1 2 3\n", "80"},
                           {distinct_values(12), "176214841"},
                           {"-1\n", "0"},
                           {"-7\n1 2 3\n", "0"},
                           // Any white space separates the numbers, and nothing after the n-th value is read.
                           {"3 \t1\n\n2\r\n 3 junk 1 1\n", "2"},
                       });
}

TEST(ValueDerangements, ModularCountersReduceModuloThePrime) {
    expect_counts(MODULAR, {
                               {distinct_values(13), "290792918"},
                               {distinct_values(14), "71100825"},
                               {distinct_values(20), "927799753"},
                           });
}

TEST(ValueDerangements, BacktrackingComparesRawValues) {
    expect_counts({"value_derangements_a"}, {
                                                {"1\n5\n", "0"},
                                                {"2\n3 3\n", "0"},
                                                {"4\n7 7 9 9\n", "4"},
                                                {"3\n-4 -4 2000000000\n", "0"},
                                                {"2\n-2147483648 2147483647\n", "1"},
                                            });
}

TEST(ValueDerangements, ModularCountersGiveValuesOutsideTheRangeNoClass) {
    // Values outside 1..n never form a bad pair, whether they fall inside the class table
    // (0..3006 in b and d, 1..5001 in c) or outside it.
    expect_counts(MODULAR, {
                               {"1\n5\n", "1"},
                               {"2\n3 3\n", "2"},
                               {"3\n0 0 1\n", "4"},
                               {"3\n3006 3006 3006\n", "6"},
                               {"3\n5001 5001 2\n", "4"},
                               {"4\n-1 3007 5002 -2147483648\n", "24"},
                               {"3\n2147483647 2147483647 1\n", "4"},
                           });
}

TEST(ValueDerangements, CountsBeyondTheTablesPrintZero) {
    expect_case({"value_derangements_a", {}, "5007\n1 2 3\n", "0\n"});
    expect_case({"value_derangements_b", {}, "3007\n1 2 3\n", "0\n"});
    expect_case({"value_derangements_c", {}, "5001\n1 2 3\n", "0\n"});
    expect_case({"value_derangements_d", {}, "3007\n1 2 3\n", "0\n"});
    expect_counts(ALL, {{"2147483647\n", "0"}});
    // c holds n in 64 bits: a count below the 32-bit range is negative, above it beyond the table.
    expect_counts({"value_derangements_c"}, {{"-3000000000\n1\n", "0"}, {"4294967297\n1\n", "0"}});
}

TEST(ValueDerangements, MissingInput) {
    // No count reads as 0 items; a missing value reads as 0, which a compares and b to d give no class.
    expect_counts(ALL, {{"", "1"}, {"x\n", "1"}});
    expect_counts({"value_derangements_a"}, {{"3\n1\n", "0"}, {"2\n", "0"}});
    expect_counts(MODULAR, {{"3\n1\n", "4"}, {"2\n", "2"}});
}

}  // namespace
