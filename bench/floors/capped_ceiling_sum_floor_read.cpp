// Reads two counts and then as many integers as the first says, with scanf
// ("scanf") or stream extraction ("stream", 64-bit), and prints their sum: the
// least any capped-ceiling-sum program must do with the same input. Like the
// programs, it reads on a second thread, which makes standard I/O take its
// locks (per character in a stream that is synchronised with it).
#include <pthread.h>

#include <cstdio>
#include <cstring>
#include <iostream>

bool stream = false;

void* read_all(void*) {
    int n = 0, k = 0;
    long long sum = 0;
    if (stream) {
        std::cin >> n >> k;
        for (long long i = 0, x = 0; i < n && std::cin >> x; ++i) sum += x;
        std::cout << sum << std::endl;
    } else {
        if (scanf("%d%d", &n, &k) != 2) return nullptr;
        for (int i = 0, x = 0; i < n && scanf("%d", &x) == 1; ++i) sum += x;
        printf("%lld\n", sum);
    }
    return nullptr;
}

int main(int argc, char* argv[]) {
    stream = argc > 1 && std::strcmp(argv[1], "stream") == 0;
    pthread_t thread;
    if (pthread_create(&thread, nullptr, read_all, nullptr) != 0) return 1;
    pthread_join(thread, nullptr);
    return 0;
}
