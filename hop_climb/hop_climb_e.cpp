// hop_climb_e: for each query (start, budget), the vertex reached from the
// start by (budget mod 2^20) climbs. One walk computes depths and climb
// targets, judging each hop target by the depth stored when it is met (0 if
// not reached yet); a lifting table filled level by level answers each query.
#include <iostream>
#include <vector>

const int MAX_VERTICES = 200000;
const int LIFT_LEVELS = 20;

int vertex_count;
std::vector<int> adj[MAX_VERTICES];
std::vector<int> hop_targets[MAX_VERTICES];
int depth[MAX_VERTICES];
int lift[MAX_VERTICES][LIFT_LEVELS];  // lift[v][level]: the vertex 2^level climbs above v
// Set when the walk enters a vertex. A tree never leads back to one, so the
// check only keeps input that is not a tree from making the walk loop or repeat.
bool reached[MAX_VERTICES];

// Input outside the format: reading ends at end of input or at the first token
// that is not a number; a line naming a vertex outside 1..vertex_count is
// ignored, and a query with such a start prints that start as read; with
// vertex_count above MAX_VERTICES nothing is written and the exit status is 1.
bool in_range(int vertex) { return vertex >= 1 && vertex <= vertex_count; }

void dfs_climb(int v, int parent, int d) {
    reached[v] = true;
    depth[v] = d;
    lift[v][0] = v;
    for (int h : hop_targets[v])
        if (depth[h] < depth[lift[v][0]]) lift[v][0] = h;
    for (int u : adj[v]) {
        if (u == parent || reached[u]) continue;
        dfs_climb(u, v, d + 1);
        if (depth[lift[u][0]] < depth[lift[v][0]]) lift[v][0] = lift[u][0];
    }
}

void fill_lift_table() {
    for (int level = 0; level + 1 < LIFT_LEVELS; ++level)
        for (int v = 0; v < vertex_count; ++v) lift[v][level + 1] = lift[lift[v][level]][level];
}

int climb(int s, int k) {
    int cur = s;
    for (int bit = 0; bit < LIFT_LEVELS; ++bit)
        if ((static_cast<unsigned>(k) >> bit) & 1u) cur = lift[cur][bit];
    return cur;
}

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);

    std::cin >> vertex_count;
    if (vertex_count > MAX_VERTICES) return 1;
    for (int i = 1; i < vertex_count; ++i) {
        int u = 0, v = 0;
        if (!(std::cin >> u >> v)) break;
        if (!in_range(u) || !in_range(v)) continue;
        adj[u - 1].push_back(v - 1);
        adj[v - 1].push_back(u - 1);
    }
    for (int v = 0; v < vertex_count; ++v) lift[v][0] = v;

    int hop_edge_count = 0;
    std::cin >> hop_edge_count;
    for (int i = 0; i < hop_edge_count; ++i) {
        int source = 0, target = 0;
        if (!(std::cin >> source >> target)) break;
        if (in_range(source) && in_range(target)) hop_targets[source - 1].push_back(target - 1);
    }

    dfs_climb(0, -1, 0);
    fill_lift_table();

    int query_count = 0;
    std::cin >> query_count;
    for (int i = 0; i < query_count; ++i) {
        int start = 0, budget = 0;
        if (!(std::cin >> start >> budget)) break;
        if (in_range(start))
            std::cout << climb(start - 1, budget) + 1 << "\n";
        else
            std::cout << start << "\n";
    }
    return 0;
}
