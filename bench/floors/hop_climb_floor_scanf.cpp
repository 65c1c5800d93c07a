// Reads every integer of standard input with scanf "%d", as hop_climb_a to
// hop_climb_d read their test, and prints their sum.
#include <cstdio>

int main() {
    long long sum = 0;
    int x;
    while (std::scanf("%d", &x) == 1) sum += x;
    std::printf("%lld\n", sum);
    return 0;
}
