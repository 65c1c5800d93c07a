// hop_climb_a: for each query (start, budget), the least-deep vertex among
// those a 0-1 breadth-first search finalises before it stops at the first
// vertex whose hop count equals the budget (tree edges down at cost 0, hop
// edges at cost 1). Every search step is traced on standard error.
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
// ignored, and a query with such a start prints that start as read, with no
// trace; with vertex_count above MAX_VERTICES nothing is written and the exit
// status is 1.
bool in_range(int vertex) { return vertex >= 1 && vertex <= vertex_count; }

void dfs_depth(int v, int parent, int d) {
    reached[v] = true;
    depth[v] = d;
    for (const auto& [u, kind] : adj[v])
        if (u != parent && !reached[u]) dfs_depth(u, v, d + 1);
}

void write_listing_line(const std::deque<int>& search_queue) {
    for (int entry : search_queue) std::cerr << entry << " ";
    std::cerr << std::endl;
}

// The 0-1 search from s, traced; it ends right after finalising the first
// vertex whose hop count is k, or when the queue runs empty.
void search(int s, int k) {
    std::memset(visited, 0, sizeof visited);
    std::fill(dist, dist + vertex_count, INF);
    dist[s] = 0;
    std::deque<int> search_queue{s};
    while (true) {
        write_listing_line(search_queue);
        int pos = search_queue.front();
        search_queue.pop_front();
        std::cerr << "~ " << pos << std::endl;
        while (visited[pos]) {
            if (search_queue.empty()) return;
            std::cerr << "skip " << pos << std::endl;
            pos = search_queue.front();
            search_queue.pop_front();
        }
        visited[pos] = true;
        std::cerr << pos << " " << dist[pos] << std::endl;
        if (dist[pos] == k) return;
        for (const auto& [u, kind] : adj[pos]) {
            std::cerr << "here " << u << " " << kind << std::endl;
            if (kind == 1) {
                if (dist[pos] + 1 < dist[u]) {
                    std::cerr << "add" << std::endl;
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

// The least-deep finalised vertex; the start wins a tie, then the lowest
// number.
int choose_answer(int s) {
    int best = s;
    for (int j = 0; j < vertex_count; ++j)
        if (visited[j] && depth[j] < depth[best]) best = j;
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
        std::cout << choose_answer(start - 1) + 1 << "\n";
    }
    return 0;
}
