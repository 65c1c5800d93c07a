// capped_ceiling_sum_a: the ceiling of the first number over k plus, for every
// later number, the smaller of its own ceiling and the first ceiling minus one.
// One pass by the closed formula in 64-bit arithmetic (sums wrap modulo 2^64);
// stream input and output. With k = 0 no ceiling exists: exit status 1.
#include <cstdint>
#include <iostream>
#include <limits>

long long wrap_add(long long a, long long b) {
    return static_cast<long long>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

// (x + k - 1) / k, truncating; the one quotient that traps (the most negative
// value over -1) wraps to itself.
long long ceiling(long long x, long long k) {
    const long long dividend = wrap_add(x, wrap_add(k, -1));
    if (k == -1 && dividend == std::numeric_limits<long long>::min()) return dividend;
    return dividend / k;
}

int main() {
    int n = 0, k = 0;
    std::cin >> n >> k;
    long long x = 0;
    std::cin >> x;
    if (k == 0) return 1;
    const long long first_ceiling = ceiling(x, k);
    const long long cap = wrap_add(first_ceiling, -1);
    long long total = first_ceiling;
    for (int i = 1; i < n; ++i) {
        std::cin >> x;
        const long long c = ceiling(x, k);
        total = wrap_add(total, c < cap ? c : cap);
    }
    std::cout << total << std::endl;
    return 0;
}
