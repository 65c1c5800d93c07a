// Numbers beyond the 32-bit range, as the README describes them: the programs
// that read with scanf keep the low 32 bits (of the nearest 64-bit limit
// beyond that range), the stream readers take the nearest limit of the type
// and then read nothing more. The same text shows both sides where one
// problem has programs of each kind.
#include <gtest/gtest.h>

#include <vector>

#include "harness/process.h"

using harness::expect_case;
using harness::io_case;
using harness::lines;

namespace {

TEST(NumberReading, ScanfKeepsTheLow32Bits) {
    const std::vector<io_case> cases = {
        {"capped_ceiling_sum_d", {}, "1 1 900000000000000000\n", "1239023616\n"},
        {"capped_ceiling_sum_c", {}, "1 1 4294967297\n", "1\n"},
        {"capped_ceiling_sum_d", {}, "1 1 99999999999999999999\n", "-1\n"},
        {"capped_ceiling_sum_d", {}, "1 1 -99999999999999999999\n", "0\n"},
        {"hop_climb_c", {}, lines({"1", "0", "2", "1 4294967297", "4294967297 0"}), "1\n1\n"},
        {"prefix_pairing_c", {}, lines({"4294967297", "a", "ab"}), "1 2\n"},
        {"rotation_break_b", {}, "2 1 4294967298\n", "NO\n"},
        {"rotation_break_c", {}, "2 1 4294967298\n", "NO\n"},
        // The arguments are the seed too, so only the vertex count is shared
        // with "3 1 1 1".
        {"vorlith", {"4294967299", "1", "1", "1"}, "", lines({"3", "2 1", "3 2", "1", "3 2", "1", "1 1"})},
    };
    for (const io_case& c : cases) expect_case(c);
}

TEST(NumberReading, StreamsTakeTheLimitAndReadNoFurther) {
    const std::vector<io_case> cases = {
        {"capped_ceiling_sum_a", {}, "1 1 99999999999999999999\n", "9223372036854775807\n"},
        // The later numbers are never read: each repeats the limit.
        {"capped_ceiling_sum_a", {}, "3 1 99999999999999999999 1 1\n", "9223372036854775803\n"},
        // n is the int limit and k is never read: k = 0.
        {"capped_ceiling_sum_a", {}, "4294967297 1 5\n", "", 1},
        {"hop_climb_e", {}, lines({"1", "0", "2", "1 4294967297", "1 0"}), ""},
        {"prefix_pairing_d", {}, lines({"4294967297", "a", "ab"}), "", 1},
        {"rotation_break_a", {}, "2 1 4294967298\n", lines({"YES", "2"})},
        {"value_derangements_c", {}, "99999999999999999999\n", "0\n"},
        // The first value is the int limit, the second is never read (0): both
        // are dropped and every order counts.
        {"value_derangements_c", {}, "2 2147483648 1\n", "2\n"},
    };
    for (const io_case& c : cases) expect_case(c);
}

}  // namespace
