// Checks that a hop-climb test keeps every guarantee of a generated test for
// the generator arguments n, a, b, c: line layout, tree shape, hop targets
// that are ancestors at most c levels up, the fixed hop and query lines, and
// budgets in 0..a. Returns "" when it does, else the first broken rule.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace generator_check {

struct text_reader {
    const std::string& text;
    std::size_t pos = 0;
    std::string error;

    // Reads one line of one or two plain decimal numbers.
    bool line(std::vector<long long>& numbers, std::size_t want) {
        numbers.clear();
        const std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) return fail("missing line end");
        const std::string body = text.substr(pos, end - pos);
        pos = end + 1;
        std::size_t i = 0;
        while (true) {
            std::size_t start = i;
            if (i < body.size() && body[i] == '-') ++i;
            while (i < body.size() && body[i] >= '0' && body[i] <= '9') ++i;
            const std::string token = body.substr(start, i - start);
            const std::string digits = token[0] == '-' ? token.substr(1) : token;
            if (digits.empty() || (digits.size() > 1 && digits[0] == '0'))
                return fail("bad number in line \"" + body + "\"");
            numbers.push_back(std::stoll(token));
            if (i == body.size()) break;
            if (body[i] != ' ') return fail("bad separator in line \"" + body + "\"");
            ++i;
        }
        if (numbers.size() != want) return fail("wrong field count in line \"" + body + "\"");
        return true;
    }
    bool fail(const std::string& why) {
        if (error.empty()) error = why;
        return false;
    }
};

inline std::string check_test(const std::string& text, int n, int a, int b, int c) {
    text_reader in{text, 0, ""};
    std::vector<long long> f;
    if (!in.line(f, 1) || f[0] != n) return in.error.empty() ? "first line is not n" : in.error;

    // Tree: parent by a walk from vertex 1, then the attach-width shape.
    std::vector<std::vector<int>> adjacency(n + 1);
    for (int i = 0; i < n - 1; ++i) {
        if (!in.line(f, 2)) return in.error;
        if (f[0] < 1 || f[0] > n || f[1] < 1 || f[1] > n || f[0] == f[1]) return "bad tree edge";
        adjacency[f[0]].push_back(static_cast<int>(f[1]));
        adjacency[f[1]].push_back(static_cast<int>(f[0]));
    }
    std::vector<int> parent(n + 1, 0), depth(n + 1, -1), order;
    depth[1] = 0;
    order.push_back(1);
    for (std::size_t i = 0; i < order.size(); ++i)
        for (int u : adjacency[order[i]])
            if (depth[u] < 0) {
                depth[u] = depth[order[i]] + 1;
                parent[u] = order[i];
                order.push_back(u);
            }
    if (static_cast<int>(order.size()) != n) return "tree is not connected";
    // Each vertex hangs on one of the attach_width vertices joined just before
    // it, so for n < 20 the tree is a path from vertex 1, no vertex has more
    // than attach_width children, and depth grows at least once per
    // attach_width joined vertices.
    const int attach_width = std::min(3, std::max(1, n / 10));
    for (int v = 1; v <= n; ++v) {
        const std::size_t children = adjacency[v].size() - (v == 1 ? 0 : 1);
        if (children > static_cast<std::size_t>(attach_width)) return "a vertex has too many children";
    }
    const int max_depth = *std::max_element(depth.begin() + 1, depth.end());
    if (max_depth < (n - 1 + attach_width - 1) / attach_width) return "tree too shallow";

    if (!in.line(f, 1) || f[0] != a) return in.error.empty() ? "hop count line is not a" : in.error;
    for (int i = 0; i < std::max(a, 0); ++i) {
        if (!in.line(f, 2)) return in.error;
        const long long s = f[0], t = f[1];
        if (s < 2 || s > n || t < 1 || t > n) return "hop edge out of range";
        if (a >= n - 1 && i < n - 1 && s != i + 2) return "fixed hop sources are not 2..n in order";
        const int climb = depth[s] - depth[t];
        if (climb < 1 || climb > c) return "hop target is not 1..c levels up";
        int v = static_cast<int>(s);
        for (int step = 0; step < climb; ++step) v = parent[v];
        if (v != t) return "hop target is not an ancestor of its source";
    }

    if (!in.line(f, 1) || f[0] != b) return in.error.empty() ? "query count line is not b" : in.error;
    for (int i = 0; i < std::max(b, 0); ++i) {
        if (!in.line(f, 2)) return in.error;
        if (f[0] < 1 || f[0] > n) return "query start out of range";
        if (b >= n && i < n && (f[0] != i + 1 || f[1] != a)) return "fixed query lines are not i a";
        if (f[1] < 0 || f[1] > a) return "budget outside 0..a";
    }
    if (in.pos != text.size()) return "text after the last query line";
    return "";
}

}  // namespace generator_check
