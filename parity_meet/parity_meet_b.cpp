// parity_meet_b: the least meeting cost |b - i| + |d - i| over the meeting
// values among i = 0..SCAN_LIMIT (i <= a + b, i <= c + d, both a + b - i and
// c + d - i even); a + b + c + d when none qualifies. Sums and costs are
// 32-bit and wrap modulo 2^32.
#include <cstdint>
#include <iostream>

const int SCAN_LIMIT = 100;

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
    for (int i = 0; i <= SCAN_LIMIT; ++i) {
        if (i > ab || i > cd || !is_even(sub32(ab, i)) || !is_even(sub32(cd, i))) continue;
        const int cost = meet_cost(b, d, i);
        if (cost < best) best = cost;
    }
    std::cout << best << std::endl;
    return 0;
}
