// Reads two counts and then as many integers as the first says, with scanf
// ("scanf") or stream extraction ("stream", 64-bit), and prints their sum: the
// least any capped-ceiling-sum program must do with the same input.
#include <cstdio>
#include <cstring>
#include <iostream>
int main(int argc, char* argv[]) {
    const bool stream = argc > 1 && std::strcmp(argv[1], "stream") == 0;
    int n = 0, k = 0;
    long long sum = 0;
    if (stream) {
        std::cin >> n >> k;
        for (long long i = 0, x = 0; i < n && std::cin >> x; ++i) sum += x;
        std::cout << sum << std::endl;
    } else {
        if (scanf("%d%d", &n, &k) != 2) return 1;
        for (int i = 0, x = 0; i < n && scanf("%d", &x) == 1; ++i) sum += x;
        printf("%lld\n", sum);
    }
    return 0;
}
