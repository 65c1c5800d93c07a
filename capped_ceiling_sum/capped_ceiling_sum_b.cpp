// capped_ceiling_sum_b: the capped ceiling sum by simulation. While the first
// number exceeds k, every number loses k (32-bit, wrapping) in one round, and
// each number positive at the start of a round counts once; prints count + 1.
// A negative n, a failed allocation, or a k <= 0 below the first number (the
// rounds would never lower it) gives exit status 1 and no output.
#include <cstdint>
#include <cstdio>
#include <new>
#include <vector>

int wrap_sub(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// Runs the rounds and returns the count of positive numbers seen (wrapping);
// values[0] exists, and k >= 1 whenever a round runs, so the loop ends.
std::uint32_t count_positive(std::vector<int>& values, int k) {
    std::uint32_t count = 0;
    while (k < values[0]) {
        for (int& value : values) {
            if (value > 0) ++count;
            value = wrap_sub(value, k);
        }
    }
    return count;
}

int main() {
    int n = 0, k = 0;
    scanf("%d%d", &n, &k);
    if (n < 0) return 1;
    std::vector<int> values;
    try {
        values.assign(n, 0);
    } catch (const std::bad_alloc&) {
        return 1;
    }
    for (int& value : values) scanf("%d", &value);
    std::uint32_t count = 0;
    if (n > 0) {
        if (k <= 0 && k < values[0]) return 1;
        count = count_positive(values, k);
    }
    printf("%d\n", static_cast<int>(count + 1));
    return 0;
}
