// hop_climb_b: for each query (start, budget), the least-deep vertex whose hop
// count from the start is at most the budget. Tree edges are walked only down,
// at cost 0, hop edges at cost 1; a 0-1 breadth-first search per query
// finalises vertices in order of hop count and stops beyond the budget.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <iostream>
#include <utility>
#include <vector>

const int MAX_VERTICES = 1000005;
const int INF = 1000000007;

int vertex_count;
std::vector<std::pair<int, int>> adj[MAX_VERTICES];  // (neighbour, kind): kind 0 tree edge, 1 hop edge
int depth[MAX_VERTICES];
int dist[MAX_VERTICES];
bool visited[MAX_VERTICES];
// Set when the depth walk enters a vertex. A tree never leads back to one, so
// the check only keeps input that is not a tree from making the walk loop or repeat.
bool reached[MAX_VERTICES];

// Input outside the format: reading ends at end of input or at the first token
// that is not a number; a line naming a vertex outside 1..vertex_count is
// ignored, and a query with such a start prints that start as read; with
// vertex_count above MAX_VERTICES nothing is written and the exit status is 1.
bool in_range(int vertex) { return vertex >= 1 && vertex <= vertex_count; }

void dfs_depth(int v, int parent, int d) {
    reached[v] = true;
    depth[v] = d;
    for (const auto& [u, kind] : adj[v])
        if (u != parent && !reached[u]) dfs_depth(u, v, d + 1);
}

// The 0-1 search from s; afterwards dist[j] <= k exactly for the vertices
// whose hop count from s is at most k.
void search(int s, int k) {
    std::memset(visited, 0, sizeof visited);
    std::fill(dist, dist + vertex_count, INF);
    dist[s] = 0;
    std::deque<int> search_queue{s};
    while (true) {
        int pos = search_queue.front();
        search_queue.pop_front();
        while (visited[pos]) {
            if (search_queue.empty()) return;
            pos = search_queue.front();
            search_queue.pop_front();
        }
        visited[pos] = true;
        if (dist[pos] > k) return;
        for (const auto& [u, kind] : adj[pos]) {
            if (kind == 1) {
                if (dist[pos] + 1 < dist[u]) {
                    dist[u] = dist[pos] + 1;
                    search_queue.push_back(u);
                }
            } else if (depth[u] > depth[pos] && dist[pos] < dist[u]) {
                dist[u] = dist[pos];
                search_queue.push_front(u);
            }
        }
        if (search_queue.empty()) return;
    }
}

// The least-deep vertex within the budget; the start wins a tie, then the
// lowest number.
int choose_answer(int s, int k) {
    int best = s;
    for (int j = 0; j < vertex_count; ++j)
        if (dist[j] <= k && depth[j] < depth[best]) best = j;
    return best;
}

int main() {
    std::scanf("%d", &vertex_count);
    if (vertex_count > MAX_VERTICES) return 1;
    for (int i = 1; i < vertex_count; ++i) {
        int u = 0, v = 0;
        if (std::scanf("%d%d", &u, &v) != 2) break;
        if (!in_range(u) || !in_range(v)) continue;
        adj[u - 1].push_back({v - 1, 0});
        adj[v - 1].push_back({u - 1, 0});
    }
    dfs_depth(0, 0, 0);

    int hop_edge_count = 0;
    std::scanf("%d", &hop_edge_count);
    for (int i = 0; i < hop_edge_count; ++i) {
        int source = 0, target = 0;
        if (std::scanf("%d%d", &source, &target) != 2) break;
        if (in_range(source) && in_range(target)) adj[source - 1].push_back({target - 1, 1});
    }

    int query_count = 0;
    std::scanf("%d", &query_count);
    for (int i = 0; i < query_count; ++i) {
        int start = 0, budget = 0;
        if (std::scanf("%d%d", &start, &budget) != 2) break;
        if (!in_range(start)) {
            std::cout << start << "\n";
            continue;
        }
        search(start - 1, budget);
        std::cout << choose_answer(start - 1, budget) + 1 << "\n";
    }
    return 0;
}
