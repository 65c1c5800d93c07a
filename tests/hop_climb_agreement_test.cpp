// hop_climb_a..e on tests written by vorlith, whose hop targets are all
// ancestors: b, c, d and e must print the same answers for budgets below 2^20
// (c and e for every budget), and hop_climb_a a vertex inside the subtree of
// b's answer, the set of vertices within the budget.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/process.h"
#include "hop_climb/hop_climb_tools.h"

using hop_climb_tools::answers_of;
using hop_climb_tools::numbers_of;
using hop_climb_tools::parse_test;

namespace {

using argument_list = std::vector<std::string>;

// output_of already fails the test unless vorlith exits 0 with empty standard error.
std::string vorlith_test(const argument_list& args) { return harness::output_of("vorlith", args); }

// The first program's answers must number one per query read back from the test. Every other
// program must then print the same bytes as the first, so a wrong count in any of them also shows.
void expect_same_answers(const argument_list& args, const std::vector<std::string>& programs) {
    const std::string test = vorlith_test(args);
    const std::size_t query_count = parse_test(test).query_start.size();
    const std::string first = answers_of(programs[0], test);
    EXPECT_EQ(numbers_of(first).size(), query_count) << "vorlith " << testing::PrintToString(args);
    for (std::size_t i = 1; i < programs.size(); ++i)
        EXPECT_EQ(answers_of(programs[i], test), first)
            << programs[i] << " vs " << programs[0] << " on vorlith " << testing::PrintToString(args);
}

// The extra "x" argument gives a differently seeded test with the same counts as
// {"40","39","40","1"}.
TEST(HopClimbAgreement, SearchAndClimbsAgreeOnSmallAndMediumTests) {
    const std::vector<argument_list> spread = {
        {"1", "0", "5", "1"},        {"2", "3", "4", "1"},          {"5", "0", "10", "3"},
        {"12", "12", "20", "2"},     {"19", "40", "30", "4"},       {"25", "60", "50", "3"},
        {"40", "39", "40", "1"},     {"40", "39", "40", "1", "x"},  {"100", "100", "200", "3"},
        {"300", "50", "400", "10"},  {"1000", "2000", "1000", "5"}, {"2000", "2000", "2000", "3"},
        {"20000", "20000", "300", "3"}};
    for (const argument_list& args : spread)
        expect_same_answers(args, {"hop_climb_b", "hop_climb_c", "hop_climb_d", "hop_climb_e"});
}

// Only c, d and e are compared here. The third set allows budgets up to 1048575 = 2^20 − 1, the
// largest budget below 2^20.
TEST(HopClimbAgreement, ClimbsAgreeOnLargeTests) {
    for (const argument_list& args : std::vector<argument_list>{{"100000", "100000", "300", "3"},
                                                                {"200000", "150000", "1000", "7"},
                                                                {"100000", "1048575", "2000", "3"}})
        expect_same_answers(args, {"hop_climb_c", "hop_climb_d", "hop_climb_e"});
}

// The same checks on trees of other shapes than vorlith's, bushy to path-like,
// with hop edges that climb any number of levels.
TEST(HopClimbAgreement, AgreeOnRandomTreesOfEveryShape) {
    // 150 vertices, 100 queries and budgets from 0 to 12 are used for each pairing of reach (1, 3,
    // 1000) and hop count (5, 200). Reach 1000 exceeds 150, so any earlier vertex can become a
    // parent.
    std::mt19937 rng(20261215);
    int deeper = 0;
    for (const int reach : {1, 3, 1000}) {
        for (const int hops : {5, 200}) {
            const std::string test = hop_climb_tools::random_ancestor_test(rng, 150, reach, hops, 100, 12);
            const hop_climb_tools::parsed_test p = parse_test(test);
            const std::string b = answers_of("hop_climb_b", test);
            for (const char* program : {"hop_climb_c", "hop_climb_d", "hop_climb_e"})
                EXPECT_EQ(answers_of(program, test), b) << program << ", reach " << reach << ", hops " << hops;
            const std::vector<long long> a = numbers_of(answers_of("hop_climb_a", test)), b_answers = numbers_of(b);
            ASSERT_EQ(a.size(), b_answers.size());
            for (std::size_t i = 0; i < a.size(); ++i) {
                // b's answer must be an ancestor of a's answer, or the same vertex. That is, a's
                // answer lies in the subtree of b's answer.
                EXPECT_TRUE(hop_climb_tools::is_ancestor_or_self(p, static_cast<int>(b_answers[i]), static_cast<int>(a[i])))
                    << "reach " << reach << ", hops " << hops << ", query " << i;
                if (a[i] != b_answers[i]) ++deeper;
            }
        }
    }
    // deeper counts the queries where a prints a different vertex from b. At least one is required
    // over the six tests, so identical answers alone cannot pass.
    EXPECT_GT(deeper, 0);
}

// Budgets of 2^20 and more: c and e still agree with each other; d agrees with
// them wherever the budget is below 2^20.
TEST(HopClimbAgreement, LargeBudgetsSplitTheClimbs) {
    // A hop count of 2000000 is above 2^20 = 1048576, so drawn budgets can fall on both sides of
    // it.
    const argument_list args = {"30000", "2000000", "3000", "3"};
    const std::string test = vorlith_test(args);
    const std::vector<long long> c = numbers_of(answers_of("hop_climb_c", test));
    const std::vector<long long> d = numbers_of(answers_of("hop_climb_d", test));
    EXPECT_EQ(numbers_of(answers_of("hop_climb_e", test)), c);
    const std::vector<long long> budgets = parse_test(test).query_budget;
    ASSERT_EQ(c.size(), budgets.size());
    ASSERT_EQ(d.size(), budgets.size());
    int below = 0, above = 0;
    for (std::size_t i = 0; i < budgets.size(); ++i) {
        // 1 << 20 is 1048576. From this budget on, only c and e are required to match.
        if (budgets[i] >= (1 << 20)) {
            ++above;
            continue;
        }
        ++below;
        EXPECT_EQ(c[i], d[i]) << "query " << i << " budget " << budgets[i];
    }
    // Both counts must be positive, so both branches above were exercised.
    EXPECT_GT(below, 0);
    EXPECT_GT(above, 0);
}

// The extra "y" argument repeats the last size with a different random stream.
TEST(HopClimbAgreement, StoppedSearchStaysWithinTheBudget) {
    const std::vector<argument_list> spread = {
        {"1", "0", "3", "1"},    {"5", "4", "10", "2"},   {"12", "12", "20", "2"}, {"19", "40", "30", "4"},
        {"25", "60", "50", "3"}, {"60", "100", "80", "3"}, {"200", "300", "60", "5"}, {"200", "300", "60", "5", "y"}};
    int deeper = 0;
    for (const argument_list& args : spread) {
        const std::string test = vorlith_test(args);
        const hop_climb_tools::parsed_test p = parse_test(test);
        const std::vector<long long> a = numbers_of(answers_of("hop_climb_a", test));
        const std::vector<long long> b = numbers_of(answers_of("hop_climb_b", test));
        ASSERT_EQ(a.size(), p.query_start.size());
        ASSERT_EQ(b.size(), p.query_start.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            const int a_answer = static_cast<int>(a[i]), b_answer = static_cast<int>(b[i]);
            EXPECT_TRUE(hop_climb_tools::is_ancestor_or_self(p, b_answer, a_answer))
                << "vorlith " << testing::PrintToString(args) << " query " << i << ": a " << a_answer << ", b "
                << b_answer;
            if (a_answer != b_answer) ++deeper;
        }
    }
    // Over all the tests, at least one answer of a must be deeper than b's, or the ancestor check
    // would pass trivially with identical answers.
    EXPECT_GT(deeper, 0) << "the stopped search should print a deeper vertex somewhere";
}

}  // namespace
