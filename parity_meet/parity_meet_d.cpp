// parity_meet_d: the meeting cost by a closed formula: s when b = d, otherwise
// s + D - (a & 1) - (c & 1), where s = a % 2 + c % 2 (remainders take the sign
// of the dividend), a & 1 is the low bit and D = |b - d|; 32-bit arithmetic
// that wraps modulo 2^32, no line feed after the number.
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
    return sub32(sub32(add32(s, D), a & 1), c & 1);
}

int main() {
    int a = 0, b = 0, c = 0, d = 0;
    std::cin >> a >> b >> c >> d;
    std::cout << meet_formula(a, b, c, d);
    return 0;
}
