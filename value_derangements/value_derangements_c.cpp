// Counts, modulo 1000000007, the rearrangements of n items in which no position
// receives an item of its own value: a dynamic programme over the value classes
// weighs every choice of bad pairs, and a signed inclusion-exclusion sum over
// their number turns the weights into the count. One 30-bit power gives the
// last inverse factorial; the others follow from it by multiplication.
#include <iostream>

const int MAX_ITEMS = 5001;
const long long MOD = 1000000007;

long long item_count;
long long count_of[MAX_ITEMS];
long long fact[MAX_ITEMS];
long long inv_fact[MAX_ITEMS];
long long ways[MAX_ITEMS][MAX_ITEMS];

long long power_mod(long long a, long long e) {
    long long result = 1;
    for (int bit = 0; bit < 30; bit++) {
        if ((e >> bit) & 1) result = result * a % MOD;
        a = a * a % MOD;
    }
    return result;
}

long long binomial(int n, int k) {
    return fact[n] * inv_fact[k] % MOD * inv_fact[n - k] % MOD;
}

// Reads the values; the class of value v is kept at entry v - 1, and a value
// outside the class table forms no class and is dropped.
void read_values(long long n) {
    fact[0] = 1;
    for (long long i = 1; i <= n; i++) {
        fact[i] = fact[i - 1] * i % MOD;
        int v = 0;
        std::cin >> v;
        if (v >= 1 && v <= MAX_ITEMS) count_of[v - 1] += 1;
    }
}

void make_inverses(long long n) {
    inv_fact[n] = power_mod(fact[n], MOD - 2);
    for (long long i = n - 1; i >= 0; i--) inv_fact[i] = inv_fact[i + 1] * (i + 1) % MOD;
}

// ways[i][j]: weighted choices of j bad pairs among the classes of values 1..i.
void count_bad_pairs(long long n) {
    ways[0][0] = 1;
    for (long long i = 1; i <= n; i++) {
        long long c = count_of[i - 1];
        for (long long j = 0; j <= n; j++) {
            for (long long k = 0; k <= c; k++) {
                if (j + k > n) continue;
                long long B = binomial(c, k);
                long long t = B * ways[i - 1][j] % MOD;
                t = t * B % MOD;
                ways[i][j + k] = (t * fact[k] + ways[i][j + k]) % MOD;
            }
        }
    }
}

// The running sum stays within -(MOD - 1)..MOD - 1 and is lifted at the end.
long long alternating_sum(long long n) {
    long long answer = fact[n];
    long long s = 1;
    for (long long j = 1; j <= n; j++) {
        s = -s;
        answer = (s * ways[n][j] * fact[n - j] + answer) % MOD;
    }
    return (answer + MOD) % MOD;
}

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    std::cin >> item_count;
    long long n = item_count;
    // A negative count, or more items than the tables hold, counts nothing.
    if (n < 0 || n > MAX_ITEMS - 1) {
        std::cout << 0LL << "\n";
        return 0;
    }
    read_values(n);
    make_inverses(n);
    if (n > 0) count_bad_pairs(n);
    std::cout << alternating_sum(n) << "\n";
    return 0;
}
