// hop_climb_d: for each query (start, budget), the vertex reached from the
// start by budget climbs, a climb going to the least-deep vertex among the
// vertex, its hop targets and its children's climb targets. The climb targets
// come from one walk; each query climbs one step at a time.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <vector>

const int MAX_VERTICES = 1000005;

int vertex_count;
std::vector<int> adj[MAX_VERTICES];
int depth[MAX_VERTICES];
int climb_target[MAX_VERTICES];
// Set when the current walk enters a vertex, cleared before each walk. A tree
// never leads back to one, so the check only keeps input that is not a tree
// from making a walk loop or repeat.
bool walked[MAX_VERTICES];

// Input outside the format: reading ends at end of input or at the first token
// that is not a number; a line naming a vertex outside 1..vertex_count is
// ignored, and a query with such a start prints that start as read; with
// vertex_count above MAX_VERTICES nothing is written and the exit status is 1.
bool in_range(int vertex) { return vertex >= 1 && vertex <= vertex_count; }

void dfs_depth(int v, int parent, int d) {
    walked[v] = true;
    depth[v] = d;
    for (int u : adj[v])
        if (u != parent && !walked[u]) dfs_depth(u, v, d + 1);
}

// Gives every vertex below v the shallowest climb target of its subtree.
void pull_shallowest(int v, int parent) {
    walked[v] = true;
    for (int u : adj[v]) {
        if (u == parent || walked[u]) continue;
        pull_shallowest(u, v);
        if (depth[climb_target[u]] < depth[climb_target[v]]) climb_target[v] = climb_target[u];
    }
}

// Every climb that moves goes strictly shallower, so this stops within the
// start's depth whatever the budget.
int climb(int s, int k) {
    int cur = s;
    for (int step = 0; step < k; ++step) {
        if (cur == 0 || climb_target[cur] == cur) break;
        cur = climb_target[cur];
    }
    return cur;
}

int main() {
    std::scanf("%d", &vertex_count);
    if (vertex_count > MAX_VERTICES) return 1;
    for (int i = 1; i < vertex_count; ++i) {
        int u = 0, v = 0;
        if (std::scanf("%d%d", &u, &v) != 2) break;
        if (!in_range(u) || !in_range(v)) continue;
        adj[u - 1].push_back(v - 1);
        adj[v - 1].push_back(u - 1);
    }
    dfs_depth(0, 0, 0);

    for (int v = 0; v < vertex_count; ++v) climb_target[v] = v;

    int hop_edge_count = 0;
    std::scanf("%d", &hop_edge_count);
    for (int i = 0; i < hop_edge_count; ++i) {
        int source = 0, target = 0;
        if (std::scanf("%d%d", &source, &target) != 2) break;
        if (!in_range(source) || !in_range(target)) continue;
        if (depth[target - 1] < depth[climb_target[source - 1]]) climb_target[source - 1] = target - 1;
    }

    std::memset(walked, 0, sizeof walked);
    pull_shallowest(0, 0);

    int query_count = 0;
    std::scanf("%d", &query_count);
    for (int i = 0; i < query_count; ++i) {
        int start = 0, budget = 0;
        if (std::scanf("%d%d", &start, &budget) != 2) break;
        if (in_range(start))
            std::cout << climb(start - 1, budget) + 1 << "\n";
        else
            std::cout << start << "\n";
    }
    return 0;
}
