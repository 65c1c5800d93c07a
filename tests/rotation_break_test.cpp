// Rotation breaks: every checker's answers on known inputs (remainder signs,
// 32-bit wraps, counts out of range, the fixed capacity), the same bytes from
// all three on random permutations, and the two remainder-testing checkers
// against each other on arbitrary sequences.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "harness/process.h"

using harness::expect_case;
using harness::lines;
using harness::output_of;

namespace {

const std::vector<std::string> PROGRAMS = {"rotation_break_a", "rotation_break_b", "rotation_break_c"};

const std::string NO = "NO\n";
std::string yes(int position) { return lines({"YES", std::to_string(position)}); }
// Exit status 1 and no output.
const std::string STOPS = "stops";

struct rotation_row {
    std::string input;
    std::vector<std::string> answers;  // a, b, c
};

void expect_rows(const std::vector<rotation_row>& rows) {
    for (const rotation_row& row : rows)
        for (std::size_t p = 0; p < PROGRAMS.size(); ++p) {
            if (row.answers[p] == STOPS)
                expect_case({PROGRAMS[p], {}, row.input, "", 1});
            else
                expect_case({PROGRAMS[p], {}, row.input, row.answers[p]});
        }
}

std::string render(const std::vector<int>& x) {
    std::ostringstream text;
    text << x.size() << "\n";
    for (int v : x) text << v << " ";
    text << "\n";
    return text.str();
}

TEST(RotationBreak, KnownAnswers) {
    expect_rows({
        {"5\n3 4 5 1 2\n", {NO, NO, NO}},
        {"5\n1 2 3 4 5\n", {NO, NO, NO}},
        {"4\n1 2 4 3\n", {yes(3), yes(3), yes(3)}},
        {"2\n2 1\n", {NO, NO, NO}},
        {"1\n1\n", {NO, NO, NO}},
        {"1\n7\n", {NO, NO, NO}},
        {"0\n", {NO, NO, NO}},
        {"4\n4 1 2 2\n", {yes(4), yes(4), yes(4)}},  // b finds it in the cyclic re-scan
        {"3\n2 3 4\n", {yes(3), NO, yes(3)}},
        {"2\n5 6\n", {yes(2), NO, yes(2)}},
        {"6\n4 5 6 1 2 4\n", {yes(6), yes(6), yes(6)}},
        // The remainder keeps the dividend's sign: -2 is followed by -1.
        {"3\n-2 -1 0\n", {NO, NO, NO}},
        // 32-bit wraps: b's x + 1 and the others' stored x - 1.
        {"2\n2147483647 -2147483648\n", {yes(2), NO, yes(2)}},
        {"2\n-2147483648 -2147483647\n", {yes(2), NO, yes(2)}},
        {"-3\n1 2 3\n", {STOPS, NO, STOPS}},
        {"-2147483648\n", {STOPS, NO, STOPS}},
    });
}

TEST(RotationBreak, StreamCheckerStopsReadingAtTheFirstBreak) {
    // What follows the break is never read, so it may be anything.
    expect_case({"rotation_break_a", {}, "6\n2 3 1 not numbers", yes(3)});
}

TEST(RotationBreak, FixedArrayHoldsAtMost100499Numbers) {
    for (int n : {100499, 100500}) {
        std::vector<int> x(static_cast<std::size_t>(n));
        std::iota(x.begin(), x.end(), 1);
        std::rotate(x.begin(), x.begin() + 777, x.end());
        const std::string input = render(x);
        EXPECT_EQ(output_of("rotation_break_a", {}, input), NO);
        EXPECT_EQ(output_of("rotation_break_c", {}, input), NO);
        if (n == 100499)
            expect_case({"rotation_break_b", {}, input, NO});
        else
            expect_case({"rotation_break_b", {}, input, "", 1});
    }
}

TEST(RotationBreak, AllCheckersAgreeOnPermutations) {
    std::mt19937 random(8101);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    for (int round = 0; round < 40; ++round) {
        const int n = round < 30 ? pick(1, 7) : pick(8, 300);
        std::vector<int> x(static_cast<std::size_t>(n));
        std::iota(x.begin(), x.end(), 1);
        std::rotate(x.begin(), x.begin() + pick(0, n - 1), x.end());
        if (round % 3 == 1) std::swap(x[pick(0, n - 1)], x[pick(0, n - 1)]);
        if (round % 3 == 2) std::shuffle(x.begin(), x.end(), random);
        int position = 0;
        for (int i = 1; i < n && position == 0; ++i)
            if (x[i] != x[i - 1] % n + 1) position = i + 1;
        const std::string input = render(x);
        for (const std::string& program : PROGRAMS)
            EXPECT_EQ(output_of(program, {}, input), position ? yes(position) : NO) << program << " on " << input;
    }
}

TEST(RotationBreak, RemainderCheckersAgreeOnAnySequence) {
    std::mt19937 random(8102);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    const int edges[] = {INT_MIN, INT_MIN + 1, -1, 0, INT_MAX - 1, INT_MAX};
    for (int round = 0; round < 30; ++round) {
        const int n = pick(1, 6);
        std::vector<int> x(static_cast<std::size_t>(n));
        int value = pick(0, 1) ? edges[pick(0, 5)] : pick(-3 * n, 3 * n);
        for (int& v : x) {
            v = value;
            // Mostly successors modulo n, so that breaks come late.
            value = pick(0, 3) ? value % n + 1 : (pick(0, 1) ? edges[pick(0, 5)] : pick(-3 * n, 3 * n));
        }
        const std::string input = render(x);
        EXPECT_EQ(output_of("rotation_break_a", {}, input), output_of("rotation_break_c", {}, input)) << input;
    }
}

}  // namespace
