// Pairs 2n words so that one word of each pair is a prefix of the other.
// The words are filed in a letter trie of index-linked nodes; one depth-first
// walk, visiting each node's children in an order shuffled with rand, keeps
// the unpaired words on a stack and pairs them as it leaves each node.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <new>
#include <utility>
#include <vector>

struct TrieNode {
    std::unique_ptr<int[]> child;  // 26 node indices, -1 where there is no child
    std::vector<int> ids;
};

const int MAX_WORDS = 1000005;
const int WORD_BUF_SIZE = 1000005;

std::vector<TrieNode> trie;
int word_node[MAX_WORDS];
char word_buf[WORD_BUF_SIZE];
std::vector<int> pending;
std::vector<std::pair<int, int>> pairs;  // (longer or equal word, prefix word)

int new_node() {
    TrieNode node;
    node.child.reset(new int[26]);
    for (int k = 0; k < 26; ++k) node.child[k] = -1;
    trie.push_back(std::move(node));
    return static_cast<int>(trie.size()) - 1;
}

// Files word i, whose text is in word_buf; false when it holds a character
// outside a to z.
bool insert_word(int i) {
    int node = 0;
    for (const char* c = word_buf; *c != '\0'; ++c) {
        if (*c < 'a' || *c > 'z') return false;
        int* slots = trie[node].child.get();  // stays in place when trie grows
        if (slots[*c - 'a'] < 0) slots[*c - 'a'] = new_node();
        node = slots[*c - 'a'];
    }
    trie[node].ids.push_back(i);
    word_node[i] = node;
    return true;
}

void pair_words(int node) {
    for (int id : trie[node].ids) pending.push_back(id);
    int* slots = trie[node].child.get();
    for (int i = 1; i < 26; ++i) {
        const int j = std::rand() % (i + 1);
        if (j != i) std::swap(slots[i], slots[j]);
    }
    for (int k = 0; k < 26; ++k)
        if (slots[k] >= 0) pair_words(slots[k]);
    while (pending.size() >= 2 && word_node[pending.back()] == node) {
        const int t = pending.back();
        pending.pop_back();
        const int b = pending.back();
        pending.pop_back();
        pairs.emplace_back(t, b);
    }
    if (pending.size() == 1 && word_node[pending.back()] == node) pending.pop_back();
}

int solve() {
    int n = 0;
    std::scanf("%d", &n);
    new_node();
    // More words than the capacity, or a word outside a to z: nothing is written.
    if (2LL * n > MAX_WORDS) return 1;
    const int word_count = n > 0 ? 2 * n : 0;
    for (int i = 0; i < word_count; ++i) {
        // A longer token is split: its rest is read as the next word. At the
        // end of the input word_buf keeps the last word read.
        std::scanf("%1000004s", word_buf);
        if (!insert_word(i)) return 1;
    }
    pair_words(0);
    for (const std::pair<int, int>& pair : pairs) std::cout << pair.second + 1 << " " << pair.first + 1 << "\n";
    return 0;
}

int main() {
    try {
        return solve();
    } catch (const std::bad_alloc&) {
        return 1;  // out of memory before any output
    }
}
