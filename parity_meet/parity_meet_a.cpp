// parity_meet_a: the least meeting cost |b - i| + |d - i| over the meeting
// values i = 0, 1, ..., a + b with i <= c + d and both a + b - i and c + d - i
// even, trying every candidate in turn; a + b + c + d when none qualifies.
// Sums and costs are 32-bit and wrap modulo 2^32.
#include <cstdint>
#include <iostream>

int add32(int x, int y) { return static_cast<int>(static_cast<uint32_t>(x) + static_cast<uint32_t>(y)); }

int sub32(int x, int y) { return static_cast<int>(static_cast<uint32_t>(x) - static_cast<uint32_t>(y)); }

int abs32(int x) { return x < 0 ? sub32(0, x) : x; }

int meet_cost(int b, int d, int i) { return add32(abs32(sub32(b, i)), abs32(sub32(d, i))); }

bool is_even(int x) { return (x & 1) == 0; }

int main() {
    int a = 0, b = 0, c = 0, d = 0;
    std::cin >> a >> b >> c >> d;
    const int ab = add32(a, b);
    const int cd = add32(c, d);
    int best = add32(ab, cd);
    // A 64-bit index, so that the loop also ends when a + b is the largest int.
    for (long long i = 0; i <= ab; ++i) {
        const int value = static_cast<int>(i);
        if (value > cd || !is_even(sub32(ab, value)) || !is_even(sub32(cd, value))) continue;
        const int cost = meet_cost(b, d, value);
        if (cost < best) best = cost;
    }
    std::cout << best << "\n";
    return 0;
}
