// Capped ceiling sums: every program's answers on known inputs (widths, wraps,
// k = 0 and negative k), a wide-arithmetic model of each closed-form width
// table checked on random extreme inputs, and the simulation against the
// closed forms where they must agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "harness/process.h"

using harness::expect_case;
using harness::io_case;
using harness::output_of;

namespace {

const std::vector<std::string> PROGRAMS = {"capped_ceiling_sum_a", "capped_ceiling_sum_b", "capped_ceiling_sum_c",
                                           "capped_ceiling_sum_d"};

// An answer cell: the printed number, SKIP (not run: outside the program's
// width, or too many rounds for a test) or STOPS (exit status 1, no output).
const char* const SKIP = nullptr;
const char* const STOPS = "stops";

struct capped_row {
    std::string input;
    std::vector<const char*> answers;  // a, b, c, d
};

void expect_rows(const std::vector<capped_row>& rows) {
    for (const capped_row& row : rows) {
        for (std::size_t p = 0; p < PROGRAMS.size(); ++p) {
            if (row.answers[p] == SKIP) continue;
            const std::string answer = row.answers[p];
            if (answer == std::string(STOPS))
                expect_case({PROGRAMS[p], {}, row.input, "", 1});
            else
                expect_case({PROGRAMS[p], {}, row.input, answer + "\n"});
        }
    }
}

TEST(CappedCeilingSum, KnownAnswers) {
    expect_rows({
        {"3 2\n5 10 1\n", {"6", "6", "6", "6"}},
        {"2 3\n0 5\n", {"-1", "1", "-1", "-1"}},  // first ceiling 0, cap -1; no round runs
        {"1 4\n9\n", {"3", "3", "3", "3"}},
        {"2 2\n5 -4\n", {"2", "3", "2", "2"}},  // c(-4) = -3 / 2 = -1
        {"2 5\n3 100\n", {"1", "1", "1", "1"}},
        {"2 5\n5 100\n", {"1", "1", "1", "1"}},  // first number equal to k: cap 0
        {"2 3\n7 7\n", {"5", "5", "5", "5"}},    // an equal later number adds first ceiling - 1
        {"3 1 1000000000\n1000000000\n1000000000", {"2999999998", SKIP, "2999999998", "-1294967298"}},
        {"0 2\n7\n", {"4", "1", "0", "0"}},  // n = 0: only a reads a number
        {"0 7\n", {"0", "1", "0", "0"}},     // ... and finds none
        {"-1 2\n3\n", {"2", STOPS, "0", "0"}},
        {"2 1\n5000000000 7\n", {"5000000007", SKIP, SKIP, SKIP}},
    });
}

TEST(CappedCeilingSum, WidthsWrapsAndDivisors) {
    expect_rows({
        // x + k - 1 leaves 32 bits: only a keeps it.
        {"1 2\n2147483647\n", {"1073741824", SKIP, "-1073741824", "-1073741824"}},
        {"3 1\n2147483647 2147483647 2147483647\n", {"6442450939", SKIP, "6442450939", "2147483643"}},
        // 64-bit wraps in a: the dividend, the total and the cap.
        {"1 2\n9223372036854775807\n", {"-4611686018427387904", SKIP, SKIP, SKIP}},
        {"3 1\n9223372036854775807 9223372036854775807 9223372036854775807\n",
         {"9223372036854775803", SKIP, SKIP, SKIP}},
        {"2 1\n-9223372036854775808 5\n", {"-9223372036854775803", SKIP, SKIP, SKIP}},
        // The quotient that traps (most negative over -1) wraps to itself.
        {"1 -1\n-9223372036854775806\n", {"-9223372036854775808", SKIP, SKIP, SKIP}},
        {"2 -1\n-2147483646 0\n", {"2147483650", "1", "-2147483646", "-2147483646"}},
        // Negative k follows the formula; the simulation refuses rounds it cannot end.
        {"2 -3\n7 -5\n", {"-3", STOPS, "-3", "-3"}},
        {"2 -5\n-7 3\n", {"2", "1", "2", "2"}},
        // k = 0: no ceiling is computed.
        {"2 0\n5 6\n", {STOPS, STOPS, STOPS, STOPS}},
        {"2 0\n0 6\n", {STOPS, "1", STOPS, STOPS}},
        {"0 0\n", {STOPS, "1", "0", "0"}},
        // The simulation's subtraction wraps: -2147483647 goes below the
        // 32-bit range in round 2 and counts again in round 3.
        {"2 1\n4 -2147483647\n", {"-2147483643", "5", "-2147483643", "-2147483643"}},
    });
}

// Models of the closed-form width tables: every step in 128 bits, reduced to
// the table's width where the table says the value has that width.
using wide = __int128;

wide reduce(wide v, int bits) {
    const wide modulus = static_cast<wide>(1) << bits;
    v %= modulus;
    if (v < 0) v += modulus;
    if (v >= modulus / 2) v -= modulus;
    return v;
}

wide model_total(const std::vector<long long>& x, int k, int value_bits, int total_bits) {
    auto ceiling = [&](long long v) { return reduce(reduce(v + static_cast<wide>(k) - 1, value_bits) / k, value_bits); };
    const wide first_ceiling = ceiling(x[0]);
    const wide cap = reduce(first_ceiling - 1, value_bits);
    wide total = first_ceiling;
    for (std::size_t i = 1; i < x.size(); ++i) total = reduce(total + std::min(ceiling(x[i]), cap), total_bits);
    return total;
}

std::string decimal(wide v) {
    const bool negative = v < 0;
    unsigned __int128 magnitude = negative ? -static_cast<unsigned __int128>(v) : static_cast<unsigned __int128>(v);
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    return (negative ? "-" : "") + digits;
}

std::string render(int k, const std::vector<long long>& x) {
    std::ostringstream text;
    text << x.size() << " " << k << "\n";
    for (long long v : x) text << v << " ";
    text << "\n";
    return text.str();
}

TEST(CappedCeilingSum, ClosedFormsFollowTheirWidthsOnRandomInputs) {
    std::mt19937 random(20261215);
    auto pick = [&](long long lo, long long hi) { return std::uniform_int_distribution<long long>(lo, hi)(random); };
    const long long edges32[] = {INT32_MIN, INT32_MIN + 1, INT32_MIN + 2, -1, 0, 1, INT32_MAX - 1, INT32_MAX};
    const long long edges64[] = {INT64_MIN, INT64_MIN + 1, INT64_MIN + 2, INT64_MAX - 1, INT64_MAX};
    auto number = [&](bool wide_numbers) -> long long {
        switch (pick(0, 3)) {
            case 0: return edges32[pick(0, 7)];
            case 1: return wide_numbers ? edges64[pick(0, 4)] : pick(INT32_MIN, INT32_MAX);
            case 2: return pick(-50, 50);
            default: return pick(INT32_MIN, INT32_MAX);
        }
    };
    for (int round = 0; round < 50; ++round) {
        int k = static_cast<int>(pick(0, 2) == 0 ? edges32[pick(0, 7)] : pick(-7, 7));
        if (k == 0) k = 3;
        const bool wide_numbers = round % 2 == 0;
        std::vector<long long> x(static_cast<std::size_t>(pick(1, 8)));
        for (long long& v : x) v = number(wide_numbers);
        const std::string input = render(k, x);
        EXPECT_EQ(output_of("capped_ceiling_sum_a", {}, input), decimal(model_total(x, k, 64, 64)) + "\n") << input;
        if (wide_numbers) continue;
        EXPECT_EQ(output_of("capped_ceiling_sum_c", {}, input), decimal(model_total(x, k, 32, 64)) + "\n") << input;
        EXPECT_EQ(output_of("capped_ceiling_sum_d", {}, input), decimal(model_total(x, k, 32, 32)) + "\n") << input;
    }
}

TEST(CappedCeilingSum, SimulationAgreesWithClosedFormsOnPositiveInputs) {
    std::mt19937 random(7101);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    for (int round = 0; round < 25; ++round) {
        const int k = pick(1, 40);
        std::vector<long long> x(static_cast<std::size_t>(pick(1, 30)));
        x[0] = pick(1, k * pick(1, 60));
        for (std::size_t i = 1; i < x.size(); ++i) x[i] = pick(0, 1) ? pick(0, 2 * static_cast<int>(x[0])) : pick(0, 3);
        const std::string input = render(k, x);
        const std::string expected = output_of("capped_ceiling_sum_a", {}, input);
        for (const char* program : {"capped_ceiling_sum_b", "capped_ceiling_sum_c", "capped_ceiling_sum_d"})
            EXPECT_EQ(output_of(program, {}, input), expected) << program << " on " << input;
    }
}

}  // namespace
