// rotation_break_b: "NO" when the sequence is a rotation of 1..n, else "YES"
// and the first breaking position. A plain scan tests x[j] = x[j-1] + 1
// (32-bit, wrapping); when it first breaks at the wrap from n to 1, a cyclic
// re-scan from there tests every other pair once. Holds at most 100499
// numbers: a longer sequence gives exit status 1 and no output.
#include <cstdint>
#include <cstdio>

const int SEQUENCE_CAPACITY = 100500;

int sequence[SEQUENCE_CAPACITY];

int wrap_add(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// The first j in 2..n with x[j] != x[j-1] + 1, or 0 when there is none.
int plain_scan(int n) {
    for (int j = 2; j <= n; ++j)
        if (sequence[j] != wrap_add(sequence[j - 1], 1)) return j;
    return 0;
}

// Tests the pairs from p onwards around the cycle, back to (p-2, p-1); the
// position of the first break, or 0 when there is none.
int cyclic_rescan(int n, int p) {
    int cur = p;
    while (true) {
        const int next = cur + 1 > n ? 1 : cur + 1;
        if (next == p) return 0;
        if (sequence[next] != wrap_add(sequence[cur], 1)) return next;
        cur = next;
    }
}

int find_break(int n) {
    const int p = plain_scan(n);
    if (p > 0 && sequence[p] == 1 && sequence[p - 1] == n) return cyclic_rescan(n, p);
    return p;
}

int main() {
    int n = 0;
    scanf("%d", &n);
    if (n <= 0) {
        puts("NO");
        return 0;
    }
    if (n >= SEQUENCE_CAPACITY) return 1;
    for (int j = 1; j <= n; ++j) scanf("%d", &sequence[j]);
    const int position = n > 1 ? find_break(n) : 0;
    if (position > 0) {
        puts("YES");
        printf("%d\n", position);
    } else {
        puts("NO");
    }
    return 0;
}
