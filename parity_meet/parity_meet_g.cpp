// parity_meet_g: the meeting cost by a closed formula: s when b = d,
// s + D - (c & 1) - g_a when b > d and s + D - (a & 1) - g_c when b < d, where
// s = a % 2 + c % 2 (remainders take the sign of the dividend), & 1 is the low
// bit, D = |b - d|, and g_a (g_c) is 1 when a (c) is odd and c % 2 (a % 2)
// differs from D; 32-bit arithmetic that wraps, no line feed after the number.
#include <cstdint>
#include <iostream>

int add32(int x, int y) { return static_cast<int>(static_cast<uint32_t>(x) + static_cast<uint32_t>(y)); }

int sub32(int x, int y) { return static_cast<int>(static_cast<uint32_t>(x) - static_cast<uint32_t>(y)); }

// |b - d| as the larger minus the smaller.
int distance(int b, int d) { return b > d ? sub32(b, d) : sub32(d, b); }

int meet_formula(int a, int b, int c, int d) {
    const int s = a % 2 + c % 2;
    if (b == d) return s;
    const int D = distance(b, d);
    if (b > d) {
        const int g_a = (a & 1) == 1 && c % 2 != D ? 1 : 0;
        return sub32(sub32(add32(s, D), c & 1), g_a);
    }
    const int g_c = (c & 1) == 1 && a % 2 != D ? 1 : 0;
    return sub32(sub32(add32(s, D), a & 1), g_c);
}

int main() {
    int a = 0, b = 0, c = 0, d = 0;
    std::cin >> a >> b >> c >> d;
    std::cout << meet_formula(a, b, c, d);
    return 0;
}
