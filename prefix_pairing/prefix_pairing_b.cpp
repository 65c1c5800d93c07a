// Pairs 2n words so that one word of each pair is a prefix of the other.
// The words are taken longest first; each is matched with an unmatched longer
// or equal word that it is a prefix of, found through a key of two polynomial
// hashes per prefix in one hash map. Exit status 1 when words stay unpaired.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <new>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

struct Item {
    std::string word;
    int index;
};

const int WORD_BUF_SIZE = 200000;
const long long HASH_BASE = 239;
const long long HASH_MOD = 1000000007;
const long long HASH_BASE2 = 101;
const long long HASH_MOD2 = 1000000009;

std::vector<Item> items;
int pair_count;
char word_buf[WORD_BUF_SIZE];

long long combine_hash_key(long long h, long long g) {
    const std::uint64_t high = static_cast<std::uint64_t>(static_cast<std::uint32_t>(h)) << 32;
    return static_cast<long long>(high + static_cast<std::uint64_t>(g));
}

// Walks the prefixes of `word` from the shortest and calls visit(key) on each.
template <typename Visit>
void for_each_prefix_key(const std::string& word, Visit visit) {
    long long h = 0, g = 0;
    for (char ch : word) {
        const signed char c = static_cast<signed char>(ch);
        h = (h * HASH_BASE + c) % HASH_MOD;
        g = (g * HASH_BASE2 + c) % HASH_MOD2;
        visit(combine_hash_key(h, g));
    }
}

long long whole_word_key(const std::string& word) {
    long long key = combine_hash_key(0, 0);
    for_each_prefix_key(word, [&](long long k) { key = k; });
    return key;
}

void sort_items_by_length_desc() {
    std::vector<std::pair<int, int>> order;
    order.reserve(items.size());
    for (std::size_t k = 0; k < items.size(); ++k)
        order.emplace_back(-static_cast<int>(items[k].word.size()), -static_cast<int>(k));
    std::sort(order.begin(), order.end());
    std::vector<Item> sorted;
    sorted.reserve(items.size());
    for (const std::pair<int, int>& entry : order) sorted.push_back(std::move(items[-entry.second]));
    items.swap(sorted);
}

std::size_t total_letters() {
    std::size_t letters = 0;
    for (const Item& item : items) letters += item.word.size();
    return letters;
}

bool try_pairing() {
    std::unordered_map<long long, std::unordered_set<int>> prefix_owners;
    std::vector<std::pair<int, int>> pairs;
    prefix_owners.reserve(total_letters());

    const int word_count = static_cast<int>(items.size());
    for (int i = 0; i < word_count; ++i) {
        const std::string& w = items[i].word;
        std::unordered_set<int>& owners = prefix_owners[whole_word_key(w)];
        if (!owners.empty()) {
            const int p = *owners.begin();
            pairs.emplace_back(i, p);
            for_each_prefix_key(items[p].word, [&](long long key) { prefix_owners[key].erase(p); });
            continue;
        }
        for_each_prefix_key(w, [&](long long key) { prefix_owners[key].insert(i); });
    }

    if (static_cast<long long>(pairs.size()) != pair_count) return false;
    for (const std::pair<int, int>& pair : pairs)
        std::cout << items[pair.first].index + 1 << " " << items[pair.second].index + 1 << "\n";
    return true;
}

int solve() {
    std::scanf("%d", &pair_count);
    // A negative count sizes no word list: stop before anything is read.
    if (pair_count < 0) return 1;
    items.resize(2 * static_cast<std::size_t>(pair_count));
    for (std::size_t i = 0; i < items.size(); ++i) {
        // A longer token is split: its rest is read as the next word.
        std::scanf("%199999s", word_buf);
        items[i].word = word_buf;
        items[i].index = static_cast<int>(i);
    }
    sort_items_by_length_desc();
    return try_pairing() ? 0 : 1;
}

int main() {
    try {
        return solve();
    } catch (const std::bad_alloc&) {
        return 1;  // out of memory before any output
    }
}
