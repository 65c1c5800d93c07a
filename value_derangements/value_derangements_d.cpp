// Counts, modulo 1000000007, the rearrangements of n items in which no position
// receives an item of its own value: a dynamic programme over the value classes
// weighs every choice of bad pairs, and an inclusion-exclusion sum over their
// number turns the weights into the count. Binomials come from a triangle built
// by addition; all residues are kept in 32 bits.
#include <cstdio>

const int MAX_ITEMS = 3007;
const int MOD = 1000000007;

int item_count;
int count_of[MAX_ITEMS];
int fact[MAX_ITEMS];
int binom[MAX_ITEMS][MAX_ITEMS];
int ways[MAX_ITEMS][MAX_ITEMS];

void add_mod(int* p, int a) {
    *p += a;
    if (*p > MOD - 1) *p -= MOD;
}

int mul_mod(int a, int b) {
    return static_cast<long long>(a) * b % MOD;
}

void build_binomials() {
    binom[0][0] = 1;
    for (int r = 1; r < MAX_ITEMS; r++) {
        binom[r][0] = 1;
        for (int col = 1; col <= r; col++) {
            binom[r][col] = binom[r - 1][col];
            add_mod(&binom[r][col], binom[r - 1][col - 1]);
        }
    }
}

// Reads the values and sizes their classes; a value outside the class table
// forms no class and is dropped.
void read_values(int n) {
    fact[0] = 1;
    for (int i = 1; i <= n; i++) {
        fact[i] = static_cast<long long>(fact[i - 1]) * i % MOD;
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
                int t2 = static_cast<long long>(binom[c][k]) * binom[c][k] % MOD;
                int t = mul_mod(ways[i - 1][j], t2);
                t = mul_mod(fact[k], t);
                add_mod(&ways[i][j + k], t);
            }
        }
    }
}

int alternating_sum(int n) {
    int answer = 0;
    for (int j = 0; j <= n; j++) {
        int t = mul_mod(ways[n][j], fact[n - j]);
        add_mod(&answer, j % 2 == 1 ? MOD - t : t);
    }
    return answer;
}

int main() {
    build_binomials();
    scanf("%d", &item_count);
    int n = item_count;
    // A negative count, or more items than the tables hold, counts nothing.
    if (n < 0 || n > MAX_ITEMS - 1) {
        printf("%d\n", 0);
        return 0;
    }
    read_values(n);
    count_bad_pairs(n);
    printf("%d\n", alternating_sum(n));
    return 0;
}
