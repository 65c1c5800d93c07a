// Prefix pairing: exact bytes and exit statuses of known instances for each
// of the six programs, their reading at the edges of the format, and an
// output checker run over many random word lists on all six.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "harness/process.h"
#include "prefix_pairing/checker.h"

using harness::expect_case;
using harness::io_case;
using harness::lines;
using harness::run_options;
using harness::run_program;
using harness::run_result;
using prefix_pairing::check_pairing;
using prefix_pairing::line_rule;

namespace {

// n and the words, one token per line.
std::string words_input(const std::vector<std::string>& tokens) { return lines(tokens); }

const std::string A_AB_A_AC = words_input({"2", "a", "ab", "a", "ac"});
const std::string AB_A_A_ABC = words_input({"2", "ab", "a", "a", "abc"});
const std::string B_BA_A_AB = words_input({"2", "b", "ba", "a", "ab"});
const std::string A_AB_AC_AD = words_input({"2", "a", "ab", "ac", "ad"});
const std::string A_A = words_input({"1", "a", "a"});
const std::string A_B = words_input({"1", "a", "b"});

TEST(PrefixPairingA, KnownInstances) {
    const std::vector<io_case> cases = {
        {"prefix_pairing_a", {}, "0\n", ""},
        {"prefix_pairing_a", {}, A_A, lines({"2 1"})},
        {"prefix_pairing_a", {}, AB_A_A_ABC, lines({"3 2", "1 4"})},
        {"prefix_pairing_a", {}, words_input({"2", "ab", "a", "abc", "ab"}), lines({"2 1", "4 3"})},
        {"prefix_pairing_a", {}, B_BA_A_AB, lines({"1 2", "3 4"})},
        // The first attempt pairs the two a's; the reshuffle drawn after
        // srand(228239) orders a, ab, a, ac, which pairs everything.
        {"prefix_pairing_a", {}, A_AB_A_AC, lines({"1 2", "3 4"})},
        // A word longer than the buffer is read in two pieces.
        {"prefix_pairing_a", {}, "1\n" + std::string(200000, 'a') + "\n", lines({"2 1"})},
    };
    for (const io_case& c : cases) expect_case(c);
}

TEST(PrefixPairingA, RunsUntilStoppedWithoutCompletePairing) {
    for (const std::string& input : {A_B, A_AB_AC_AD, words_input({"2", "a", "b", "c", "cd"})}) {
        const run_result r = run_program("prefix_pairing_a", {}, input, run_options{300});
        EXPECT_TRUE(r.timed_out) << input;
        EXPECT_EQ(r.out, "") << input;
    }
}

TEST(PrefixPairingB, KnownInstances) {
    const std::vector<io_case> cases = {
        {"prefix_pairing_b", {}, "0\n", ""},
        {"prefix_pairing_b", {}, A_A, lines({"1 2"})},
        {"prefix_pairing_b", {}, AB_A_A_ABC, lines({"1 4", "2 3"})},
        {"prefix_pairing_b", {}, B_BA_A_AB, lines({"3 4", "1 2"})},
        {"prefix_pairing_b", {}, A_AB_A_AC, lines({"3 2", "1 4"})},
        {"prefix_pairing_b", {}, A_B, "", 1},
        // Pairs that did form are not written either.
        {"prefix_pairing_b", {}, A_AB_AC_AD, "", 1},
        {"prefix_pairing_b", {}, "1\n" + std::string(200000, 'a') + "\n", lines({"2 1"})},
    };
    for (const io_case& c : cases) expect_case(c);
}

TEST(PrefixPairingAB, NegativeCountStopsAtOnce) {
    for (const std::string program : {"prefix_pairing_a", "prefix_pairing_b"})
        for (const std::string input : {"-1\na\nb\n", "-2\n", "-2147483648\n"})
            expect_case({program, {}, input, "", 1});
}

TEST(PrefixPairingC, KnownInstances) {
    // The child order of each node comes from rand in its initial state: at
    // the root b comes before a, below a the order is ac, ad, ab.
    const std::vector<io_case> cases = {
        {"prefix_pairing_c", {}, "0\n", ""},
        {"prefix_pairing_c", {}, "-3\na\nb\n", ""},
        {"prefix_pairing_c", {}, AB_A_A_ABC, lines({"1 4", "2 3"})},
        {"prefix_pairing_c", {}, words_input({"1", "ab", "ab"}), lines({"1 2"})},
        {"prefix_pairing_c", {}, words_input({"2", "a", "b", "a", "b"}), lines({"2 4", "1 3"})},
        {"prefix_pairing_c", {}, B_BA_A_AB, lines({"1 2", "3 4"})},
        {"prefix_pairing_c", {}, A_AB_AC_AD, lines({"1 3"})},
        {"prefix_pairing_c", {}, A_B, ""},
        {"prefix_pairing_c", {}, words_input({"2", "a", "b", "c", "cd"}), lines({"3 4"})},
        // Missing words repeat the last word read, or are empty when none was.
        {"prefix_pairing_c", {}, "2\nab\na\n", lines({"4 1", "2 3"})},
        {"prefix_pairing_c", {}, "1\n", lines({"1 2"})},
    };
    for (const io_case& c : cases) expect_case(c);
}

TEST(PrefixPairingD, KnownInstances) {
    const std::vector<io_case> cases = {
        {"prefix_pairing_d", {}, "0\n", ""},
        {"prefix_pairing_d", {}, "-1\na\n", ""},
        {"prefix_pairing_d", {}, AB_A_A_ABC, lines({"1 4", "2 3"})},
        {"prefix_pairing_d", {}, B_BA_A_AB, lines({"3 4", "1 2"})},
        {"prefix_pairing_d", {}, A_AB_AC_AD, lines({"1 2"})},
        {"prefix_pairing_d", {}, words_input({"1", "ab", "ab"}), lines({"1 2"})},
        {"prefix_pairing_d", {}, A_B, ""},
        {"prefix_pairing_d", {}, words_input({"2", "a", "b", "c", "cd"}), lines({"3 4"})},
        // Words after the end of the input are filed nowhere.
        {"prefix_pairing_d", {}, "2\nab\na\n", lines({"2 1"})},
        {"prefix_pairing_d", {}, "1\n", ""},
        {"prefix_pairing_d", {}, "2 ab  a\n\ta abc", lines({"1 4", "2 3"})},
    };
    for (const io_case& c : cases) expect_case(c);
}

TEST(PrefixPairingEF, KnownInstances) {
    struct ef_case {
        std::string input, e_out, f_out;
    };
    const std::vector<ef_case> cases = {
        {"0\n", "", ""},
        {"-1\na\na\n", "", ""},
        {AB_A_A_ABC, lines({"4 1", "3 2"}), lines({"1 4", "2 3"})},
        {B_BA_A_AB, lines({"2 1", "4 3"}), lines({"1 2", "3 4"})},
        {"1\nab\n\n", lines({"1 2"}), lines({"2 1"})},
        {"2\n\n  \n\t\nab\na\na\nabc\n", lines({"4 1", "3 2"}), lines({"1 4", "2 3"})},
        {"2\r\nab\r\na\r\na\r\nabc\r\n", lines({"4 1", "3 2"}), lines({"1 4", "2 3"})},
        {"2\nab\na\na\nabc", lines({"4 1", "3 2"}), lines({"1 4", "2 3"})},
        {A_AB_AC_AD, lines({"2 1"}), lines({"1 2"})},
        {A_A, lines({"2 1"}), lines({"1 2"})},
        {A_B, "", ""},
        // Missing lines repeat the last line read, or are empty when none was.
        {"2\nab\na\n", lines({"3 2", "1 4"}), lines({"2 3", "4 1"})},
        {"1\n", lines({"2 1"}), lines({"1 2"})},
    };
    for (const ef_case& c : cases) {
        expect_case({"prefix_pairing_e", {}, c.input, c.e_out});
        expect_case({"prefix_pairing_f", {}, c.input, c.f_out});
    }
}

// Words longer than the buffers are read safely. The longest line that fits
// builds a trie as deep as the line: slow in the sanitizer build, hence the
// long time limit.
TEST(PrefixPairingTries, LongWordsStayWithinTheirBuffers) {
    const run_options slow{120000};
    // Read whole, its line feed with it: the next line is the word a.
    const std::string long_line(500498, 'a');
    expect_case({"prefix_pairing_f", {}, "1\n" + long_line + "\na\n", lines({"2 1"})}, slow);
    // Too long for the buffers; the first letter already takes them out.
    expect_case({"prefix_pairing_e", {}, "1\nB" + long_line + "\na\n", "", 1});
    expect_case({"prefix_pairing_c", {}, "1\nB" + std::string(1000005, 'a') + "\na\n", "", 1});
}

TEST(PrefixPairingTries, RejectInputTheyCannotFile) {
    // Characters outside a to z and more words than the capacity: nothing is
    // written and the exit status is 1.
    const std::vector<io_case> cases = {
        {"prefix_pairing_c", {}, "1\na\naB\n", "", 1},
        {"prefix_pairing_c", {}, "500003\n", "", 1},
        {"prefix_pairing_c", {}, "2147483647\n", "", 1},
        {"prefix_pairing_d", {}, "1\na\na1\n", "", 1},
        {"prefix_pairing_d", {}, "150003\n", "", 1},
        {"prefix_pairing_d", {}, "1\na\n" + std::string(1000001, 'a') + "\n", "", 1},
        {"prefix_pairing_e", {}, "1\na\na \n", "", 1},
        {"prefix_pairing_e", {}, "250250\n", "", 1},
        {"prefix_pairing_f", {}, "1\na b\na\n", "", 1},
        {"prefix_pairing_f", {}, "1\na\na\rb\n", "", 1},
    };
    for (const io_case& c : cases) expect_case(c);
}

// The programs with their line rules; prefix_pairing_a only runs where a
// complete pairing exists, since it does not end otherwise.
struct program_rule {
    std::string program;
    line_rule rule;
};
const std::vector<program_rule> PROGRAMS = {
    {"prefix_pairing_a", line_rule::shorter_first},          {"prefix_pairing_b", line_rule::prefix_first},
    {"prefix_pairing_c", line_rule::prefix_first},           {"prefix_pairing_d", line_rule::prefix_first},
    {"prefix_pairing_e", line_rule::prefix_last_ascending},  {"prefix_pairing_f", line_rule::prefix_first_ascending},
};

// Runs every program on the words; each must write a valid pairing in its own
// order, complete exactly when one exists. Returns the number of lines of the
// trie programs, which must agree.
void check_all_programs(const std::vector<std::string>& words, bool complete_exists) {
    const std::string input = prefix_pairing::word_list(words);
    std::size_t trie_lines = std::string::npos;
    for (const program_rule& p : PROGRAMS) {
        if (p.program == "prefix_pairing_a" && !complete_exists) continue;
        const run_result r = run_program(p.program, {}, input, run_options{10000});
        ASSERT_FALSE(r.timed_out) << p.program << " <<< " << input;
        EXPECT_EQ(r.signal, 0) << p.program;
        EXPECT_EQ(r.err, "") << p.program;
        if (p.program == "prefix_pairing_b" && !complete_exists) {
            EXPECT_EQ(r.status, 1) << input;
            EXPECT_EQ(r.out, "") << input;
            continue;
        }
        EXPECT_EQ(r.status, 0) << p.program << " <<< " << input;
        EXPECT_EQ(check_pairing(words, r.out, p.rule, complete_exists), "") << p.program << " <<< " << input;
        if (p.program < "prefix_pairing_c") continue;
        const std::size_t count = static_cast<std::size_t>(std::count(r.out.begin(), r.out.end(), '\n'));
        if (trie_lines == std::string::npos) trie_lines = count;
        EXPECT_EQ(count, trie_lines) << p.program << " <<< " << input;
    }
}

TEST(PrefixPairingChecker, SmallRandomListsOnAllPrograms) {
    std::mt19937 rng(20240611);
    int with_pairing = 0;
    for (int round = 0; round < 50; ++round) {
        const int pair_count = std::uniform_int_distribution<int>(1, 5)(rng);
        const std::vector<std::string> words = prefix_pairing::random_words(rng, pair_count, 2, 3);
        const bool exists = prefix_pairing::has_complete_pairing(words);
        with_pairing += exists;
        check_all_programs(words, exists);
        if (HasFatalFailure()) return;
    }
    // Both kinds of instance must have been met.
    EXPECT_GT(with_pairing, 10);
    EXPECT_LT(with_pairing, 40);
}

TEST(PrefixPairingChecker, LargerListsWithAndWithoutPairings) {
    // Lists built from pairs (w, an extension of w) have a complete pairing;
    // one extra unrelated pair of words takes it away.
    std::mt19937 rng(777);
    for (int round = 0; round < 15; ++round) {
        const int pair_count = std::uniform_int_distribution<int>(5, 40)(rng);
        std::vector<std::string> words = prefix_pairing::random_words(rng, pair_count, 3, 4);
        for (int k = 0; k < pair_count; ++k) words[2 * k + 1] = words[2 * k] + words[2 * k + 1].substr(0, rng() % 3);
        const bool broken = round % 3 == 2;
        if (broken) words.back() = std::string("d") + words.back();
        std::shuffle(words.begin(), words.end(), rng);
        check_all_programs(words, !broken);
        if (HasFatalFailure()) return;
    }
}

TEST(PrefixPairingAgreement, ChainsGiveTheSameLinesInCAndD) {
    // When every word is a prefix of one word, no trie node has two children
    // and the shuffle of prefix_pairing_c changes nothing.
    std::mt19937 rng(4242);
    for (int round = 0; round < 12; ++round) {
        const std::string longest = prefix_pairing::random_words(rng, 1, 3, 12)[0] + "abc";
        const int pair_count = std::uniform_int_distribution<int>(1, 12)(rng);
        std::vector<std::string> words(2 * pair_count);
        for (std::string& w : words) w = longest.substr(0, 1 + rng() % longest.size());
        const std::string input = prefix_pairing::word_list(words);
        EXPECT_EQ(harness::output_of("prefix_pairing_c", {}, input), harness::output_of("prefix_pairing_d", {}, input))
            << input;
    }
}

TEST(PrefixPairingAgreement, LinesOfEAndFAreThoseOfDSorted) {
    std::mt19937 rng(99);
    for (int round = 0; round < 15; ++round) {
        const int pair_count = std::uniform_int_distribution<int>(1, 15)(rng);
        const std::string input = prefix_pairing::word_list(prefix_pairing::random_words(rng, pair_count, 3, 3));
        std::vector<std::pair<long long, long long>> d_pairs, e_pairs, f_pairs;
        ASSERT_TRUE(prefix_pairing::parse_lines(harness::output_of("prefix_pairing_d", {}, input), d_pairs));
        ASSERT_TRUE(prefix_pairing::parse_lines(harness::output_of("prefix_pairing_e", {}, input), e_pairs));
        ASSERT_TRUE(prefix_pairing::parse_lines(harness::output_of("prefix_pairing_f", {}, input), f_pairs));
        std::sort(d_pairs.begin(), d_pairs.end());
        EXPECT_EQ(f_pairs, d_pairs) << input;
        for (auto& pair : e_pairs) std::swap(pair.first, pair.second);
        EXPECT_EQ(e_pairs, d_pairs) << input;
    }
}

}  // namespace
