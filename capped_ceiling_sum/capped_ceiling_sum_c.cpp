// capped_ceiling_sum_c: the ceiling of the first number over k plus, for every
// later number, the smaller of its own ceiling and the first ceiling minus one.
// One pass by the closed formula: 32-bit ceilings (x + k - 1 wraps modulo
// 2^32), each term added to a 64-bit total. With k = 0 no ceiling exists: exit 1.
#include <climits>
#include <cstdint>
#include <cstdio>

int wrap_add(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// (x + k - 1) / k, truncating; the one quotient that traps (the most negative
// value over -1) wraps to itself.
int ceiling(int x, int k) {
    const int dividend = wrap_add(x, wrap_add(k, -1));
    if (k == -1 && dividend == INT_MIN) return dividend;
    return dividend / k;
}

int main() {
    int n = 0, k = 0;
    scanf("%d%d", &n, &k);
    if (n <= 0) {
        printf("%lld\n", 0LL);
        return 0;
    }
    int x = 0;
    scanf("%d", &x);
    if (k == 0) return 1;
    const int first_ceiling = ceiling(x, k);
    const int cap = wrap_add(first_ceiling, -1);
    long long total = first_ceiling;
    for (int i = 1; i < n; ++i) {
        scanf("%d", &x);
        const int c = ceiling(x, k);
        total += c < cap ? c : cap;
    }
    printf("%lld\n", total);
    return 0;
}
