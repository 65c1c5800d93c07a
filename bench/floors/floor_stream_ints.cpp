// Writes N integers (N from the command line) in pairs per line through
// formatted stream insertion, as vorlith writes its test.
#include <cstdlib>
#include <iostream>

int main(int argc, char* argv[]) {
    const long long count = argc > 1 ? std::atoll(argv[1]) : 0;
    for (long long i = 0; i < count; i += 2) std::cout << static_cast<int>(i % 1000000 + 1) << " " << 3 << "\n";
    return 0;
}
