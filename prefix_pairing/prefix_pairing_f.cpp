// Pairs 2n words, read one per line, so that one word of each pair is a
// prefix of the other. The words are filed in a letter trie of allocated
// nodes; one depth-first walk in letter order keeps the unpaired words on a
// stack, pairs them as it leaves each node and records each prefix word's
// partner. Each pair is printed as "prefix-word partner", by prefix word.
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

struct TrieNode {
    TrieNode* child[26];
    std::vector<int> ids;

    TrieNode() {
        for (TrieNode*& c : child) c = nullptr;
        ids.reserve(5);
    }
};

const int WORD_BUF_SIZE = 500500;
const int MAX_WORDS = 500500;

char word_buf[WORD_BUF_SIZE];
int word_len[MAX_WORDS];
char* word_text[MAX_WORDS];
TrieNode* root;
char ends_here[MAX_WORDS];
int partner[MAX_WORDS];
std::vector<int> pending;

// Reads one line into word_buf from index 1, the line feed consumed and a
// carriage return before it dropped; characters beyond WORD_BUF_SIZE - 2 are
// skipped. At the end of the input word_buf keeps what it held.
void read_line() {
    int c = std::getchar();
    if (c == EOF) return;
    int len = 0;
    bool cut = false;
    for (; c != EOF && c != '\n'; c = std::getchar()) {
        if (len < WORD_BUF_SIZE - 2)
            word_buf[1 + len++] = static_cast<char>(c);
        else
            cut = true;
    }
    if (c == '\n' && !cut && len > 0 && word_buf[len] == '\r') --len;
    word_buf[1 + len] = '\0';
}

bool is_word(int j) {
    for (int k = 1; k <= word_len[j]; ++k)
        if (word_text[j][k] < 'a' || word_text[j][k] > 'z') return false;
    return true;
}

void insert_word(int j) {
    TrieNode* node = root;
    for (int k = 1; k <= word_len[j]; ++k) {
        TrieNode*& slot = node->child[word_text[j][k] - 'a'];
        if (slot == nullptr) slot = new TrieNode;
        node = slot;
    }
    node->ids.push_back(j);
}

void pair_words(TrieNode* node) {
    if (node == nullptr) return;
    for (int id : node->ids) pending.push_back(id);
    for (TrieNode* child : node->child) pair_words(child);
    for (int id : node->ids) ends_here[id] = 1;
    while (pending.size() >= 2 && ends_here[pending.back()]) {
        const int t = pending.back();
        pending.pop_back();
        const int b = pending.back();
        pending.pop_back();
        partner[b] = t;
    }
    if (pending.size() == 1 && ends_here[pending.back()]) pending.pop_back();
    for (int id : node->ids) ends_here[id] = 0;
}

int solve() {
    root = new TrieNode;
    int n = 0;
    std::scanf("%d\n", &n);
    // More words than the capacity, or a word outside a to z: nothing is written.
    if (2LL * n > MAX_WORDS - 1) return 1;
    const int word_count = n > 0 ? 2 * n : 0;
    for (int i = 1; i <= word_count; ++i) {
        partner[i] = -1;
        read_line();
        word_len[i] = static_cast<int>(std::strlen(word_buf + 1));
        word_text[i] = new char[word_len[i] + 10];
        std::memcpy(word_text[i], word_buf, word_len[i] + 2);
        if (!is_word(i)) return 1;
    }
    for (int j = 1; j <= word_count; ++j) insert_word(j);
    pair_words(root);
    for (int x = 1; x <= word_count; ++x)
        if (partner[x] != -1) std::printf("%d %d\n", x, partner[x]);
    return 0;
}

int main() {
    try {
        return solve();
    } catch (const std::bad_alloc&) {
        return 1;  // out of memory before any output
    }
}
