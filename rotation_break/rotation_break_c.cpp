// rotation_break_c: "NO" when every number after the first is the cyclic
// successor (x % n) + 1 of the one before it, else "YES" and the first breaking
// position. Stores all n numbers (each minus 1), then scans the pairs in order.
// A negative n or a failed allocation gives exit status 1 and no output.
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <new>
#include <vector>

int wrap_add(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// The 1-based position of the first number that is not the successor of the
// one before it, or 0 when there is none.
int find_break(const std::vector<int>& sequence) {
    const int n = static_cast<int>(sequence.size());
    for (int i = 0; i + 1 < n; ++i)
        if (wrap_add(sequence[i], 1) % n != sequence[i + 1]) return i + 2;
    return 0;
}

int main() {
    int n = 0;
    scanf("%d", &n);
    if (n < 0) return 1;
    std::vector<int> sequence;
    try {
        sequence.assign(n, 0);
    } catch (const std::bad_alloc&) {
        return 1;
    }
    for (int& element : sequence) {
        int x = 0;
        scanf("%d", &x);
        element = wrap_add(x, -1);
    }
    const int position = find_break(sequence);
    if (position > 0)
        std::cout << "YES" << std::endl << position << std::endl;
    else
        std::cout << "NO" << std::endl;
    return 0;
}
