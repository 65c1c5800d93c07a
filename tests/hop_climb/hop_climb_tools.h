// Test tooling for the hop-climb programs: running them, reading a test's
// tree back, and writing deep path tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "harness/process.h"

namespace hop_climb_tools {

const std::vector<std::string> ALL_PROGRAMS = {"hop_climb_a", "hop_climb_b", "hop_climb_c", "hop_climb_d",
                                               "hop_climb_e"};

// Standard output of a run that must end normally with status 0; only
// hop_climb_a may write to standard error (its search trace).
inline std::string answers_of(const std::string& program, const std::string& input, int timeout_ms = 60000) {
    harness::run_options options;
    options.timeout_ms = timeout_ms;
    const harness::run_result r = harness::run_program(program, {}, input, options);
    EXPECT_FALSE(r.timed_out) << program;
    EXPECT_EQ(r.signal, 0) << program;
    EXPECT_EQ(r.status, 0) << program;
    if (program != "hop_climb_a") {
        EXPECT_EQ(r.err, "") << program;
    }
    return r.out;
}

inline std::vector<long long> numbers_of(const std::string& text) {
    std::istringstream in(text);
    std::vector<long long> numbers;
    long long x;
    while (in >> x) numbers.push_back(x);
    return numbers;
}

// A hop-climb test read back: the tree rooted at vertex 1 (1-based vectors,
// entry 0 unused) and the queries.
struct parsed_test {
    int vertex_count = 0;
    std::vector<int> parent, depth;
    std::vector<int> query_start;
    std::vector<long long> query_budget;
};

inline parsed_test parse_test(const std::string& text) {
    const std::vector<long long> t = numbers_of(text);
    parsed_test p;
    std::size_t at = 0;
    p.vertex_count = static_cast<int>(t[at++]);
    const int n = p.vertex_count;
    std::vector<std::vector<int>> adjacent(n + 1);
    for (int i = 1; i < n; ++i) {
        const int u = static_cast<int>(t[at++]), v = static_cast<int>(t[at++]);
        adjacent[u].push_back(v);
        adjacent[v].push_back(u);
    }
    p.parent.assign(n + 1, 0);
    p.depth.assign(n + 1, -1);
    std::vector<int> order{1};
    p.depth[1] = 0;
    for (std::size_t i = 0; i < order.size(); ++i)
        for (int u : adjacent[order[i]])
            if (p.depth[u] < 0) {
                p.depth[u] = p.depth[order[i]] + 1;
                p.parent[u] = order[i];
                order.push_back(u);
            }
    const long long hops = t[at++];
    at += 2 * static_cast<std::size_t>(hops > 0 ? hops : 0);
    const long long queries = t[at++];
    for (long long i = 0; i < queries; ++i) {
        p.query_start.push_back(static_cast<int>(t[at++]));
        p.query_budget.push_back(t[at++]);
    }
    return p;
}

// Whether vertex top lies on the path from vertex v up to the root.
inline bool is_ancestor_or_self(const parsed_test& p, int top, int v) {
    while (p.depth[v] > p.depth[top]) v = p.parent[v];
    return v == top;
}

// The path 1-2-...-n with a hop edge from every vertex to its parent, then the
// given queries (start, budget).
inline std::string path_test(int n, const std::vector<std::pair<int, int>>& queries) {
    std::string text = std::to_string(n) + "\n";
    for (int i = 1; i < n; ++i) text += std::to_string(i) + " " + std::to_string(i + 1) + "\n";
    text += std::to_string(n - 1) + "\n";
    for (int i = 2; i <= n; ++i) text += std::to_string(i) + " " + std::to_string(i - 1) + "\n";
    text += std::to_string(queries.size()) + "\n";
    for (const auto& [start, budget] : queries) text += std::to_string(start) + " " + std::to_string(budget) + "\n";
    return text;
}

// A random test whose hop targets are ancestors, of other shapes than
// vorlith's: every vertex hangs on any of the `reach` vertices joined before
// it (reach n gives bushy trees, reach 1 a path), vertex numbers are shuffled,
// and hop edges climb any number of levels.
inline std::string random_ancestor_test(std::mt19937& rng, int n, int reach, int hops, int queries, int max_budget) {
    auto draw = [&rng](int from, int to) { return std::uniform_int_distribution<int>(from, to)(rng); };
    std::vector<int> label(n);
    std::iota(label.begin(), label.end(), 1);
    std::shuffle(label.begin() + 1, label.end(), rng);
    std::vector<int> parent(n, 0), depth(n, 0);  // by place of joining
    std::string text = std::to_string(n) + "\n";
    for (int i = 1; i < n; ++i) {
        parent[i] = draw(std::max(0, i - reach), i - 1);
        depth[i] = depth[parent[i]] + 1;
        const bool flip = draw(0, 1) == 1;
        const int u = label[i], v = label[parent[i]];
        text += std::to_string(flip ? v : u) + " " + std::to_string(flip ? u : v) + "\n";
    }
    text += std::to_string(n > 1 ? hops : 0) + "\n";
    for (int h = 0; n > 1 && h < hops; ++h) {
        const int source = draw(1, n - 1);
        int target = source;
        for (int climb = draw(1, depth[source]); climb > 0; --climb) target = parent[target];
        text += std::to_string(label[source]) + " " + std::to_string(label[target]) + "\n";
    }
    text += std::to_string(queries) + "\n";
    for (int q = 0; q < queries; ++q)
        text += std::to_string(label[draw(0, n - 1)]) + " " + std::to_string(draw(0, max_budget)) + "\n";
    return text;
}

}  // namespace hop_climb_tools
