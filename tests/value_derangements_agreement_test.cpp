// value_derangements_a to _d against reference counts written from the
// definition, on random inputs with a fixed seed: all four on small n, the
// modular three on medium n and at their capacities, and values outside 1..n,
// which value_derangements_a compares as they are and the others leave classless.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>

#include "harness/process.h"
#include "value_derangements/reference_count.h"

using value_derangements_ref::count_by_classes;
using value_derangements_ref::count_by_permutations;

namespace {

// Reference counts are reduced by this prime before they are compared with the output of the
// modular counters.
const uint64_t MOD = 1000000007;
const std::vector<std::string> MODULAR = {"value_derangements_b", "value_derangements_c", "value_derangements_d"};

// Puts n on the first line and the values, separated by single spaces, on the second; with no
// values the second line is empty, so n = 0 gives "0\n\n".
std::string input_of(const std::vector<int>& values) {
    std::string text = std::to_string(values.size()) + "\n";
    for (size_t d = 0; d < values.size(); d++) text += std::to_string(values[d]) + (d + 1 < values.size() ? " " : "");
    return text + "\n";
}

// n values drawn from 1..classes, so that some classes are large and some values missing.
std::vector<int> random_classes(std::mt19937& rng, int n, int classes) {
    std::vector<int> values(n);
    for (int& v : values) v = std::uniform_int_distribution<int>(1, classes)(rng);
    return values;
}

// value_derangements_a prints its wrapping 32-bit counter as a signed number, so the count is cut
// to 32 bits and read as signed; for example, 4294967295 prints as -1.
std::string signed_32(uint64_t count) {
    return std::to_string(static_cast<int32_t>(static_cast<uint32_t>(count)));
}

// The modular counters that check the input of one round: value_derangements_d
// builds its whole binomial triangle at every start, so it takes every fourth.
std::vector<std::string> modular_for(int round) {
    // Rounds 0, 4, 8 and so on include value_derangements_d; the other rounds check only b and c.
    if (round % 4 == 0) return MODULAR;
    return {"value_derangements_b", "value_derangements_c"};
}

std::string run(const std::string& program, const std::string& input) {
    return harness::output_of(program, {}, input);
}

TEST(ValueDerangementsAgreement, ReferenceCountsAgreeWithEachOther) {
    std::mt19937 rng(11);
    for (int round = 0; round < 300; round++) {
        const int n = std::uniform_int_distribution<int>(0, 7)(rng);
        std::vector<int> values(n);
        // Values from -1 to n + 1 mix values inside 1..n with values outside it.
        for (int& v : values) v = std::uniform_int_distribution<int>(-1, n + 1)(rng);
        // The full int range gives every value a class, as value_derangements_a compares raw
        // values; 1..n gives a class only to values inside it, as the modular counters do.
        for (const auto& range : {std::pair<long long, long long>{INT_MIN, INT_MAX}, {1, n}})
            ASSERT_EQ(count_by_permutations(values, range.first, range.second),
                      count_by_classes(values, range.first, range.second))
                << input_of(values);
    }
    // Fourteen distinct values make the count the derangement number D(14), checked here at a size
    // where the permutation count would be too slow.
    std::vector<int> fourteen(14);
    for (int v = 1; v <= 14; v++) fourteen[v - 1] = v;
    EXPECT_EQ(count_by_classes(fourteen, 1, 14), 32071101049u);
}

TEST(ValueDerangementsAgreement, AllFourMatchTheReferenceOnSmallInputs) {
    std::mt19937 rng(2024);
    for (int round = 0; round < 40; round++) {
        // n stays at 9 or below because the permutation reference walks all n! orders, which is
        // 362880 for n = 9.
        const int n = std::uniform_int_distribution<int>(0, 9)(rng);
        // The upper bound max(n, 1) keeps the distribution valid when n = 0.
        const int classes = std::uniform_int_distribution<int>(1, std::max(n, 1))(rng);
        const std::vector<int> values = random_classes(rng, n, classes);
        const std::string input = input_of(values);
        // All values lie in 1..classes, which is within 1..n, so raw comparison and class
        // comparison give the same count for every program.
        const uint64_t count = count_by_permutations(values, 1, n);
        ASSERT_EQ(run("value_derangements_a", input), signed_32(count) + "\n") << input;
        for (const std::string& program : modular_for(round))
            ASSERT_EQ(run(program, input), std::to_string(count % MOD) + "\n") << program << "\n" << input;
    }
}

TEST(ValueDerangementsAgreement, ValuesOutsideTheRange) {
    std::mt19937 rng(99);
    for (int round = 0; round < 30; round++) {
        const int n = std::uniform_int_distribution<int>(1, 8)(rng);
        // The pool straddles each class table's edge (3006 and 3007 for b and d, 5001 and 5002 for
        // c) and includes 0, negatives and both int extremes.
        const std::vector<int> pool = {INT_MIN, -1, 0, 1, 2, n, n + 1, 3006, 3007, 5001, 5002, INT_MAX};
        std::vector<int> values(n);
        for (int& v : values) v = pool[std::uniform_int_distribution<size_t>(0, pool.size() - 1)(rng)];
        const std::string input = input_of(values);
        ASSERT_EQ(run("value_derangements_a", input), signed_32(count_by_classes(values, INT_MIN, INT_MAX)) + "\n")
            << input;
        // The modular counters leave any value outside 1..n without a class, wherever it falls
        // relative to their tables.
        const std::string modular = std::to_string(count_by_classes(values, 1, n) % MOD) + "\n";
        for (const std::string& program : modular_for(round))
            ASSERT_EQ(run(program, input), modular) << program << "\n" << input;
    }
}

TEST(ValueDerangementsAgreement, ModularCountersMatchTheReferenceOnMediumInputs) {
    std::mt19937 rng(5);
    for (int round = 0; round < 15; round++) {
        // For n from 10 to 20 only the class reference is fast enough, and its count still fits 64
        // bits.
        const int n = std::uniform_int_distribution<int>(10, 20)(rng);
        const std::vector<int> values = random_classes(rng, n, std::uniform_int_distribution<int>(2, n)(rng));
        const std::string input = input_of(values);
        const std::string count = std::to_string(count_by_classes(values, 1, n) % MOD) + "\n";
        for (const std::string& program : modular_for(round))
            ASSERT_EQ(run(program, input), count) << program << "\n" << input;
    }
}

TEST(ValueDerangementsAgreement, ModularCountersAgreeAtTheSharedCapacity) {
    std::mt19937 rng(3006);
    // 3006 items is the largest count b and d accept, and c accepts it too; with no reference at
    // this size, only agreement between the three is checked.
    const std::string input = input_of(random_classes(rng, 3006, 40));
    const std::string b = run("value_derangements_b", input);
    EXPECT_EQ(run("value_derangements_c", input), b);
    EXPECT_EQ(run("value_derangements_d", input), b);
    // A result of 0 is also what each counter prints when a count exceeds its table, so this check
    // rules that case out.
    EXPECT_NE(b, "0\n");
}

TEST(ValueDerangementsAgreement, WidestCounterGivesTheDerangementNumberAtItsCapacity) {
    uint64_t derangements = 1;  // D(0); D(n) = n D(n - 1) + (-1)^n
    // Odd n adds MOD - 1, which is -1 mod MOD; traced, this gives D(1) = 0, D(2) = 1 and D(3) = 2.
    for (uint64_t n = 1; n <= 5000; n++) derangements = (n * derangements + (n % 2 ? MOD - 1 : 1)) % MOD;
    std::vector<int> values(5000);
    for (int v = 1; v <= 5000; v++) values[v - 1] = v;
    // Distinct values give classes of size 1, so any order should yield D(5000); 5000 is the
    // largest count c accepts.
    std::shuffle(values.begin(), values.end(), std::mt19937(5000));
    EXPECT_EQ(run("value_derangements_c", input_of(values)), std::to_string(derangements) + "\n");
}

}  // namespace
