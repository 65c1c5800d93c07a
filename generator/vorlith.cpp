// vorlith n a b c [more...]: writes one random hop-climb test.
// A path-like random tree (vertices in random order, each hung on one of the
// last few before it), a hops from vertices to ancestors up to c levels above,
// and b queries with random starts and budgets; every draw comes from the
// argument-seeded generator, so one command line always gives the same bytes.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <utility>
#include <vector>

#include "random_layer.h"

using random_layer::registerGen;
using random_layer::rnd;
using random_layer::shuffle;

const int MAX_VERTICES = 1000005;

std::vector<int> adjacency[MAX_VERTICES];
int parent[MAX_VERTICES];

void walk_tree(int v, int p) {
    parent[v] = p;
    for (int u : adjacency[v])
        if (u != p) walk_tree(u, v);
}

int climb_ancestors(int v, int k) {
    while (v != 0 && k != 0) {
        v = parent[v];
        --k;
    }
    return v;
}

int main(int argc, char* argv[]) {
    registerGen(argc, argv, 1);
    if (argc < 5) {
        std::fprintf(stderr, "vorlith: needs n a b c (condition argc >= 5 failed)\n");
        return 1;
    }
    const int n = std::atoi(argv[1]);
    const int a = std::atoi(argv[2]);
    const int b = std::atoi(argv[3]);
    const int c = std::atoi(argv[4]);

    std::cout << n << "\n";
    if (n < 1 || n > MAX_VERTICES) {
        std::cout.flush();
        std::fprintf(stderr, "vorlith: n must lie in 1..%d\n", MAX_VERTICES);
        return 1;
    }
    const int attach_width = std::min(3, std::max(1, n / 10));

    std::vector<int> vertex_order(n);
    for (int i = 0; i < n; ++i) vertex_order[i] = i;
    shuffle(vertex_order.begin() + 1, vertex_order.end());

    std::vector<std::pair<int, int>> tree_edges;
    tree_edges.reserve(n - 1);
    for (int i = 1; i < n; ++i) {
        const int j = rnd.next(std::max(0, i - attach_width), i - 1);
        int first = vertex_order[i];
        int second = vertex_order[j];
        if (rnd.next(0, 1) == 1) std::swap(first, second);
        adjacency[first].push_back(second);
        adjacency[second].push_back(first);
        tree_edges.emplace_back(first, second);
    }
    shuffle(tree_edges.begin(), tree_edges.end());
    for (const auto& [first, second] : tree_edges) std::cout << first + 1 << " " << second + 1 << "\n";

    walk_tree(0, 0);

    std::cout << a << "\n";
    int random_hops = a;
    if (a >= n - 1) {
        for (int v = 1; v <= n - 1; ++v) {
            const int k = rnd.next(1, c);
            std::cout << v + 1 << " " << climb_ancestors(v, k) + 1 << "\n";
        }
        random_hops = a - (n - 1);
    }
    for (int line = 0; line < random_hops; ++line) {
        const int v = rnd.next(1, n - 1);
        const int k = rnd.next(1, c);
        std::cout << v + 1 << " " << climb_ancestors(v, k) + 1 << "\n";
    }

    std::cout << b << "\n";
    int random_queries = b;
    if (b >= n) {
        for (int i = 1; i <= n; ++i) std::cout << i << " " << a << "\n";
        random_queries = b - n;
    }
    for (int line = 0; line < random_queries; ++line) {
        const int s = rnd.next(0, n - 1);
        const int k = rnd.next(0, a);
        std::cout << s + 1 << " " << k << "\n";
    }
    return 0;
}
