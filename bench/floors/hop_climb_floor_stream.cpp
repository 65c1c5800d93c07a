// Reads every integer of standard input by stream extraction from detached,
// untied streams, as hop_climb_e reads its test, and prints their sum.
#include <iostream>

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    long long sum = 0;
    int x;
    while (std::cin >> x) sum += x;
    std::cout << sum << "\n";
    return 0;
}
