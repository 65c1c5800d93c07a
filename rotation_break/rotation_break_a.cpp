// rotation_break_a: "NO" when every number after the first is the cyclic
// successor (x % n) + 1 of the one before it, else "YES" and the first breaking
// position. Reads through detached, untied streams and stops at the first
// break. A negative n or a failed allocation gives exit status 1 and no output.
#include <cstdint>
#include <iostream>
#include <new>
#include <vector>

std::vector<int> sequence;

int wrap_add(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// Reads the numbers into sequence (each minus 1) up to the first break;
// returns its 1-based position, or 0 when there is none.
int find_break(int n) {
    int x = 0;
    std::cin >> x;
    sequence[0] = wrap_add(x, -1);
    for (int i = 1; i < n; ++i) {
        std::cin >> x;
        sequence[i] = wrap_add(x, -1);
        if (sequence[i] != wrap_add(sequence[i - 1], 1) % n) return i + 1;
    }
    return 0;
}

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    int n = 0;
    std::cin >> n;
    if (n < 0) return 1;
    try {
        sequence.assign(n, 0);
    } catch (const std::bad_alloc&) {
        return 1;
    }
    const int position = n > 0 ? find_break(n) : 0;
    if (position > 0)
        std::cout << "YES\n" << position << "\n";
    else
        std::cout << "NO\n";
    return 0;
}
