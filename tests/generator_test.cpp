// vorlith: exact bytes of known command lines, its failure paths, and the
// guarantees every written test keeps, checked by a validator over many
// argument sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "generator/test_validator.h"
#include "harness/process.h"

using harness::expect_case;
using harness::io_case;
using harness::lines;

namespace {

// Exact standard error of every failure case below: the message of random_t::next when asked for a
// range of size n ≤ 0, expected together with exit status 3.
const std::string FAIL_LINE = "FAIL random_t::next(long long n): n must be positive\n";

// The arguments appear in the output in a fixed order: the vertex count n, n−1 tree lines, the hop
// count a and a hop lines, then the query count and one line per query. For {"6","7","8","2"} that
// is "6", five tree lines, "7", seven hop lines, "8", eight queries. No query budget here is above
// a.
TEST(Vorlith, WritesKnownTestsExactly) {
    const std::vector<io_case> cases = {
        {"vorlith", {"6", "7", "8", "2"}, "",
         lines({"6", "5 2", "1 3", "6 2", "5 4", "3 4", "7", "2 5", "3 1", "4 1", "5 4", "6 5", "3 1", "6 5",
                "8", "1 7", "2 7", "3 7", "4 7", "5 7", "6 7", "2 7", "4 0"})},
        {"vorlith", {"3", "1", "2", "5"}, "", lines({"3", "3 2", "3 1", "1", "2 1", "2", "1 1", "2 0"})},
        {"vorlith", {"1", "0", "3", "1"}, "", lines({"1", "0", "3", "1 0", "1 0", "1 0"})},
        // n = 1: every range drawn from holds one value, so extra arguments change nothing.
        {"vorlith", {"1", "0", "3", "1", "seed"}, "", lines({"1", "0", "3", "1 0", "1 0", "1 0"})},
        {"vorlith", {"2", "-1", "2", "4"}, "", lines({"2", "2 1", "-1", "2", "1 -1", "2 -1"})},
        {"vorlith", {"2", "0", "0", "0"}, "", lines({"2", "1 2", "0", "0"})},
    };
    // Cases that give no status or err expect exit 0 and empty standard error, which are the
    // io_case defaults.
    for (const io_case& c : cases) expect_case(c);
}

// Each case expects the lines written before the failing draw, then status 3 and FAIL_LINE. With
// one vertex and a positive hop count, the output stops right after the hop count line "1".
TEST(Vorlith, FailurePathKeepsWhatWasWritten) {
    const std::vector<io_case> cases = {
        {"vorlith", {"1", "1", "3", "1"}, "", lines({"1", "1"}), 3, FAIL_LINE},
        {"vorlith", {"4", "2", "1", "0"}, "", lines({"4", "4 3", "1 3", "2 4", "2"}), 3, FAIL_LINE},
        {"vorlith", {"4", "2", "1", "x"}, "", lines({"4", "2 4", "3 1", "4 3", "2"}), 3, FAIL_LINE},
        // a < 0 with a random query due: the fixed query lines stay.
        {"vorlith", {"2", "-1", "3", "1"}, "", lines({"2", "1 2", "-1", "3", "1 -1", "2 -1"}), 3, FAIL_LINE},
    };
    // The fourth argument 0 and the non-number x both stop after the hop count line. Their tree
    // lines differ because changing the argument text changes the random stream.
    for (const io_case& c : cases) expect_case(c);
}

// argc includes the program name, so "argc >= 5" asks for four arguments. Zero, one and three
// arguments must all stop before any output, with status 1 and no signal.
TEST(Vorlith, ArgumentCheckWritesNothingToStdout) {
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{}, {"5"}, {"5", "4", "5"}}) {
        const harness::run_result r = harness::run_program("vorlith", args, "");
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("argc >= 5"), std::string::npos) << r.err;
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.signal, 0);
    }
}

}  // namespace

namespace {

// SHA-256 of a text, through the system's sha256sum.
std::string sha256_of(const std::string& text) {
    // sha256sum reads the text on standard input and prints the digest first as 64 hex digits, so
    // substr(0, 64) drops the file-name part that follows.
    const harness::run_result r = harness::run_program("/usr/bin/sha256sum", {}, text);
    return r.out.substr(0, 64);
}

// These outputs are too large to list, so each is pinned by its digest. Any changed byte in
// vorlith's output changes the digest.
TEST(Vorlith, LargeOutputsHaveKnownDigests) {
    struct digest_case {
        std::vector<std::string> args;
        std::string sha256;
    };
    const std::vector<digest_case> cases = {
        {{"1000000", "1000000", "1000000", "3"}, "6e192ca0632e41378ae9a444f6afb5061b1407a4e0b5ff16c08914d4acc02b1b"},
        {{"100000", "100000", "100000", "3"}, "660f7440ac02a0e7e96f10eae37144d6b5c91e425b4463200d97b7e0c0bd7502"},
        {{"1000", "999", "1000", "3"}, "0f8a306d4256643e0d2046a9de3ec39c5f1b016cce97282adf83fa5dad9ffbb7"},
        {{"30", "29", "30", "2"}, "2a995e7137d90d0b61a3b051719f5daf389f989c7b1a03fd02af33f89682a0d6"},
        {{"19", "40", "19", "5"}, "afd06053897a79ae16965f4ea2d6899623c5cee68e33ab7f8154d469a3e9ee28"},
        {{"20", "10", "5", "1"}, "666a1119267885fc4230ce99d7cec6c18917c650dc0af0c1a0bdea75dbcfbdc6"},
        {{"29", "100", "7", "3"}, "4a4fc0a66ad9b748204920a82261150b2ba77023ad170e1ea93afd6359389659"},
        {{"200", "0", "0", "1"}, "646725814734f117c8421b01e27a8e1504982ee8a55270093545d5741c08d39e"},
        {{"5", "4", "5", "1", "extra"}, "094977d25706c9ff2f29df0a319b6dff56e5b737262d7351e4877901a3d5d8a4"},
    };
    for (const digest_case& c : cases) {
        // The digest alone does not identify the run, so the trace names the argument list on
        // failure.
        SCOPED_TRACE(testing::PrintToString(c.args));
        EXPECT_EQ(sha256_of(harness::output_of("vorlith", c.args)), c.sha256);
    }
}

// The default run_options give an 8192 KiB stack, which is 8 MiB.
TEST(Vorlith, FullDepthTreeRunsWithAnEightMebibyteStack) {
    // A million-vertex tree is hundreds of thousands of levels deep.
    const harness::run_result r = harness::run_program("vorlith", {"1000005", "0", "0", "3"}, "");
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    // Zero hops and zero queries leave 1 + (n−1) + 1 + 1 = n + 2 lines, which is 1000007 here.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1000005 + 2);
}

// Counts of 0, −3 and 1000006 are outside the accepted range, and 1000005 is still accepted above.
// vorlith echoes the count as read, then stops with status 1 and a message.
TEST(Vorlith, OutOfRangeVertexCountStopsAfterTheFirstLine) {
    for (const std::string n : {"0", "-3", "1000006"}) {
        const harness::run_result r = harness::run_program("vorlith", {n, "1", "1", "1"}, "");
        EXPECT_EQ(r.out, n + "\n");
        EXPECT_NE(r.err, "");
        EXPECT_EQ(r.status, 1);
    }
}

// "02" is the same number as "2" but a different text. Like an extra argument, it changes the
// output bytes while the line count stays the same.
TEST(Vorlith, ChangedArgumentTextsReseedButKeepTheCounts) {
    const std::string plain = harness::output_of("vorlith", {"40", "39", "40", "2"});
    const std::string padded = harness::output_of("vorlith", {"40", "39", "40", "02"});
    const std::string extra = harness::output_of("vorlith", {"40", "39", "40", "2", "x"});
    EXPECT_NE(plain, padded);
    EXPECT_NE(plain, extra);
    EXPECT_EQ(std::count(plain.begin(), plain.end(), '\n'), std::count(padded.begin(), padded.end(), '\n'));
    EXPECT_EQ(std::count(plain.begin(), plain.end(), '\n'), std::count(extra.begin(), extra.end(), '\n'));
}

}  // namespace

namespace {

TEST(Vorlith, GeneratedTestsKeepTheirGuarantees) {
    std::vector<std::vector<int>> argument_sets = {
        {1, 0, 0, 1}, {2, 1, 2, 1}, {2, 5, 1, 3}, {3, 2, 3, 1}, {19, 18, 19, 2}, {20, 19, 20, 1},
        {29, 3, 40, 4},  {30, 29, 30, 3}, {31, 100, 5, 1},  {500, 499, 500, 3}, {500, 10, 1000, 7},
        {2000, 5000, 2000, 3}, {5000, 0, 10, 1}, {100, -4, 0, 2},  {100, 0, -1, 2},
    };
    // 25 sets are drawn: n in [1, 300], the second and third values in [0, 2n−1], the fourth in
    // [1, 5]. If random() % 300 is 0, then n = 1 and both later ranges are [0, 1].
    std::mt19937 random(20261215);
    for (int i = 0; i < 25; ++i) {
        const int n = 1 + static_cast<int>(random() % 300);
        argument_sets.push_back({n, static_cast<int>(random() % (2 * n)), static_cast<int>(random() % (2 * n)),
                                 1 + static_cast<int>(random() % 5)});
    }
    for (const std::vector<int>& set : argument_sets) {
        // output_of requires exit status 0, so a set that ends in the failure path would be
        // reported as an error rather than checked.
        if (set[0] == 1 && set[1] > 0) continue;  // stops through the failure path
        std::vector<std::string> args;
        for (int value : set) args.push_back(std::to_string(value));
        SCOPED_TRACE(testing::PrintToString(args));
        const std::string text = harness::output_of("vorlith", args);
        // check_test returns "" when the text keeps every guarantee, or a description of the first
        // break otherwise.
        EXPECT_EQ(generator_check::check_test(text, set[0], set[1], set[2], set[3]), "");
    }
}

TEST(Vorlith, ValidatorRejectsBrokenTests) {
    const std::string good = harness::output_of("vorlith", {"6", "7", "8", "2"});
    // ASSERT stops the test here, because the breaks below are only meaningful if the unaltered
    // test passes.
    ASSERT_EQ(generator_check::check_test(good, 6, 7, 8, 2), "");
    const std::vector<std::pair<std::string, std::string>> breaks = {
        {"4 0\n", "4 8\n"},    // budget above a
        {"2 5\n", "2 6\n"},    // hop target that is not an ancestor
        {"5 2\n", "5  2\n"},   // doubled blank
        {"1 7\n", "01 7\n"},   // leading zero
    };
    for (const auto& [from, to] : breaks) {
        std::string bad = good;
        // Only the first occurrence of each line is replaced. In this test every from-line occurs
        // once as a whole line.
        bad.replace(bad.find(from), from.size(), to);
        EXPECT_NE(generator_check::check_test(bad, 6, 7, 8, 2), "") << to;
    }
    // An extra query line beyond the declared count of 8 must also be rejected.
    EXPECT_NE(generator_check::check_test(good + "1 1\n", 6, 7, 8, 2), "");
}

}  // namespace
