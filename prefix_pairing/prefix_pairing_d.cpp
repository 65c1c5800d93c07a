// Pairs 2n words so that one word of each pair is a prefix of the other.
// The words, read from the input stream, are filed in a letter trie of
// allocated nodes; one depth-first walk in letter order keeps the unpaired
// words on a stack and pairs them as it leaves each node.
#include <iostream>
#include <new>
#include <string>
#include <utility>
#include <vector>

struct TrieNode {
    TrieNode* child[26] = {};
    std::vector<int> ids;
};

const int MAX_WORDS = 300005;
// The walk recurses once per letter; longer words would outgrow the stack.
const std::size_t MAX_WORD_LENGTH = 1000000;

char ends_here[MAX_WORDS];
std::vector<int> pending;
std::vector<std::pair<int, int>> pairs;  // (prefix word, longer or equal word)

// Files word i; false when it holds a character outside a to z or is longer
// than MAX_WORD_LENGTH. An empty word is filed nowhere.
bool insert_word(TrieNode* root, const std::string& word, int i) {
    if (word.empty()) return true;
    if (word.size() > MAX_WORD_LENGTH) return false;
    TrieNode* node = root;
    for (char c : word) {
        if (c < 'a' || c > 'z') return false;
        TrieNode*& slot = node->child[c - 'a'];
        if (slot == nullptr) slot = new TrieNode;
        node = slot;
    }
    node->ids.push_back(i);
    return true;
}

void pair_words(TrieNode* node) {
    for (int id : node->ids) pending.push_back(id);
    for (TrieNode* child : node->child)
        if (child != nullptr) pair_words(child);
    for (int id : node->ids) ends_here[id] = 1;
    while (pending.size() >= 2 && ends_here[pending.back()]) {
        const int t = pending.back();
        pending.pop_back();
        const int b = pending.back();
        pending.pop_back();
        pairs.emplace_back(b, t);
    }
    if (pending.size() == 1 && ends_here[pending.back()]) pending.pop_back();
    for (int id : node->ids) ends_here[id] = 0;
}

int solve() {
    int n = 0;
    std::cin >> n;
    TrieNode* root = new TrieNode;
    // More words than the capacity, or a word outside a to z: nothing is written.
    if (2LL * n > MAX_WORDS - 1) return 1;
    const int word_count = n > 0 ? 2 * n : 0;
    for (int i = 1; i <= word_count; ++i) {
        std::string word;  // stays empty once the input has ended
        std::cin >> word;
        if (!insert_word(root, word, i)) return 1;
    }
    pair_words(root);
    for (const std::pair<int, int>& pair : pairs) std::cout << pair.first << " " << pair.second << std::endl;
    return 0;
}

int main() {
    try {
        return solve();
    } catch (const std::bad_alloc&) {
        return 1;  // out of memory before any output
    }
}
