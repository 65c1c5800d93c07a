// Reads a count and then as many integers as it says, with scanf ("scanf") or
// through detached, untied streams ("stream"), and prints their sum: the least
// any rotation-break checker that reads everything must do.
#include <cstdio>
#include <cstring>
#include <iostream>
int main(int argc, char* argv[]) {
    const bool stream = argc > 1 && std::strcmp(argv[1], "stream") == 0;
    int n = 0;
    long long sum = 0;
    if (stream) {
        std::ios::sync_with_stdio(false);
        std::cin.tie(nullptr);
        std::cin >> n;
        for (int i = 0, x = 0; i < n && std::cin >> x; ++i) sum += x;
        std::cout << sum << "\n";
    } else {
        if (scanf("%d", &n) != 1) return 1;
        for (int i = 0, x = 0; i < n && scanf("%d", &x) == 1; ++i) sum += x;
        printf("%lld\n", sum);
    }
    return 0;
}
