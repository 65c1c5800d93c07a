// The generator's random source: the 48-bit linear congruential generator of
// the test-generator library, seeded from the command-line texts, with the
// draws and the shuffle that vorlith uses. Every test depends on these bits,
// so each step follows that library's arithmetic exactly.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace random_layer {

// Writes the failure message and ends the program with status 3 through
// exit(), so that everything already written to standard output reaches it.
[[noreturn]] inline void quit_fail(const char* message) {
    std::fprintf(stderr, "FAIL %s\n", message);
    std::exit(3);
}

class random_source {
public:
    static constexpr std::uint64_t MULTIPLIER = 0x5DEECE66DULL;
    static constexpr std::uint64_t ADDEND = 0xBULL;
    static constexpr std::uint64_t MASK = (1ULL << 48) - 1;
    static constexpr std::uint64_t SEED_START = 0x363296344BF00A53ULL;

    // Seeds from every argument after the program name, byte by byte; each
    // byte goes through a signed char, as the library does.
    void seed_from_arguments(int argc, char* argv[]) {
        const std::uint64_t per_argument = MULTIPLIER / ADDEND;
        std::uint64_t s = SEED_START;
        for (int i = 1; i < argc; ++i) {
            for (const char* p = argv[i]; *p != '\0'; ++p) {
                const auto v = static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(*p)));
                s = s * MULTIPLIER + v + ADDEND;
            }
            s += per_argument;
        }
        state = s & MASK;
    }

    // A uniform int from `from` to `to` inclusive; to < from is a failure.
    int next(int from, int to) {
        const long long size = static_cast<long long>(to) - from + 1;
        return static_cast<int>(next_below64(size) + from);
    }

    // A uniform int in 0..n-1 for n > 0, as the library's one-bound int draw.
    int next_below(int n) {
        if (n <= 0) quit_fail("random_t::next(int n): n must be positive");
        if ((n & -n) == n) return static_cast<int>((static_cast<long long>(n) * next_bits(31)) >> 31);
        const long long limit = (INT32_MAX / n) * static_cast<long long>(n);
        long long r;
        do {
            r = next_bits(31);
        } while (r >= limit);
        return static_cast<int>(r % n);
    }

private:
    std::uint64_t state = 0;

    long long next_bits(int bits) {
        if (bits <= 48) {
            state = (state * MULTIPLIER + ADDEND) & MASK;
            return static_cast<long long>(state >> (48 - bits));
        }
        // 63 bits: a 31-bit draw above a 32-bit one.
        const long long high = next_bits(31);
        return (high << 32) ^ next_bits(32);
    }

    long long next_below64(long long n) {
        if (n <= 0) quit_fail("random_t::next(long long n): n must be positive");
        const long long limit = (INT64_MAX / n) * n;
        long long r;
        do {
            r = next_bits(63);
        } while (r >= limit);
        return r % n;
    }
};

inline random_source rnd;

// Seeds rnd from the arguments; versions 0 and 1 seed alike, and this layer
// implements the version-1 wide draw only.
inline void registerGen(int argc, char* argv[], int /*version*/) { rnd.seed_from_arguments(argc, argv); }

// Exchanges each element after the first with one at or before it, front to back.
template <typename Iterator>
void shuffle(Iterator first, Iterator last) {
    const long long length = last - first;
    for (long long k = 1; k < length; ++k) {
        const int j = rnd.next_below(static_cast<int>(k + 1));
        std::swap(first[k], first[j]);
    }
}

}  // namespace random_layer
