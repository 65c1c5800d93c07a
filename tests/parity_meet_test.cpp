// Parity meet: exact bytes of every program on a table of inputs, the search
// programs against each other and against the known answer on valid inputs,
// the formula programs against a 64-bit model of their formulas, and the full
// search at the largest 32-bit sum.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "harness/process.h"

using harness::expect_case;
using harness::io_case;
using harness::output_of;

namespace {

const std::vector<std::string> PROGRAMS = {"parity_meet_a", "parity_meet_b", "parity_meet_c", "parity_meet_d",
                                           "parity_meet_e", "parity_meet_f", "parity_meet_g", "parity_meet_h"};
const std::vector<char> FORMULA_VARIANTS = {'c', 'd', 'e', 'f', 'g', 'h'};

// The two search programs end the number with a line feed; the formula
// programs write the number alone.
std::string expected_bytes(const std::string& program, const std::string& number) {
    const bool search = program == "parity_meet_a" || program == "parity_meet_b";
    return search ? number + "\n" : number;
}

std::string four(long long a, long long b, long long c, long long d) {
    return std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) + " " + std::to_string(d) + "\n";
}

struct table_row {
    std::string input;
    std::vector<std::string> answers;  // parity_meet_a .. parity_meet_h
};

TEST(ParityMeet, TableOfInputs) {
    const std::vector<table_row> rows = {
        {"0 0 0 0", {"0", "0", "-1", "0", "0", "0", "0", "0"}},
        {"1 0 1 0", {"2", "2", "1", "2", "1", "2", "2", "2"}},
        {"1 3 0 0", {"3", "3", "3", "3", "4", "4", "3", "4"}},
        {"2 5 3 2", {"3", "3", "3", "3", "3", "4", "3", "3"}},
        {"0 150 0 150", {"0", "100", "-1", "0", "0", "0", "0", "0"}},
        {"3 1 1 4", {"9", "9", "4", "3", "4", "5", "3", "4"}},
        {"-1 0 0 0", {"-1", "-1", "-2", "-1", "-2", "-1", "-1", "-1"}},
        {"1 0 0 0", {"1", "1", "0", "1", "0", "1", "1", "1"}},
        // Negative odd a or c: the remainder is -1, the low bit 1.
        {"-3 5 1 2", {"5", "5", "2", "1", "2", "3", "1", "2"}},
        {"1 2 -3 5", {"5", "5", "2", "1", "2", "3", "1", "2"}},
        {"-1 0 0 3", {"2", "2", "1", "1", "1", "2", "1", "1"}},
        {"1 3 -1 0", {"3", "3", "2", "1", "2", "3", "1", "2"}},
        // c % 2 equal to D: no correction in parity_meet_g.
        {"1 1 1 0", {"3", "3", "2", "1", "2", "3", "2", "2"}},
        // Any white space between the numbers.
        {"  1\n3\t0 \n\n0", {"3", "3", "3", "3", "4", "4", "3", "4"}},
        // Sums, costs and D that leave 32 bits wrap.
        {"-2147483000 2147483000 -2147483000 2147483000", {"-1296", "-1296", "-1", "0", "0", "0", "0", "0"}},
        {"-2147483648 -2147483648 0 0",
         {"-2147483648", "-2147483648", "2147483647", "-2147483648", "-2147483648", "-2147483648", "-2147483648",
          "-2147483648"}},
        {"0 -2147483648 0 2147483647", {"-1", "-1", "-2", "-1", "-1", "-1", "-1", "-1"}},
        {"0 2147483647 -4 -2147483648", {"-5", "-5", "-2", "-1", "-1", "-1", "-1", "-1"}},
    };
    for (const table_row& row : rows) {
        ASSERT_EQ(row.answers.size(), PROGRAMS.size()) << row.input;
        for (size_t p = 0; p < PROGRAMS.size(); ++p)
            expect_case({PROGRAMS[p], {}, row.input, expected_bytes(PROGRAMS[p], row.answers[p])});
    }
}

// Missing numbers keep 0; a token that is not a number reads as 0 and ends
// the reading, so the numbers after it keep 0 too.
TEST(ParityMeet, InputOutsideTheFormatReadsAsZeros) {
    const std::vector<std::pair<std::string, std::string>> inputs = {
        {"", "0 0 0 0"}, {"1 3", "1 3 0 0"}, {"1 3 x 7", "1 3 0 0"}, {"2 5 3 2 9 9", "2 5 3 2"}};
    for (const auto& input : inputs)
        for (const std::string& program : PROGRAMS)
            EXPECT_EQ(output_of(program, {}, input.first), output_of(program, {}, input.second))
                << program << " on \"" << input.first << "\"";
}

// The search's answer for non-negative numbers whose sums have equal parity.
long long known_answer(long long a, long long b, long long d) {
    if (b != d) return b > d ? b - d : d - b;
    return a % 2 == 1 ? 2 : 0;
}

// Non-negative a, b, c, d with a + b and c + d of equal parity, some small
// (many b = d), some up to 200000.
std::vector<long long> valid_numbers(std::mt19937& rng) {
    const int top = rng() % 3 == 0 ? 200000 : 6;
    std::uniform_int_distribution<int> pick(0, top);
    std::vector<long long> n(4);
    for (long long& x : n) x = pick(rng);
    if ((n[0] + n[1]) % 2 != (n[2] + n[3]) % 2) n[2] += n[2] > 0 ? -1 : 1;
    return n;
}

TEST(ParityMeet, SearchAndExactFormulasAgreeOnValidInputs) {
    std::mt19937 rng(8101);
    for (int round = 0; round < 60; ++round) {
        const std::vector<long long> n = valid_numbers(rng);
        const std::string input = four(n[0], n[1], n[2], n[3]);
        const std::string answer = std::to_string(known_answer(n[0], n[1], n[3]));
        EXPECT_EQ(output_of("parity_meet_a", {}, input), answer + "\n") << input;
        EXPECT_EQ(output_of("parity_meet_d", {}, input), answer) << input;
        EXPECT_EQ(output_of("parity_meet_g", {}, input), answer) << input;
    }
}

// parity_meet_b tries a subset of parity_meet_a's candidates, all of them
// when min(a + b, c + d) <= 100.
TEST(ParityMeet, BoundedSearchMatchesFullSearchUpToItsLimit) {
    std::mt19937 rng(8102);
    std::uniform_int_distribution<int> pick(-60, 160);
    for (int round = 0; round < 60; ++round) {
        const long long a = pick(rng), b = pick(rng), c = pick(rng), d = pick(rng);
        const std::string input = four(a, b, c, d);
        const std::string full = output_of("parity_meet_a", {}, input);
        const std::string bounded = output_of("parity_meet_b", {}, input);
        if (std::min(a + b, c + d) <= 100)
            EXPECT_EQ(bounded, full) << input;
        else
            EXPECT_GE(std::stoll(bounded), std::stoll(full)) << input;
    }
}

int32_t wrap32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

// Each formula program's table, evaluated in 64 bits and reduced to 32 at the
// end; D itself is the 32-bit difference, as the programs compare it.
int32_t formula_model(char variant, int64_t a, int64_t b, int64_t c, int64_t d) {
    const int64_t ra = a % 2, rc = c % 2, la = a & 1, lc = c & 1;
    const int64_t s = ra + rc;
    const int64_t D = wrap32(b > d ? b - d : d - b);
    const int64_t g_a = la == 1 && rc != D, g_c = lc == 1 && ra != D;
    int64_t v = 0;
    switch (variant) {
        case 'c': v = s + D - 1; break;
        case 'd': v = b == d ? s : s + D - la - lc; break;
        case 'e': v = b > d ? s + D - lc : s + D - la; break;
        case 'f': v = s + D; break;
        case 'g': v = b == d ? s : b > d ? s + D - lc - g_a : s + D - la - g_c; break;
        case 'h': v = b == d ? s : b > d ? s + D - lc : s + D - la; break;
    }
    return wrap32(v);
}

TEST(ParityMeet, FormulaProgramsFollowTheirFormulasOnAnyInts) {
    std::mt19937 rng(8103);
    std::uniform_int_distribution<int32_t> any(INT32_MIN, INT32_MAX);
    std::uniform_int_distribution<int32_t> small(-4, 4);
    for (int round = 0; round < 30; ++round) {
        // Small numbers meet every branch; full-range ones make D and the sums wrap.
        std::vector<int64_t> n(4);
        for (int64_t& x : n) x = round % 2 == 0 ? small(rng) : any(rng);
        if (round % 5 == 0) n[3] = n[1];
        const std::string input = four(n[0], n[1], n[2], n[3]);
        for (char variant : FORMULA_VARIANTS)
            EXPECT_EQ(output_of(std::string("parity_meet_") + variant, {}, input),
                      std::to_string(formula_model(variant, n[0], n[1], n[2], n[3])))
                << variant << " on " << input;
    }
}

// a + b = 2147483647: the search tries every i up to it and still ends.
TEST(ParityMeet, FullSearchEndsAtTheLargestSum) {
    expect_case({"parity_meet_a", {}, "1000000000 1147483647 -5 3", "2147483645\n"});
    expect_case({"parity_meet_b", {}, "1000000000 1147483647 -5 3", "2147483645\n"});
}

}  // namespace
