// Counts, modulo 1000000007, the rearrangements of n items in which no position
// receives an item of its own value: a dynamic programme over the value classes
// weighs every choice of bad pairs, and an inclusion-exclusion sum over their
// number turns the weights into the count. Binomials come from factorials and
// inverse factorials, each inverse by a recursive power.
#include <cstdio>

const int MAX_ITEMS = 3007;
const long long MOD = 1000000007;

int item_count;
int count_of[MAX_ITEMS];
long long fact[MAX_ITEMS];
long long inv_fact[MAX_ITEMS];
long long ways[MAX_ITEMS][MAX_ITEMS];

long long power_mod(long long a, long long e) {
    if (e == 0) return 1;
    if (e % 2 == 1) return power_mod(a, e - 1) * a % MOD;
    long long r = power_mod(a, e / 2);
    return r * r % MOD;
}

long long inverse_mod(long long a) {
    return power_mod(a, MOD - 2);
}

long long binomial(int n, int k) {
    return fact[n] * inv_fact[k] % MOD * inv_fact[n - k] % MOD;
}

// Reads the values and sizes their classes; a value outside the class table
// forms no class and is dropped.
void read_values(int n) {
    fact[0] = 1;
    for (int i = 1; i <= n; i++) {
        fact[i] = fact[i - 1] * i % MOD;
        int v = 0;
        scanf("%d", &v);
        if (v >= 0 && v < MAX_ITEMS) count_of[v] += 1;
    }
}

// ways[i][j]: weighted choices of j bad pairs among the classes of values 1..i.
void count_bad_pairs(int n) {
    ways[0][0] = 1;
    for (int i = 1; i <= n; i++) {
        int c = count_of[i];
        for (int j = 0; j <= n; j++) {
            for (int k = 0; k <= c && j + k <= n; k++) {
                long long B = binomial(c, k);
                long long t = B * ways[i - 1][j] % MOD;
                t = t * B % MOD;
                t = t * fact[k] % MOD;
                ways[i][j + k] = (t + ways[i][j + k]) % MOD;
            }
        }
    }
}

long long alternating_sum(int n) {
    long long answer = 0;
    for (int j = 0; j <= n; j++) {
        long long t = ways[n][j] * fact[n - j] % MOD;
        if (j % 2 == 1) t = (MOD - t) % MOD;
        answer = (t + answer) % MOD;
    }
    return answer;
}

int main() {
    scanf("%d", &item_count);
    int n = item_count;
    // A negative count, or more items than the tables hold, counts nothing.
    if (n < 0 || n > MAX_ITEMS - 1) {
        printf("%lld\n", 0LL);
        return 0;
    }
    read_values(n);
    for (int i = n; i >= 0; i--) inv_fact[i] = inverse_mod(fact[i]);
    count_bad_pairs(n);
    printf("%lld\n", alternating_sum(n));
    return 0;
}
