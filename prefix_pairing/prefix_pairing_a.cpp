// Pairs 2n words so that one word of each pair is a prefix of the other.
// The words are taken shortest first and each is matched greedily, prefixes
// being identified by polynomial keys kept in hash maps; while an attempt
// leaves words unpaired, the words are reshuffled with rand and tried again.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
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
const unsigned SHUFFLE_SEED = 228239;

std::vector<Item> items;
int pair_count;
char word_buf[WORD_BUF_SIZE];

// Key of the prefix one character longer than the prefix with key `key`.
long long extend_key(long long key, char c) {
    return (key * HASH_BASE + static_cast<signed char>(c)) % HASH_MOD;
}

long long whole_word_key(const std::string& word) {
    long long key = 0;
    for (char c : word) key = extend_key(key, c);
    return key;
}

void sort_items_by_length() {
    std::vector<std::pair<int, int>> order;
    order.reserve(items.size());
    for (std::size_t k = 0; k < items.size(); ++k)
        order.emplace_back(static_cast<int>(items[k].word.size()), static_cast<int>(k));
    std::sort(order.begin(), order.end());
    std::vector<Item> sorted;
    sorted.reserve(items.size());
    for (const std::pair<int, int>& entry : order) sorted.push_back(std::move(items[entry.second]));
    items.swap(sorted);
}

std::size_t total_letters() {
    std::size_t letters = 0;
    for (const Item& item : items) letters += item.word.size();
    return letters;
}

bool try_pairing() {
    std::unordered_map<long long, std::unordered_set<int>> prefix_owners;
    std::unordered_map<long long, int> full_hash_owner;
    std::vector<std::pair<int, int>> pairs;
    prefix_owners.reserve(total_letters());
    full_hash_owner.reserve(items.size());

    // Takes the word at position p out of the sets of all its prefixes.
    auto unregister = [&](int p) {
        long long key = 0;
        for (char c : items[p].word) {
            key = extend_key(key, c);
            prefix_owners[key].erase(p);
        }
    };

    const int word_count = static_cast<int>(items.size());
    for (int i = 0; i < word_count; ++i) {
        const std::string& w = items[i].word;
        bool matched = false;
        long long key = 0;
        for (char c : w) {
            key = extend_key(key, c);
            auto owner = full_hash_owner.find(key);
            if (owner != full_hash_owner.end()) {
                const int p = owner->second;
                pairs.emplace_back(i, p);
                full_hash_owner.erase(owner);
                unregister(p);
                matched = true;
                break;
            }
        }
        if (matched) continue;

        const long long whole_key = key;
        auto owners = prefix_owners.find(whole_key);
        if (owners != prefix_owners.end() && !owners->second.empty()) {
            const int p = *owners->second.begin();
            pairs.emplace_back(i, p);
            unregister(p);
            full_hash_owner.erase(whole_word_key(items[p].word));
            continue;
        }

        key = 0;
        for (char c : w) {
            key = extend_key(key, c);
            prefix_owners[key].insert(i);
        }
        full_hash_owner[whole_key] = i;
    }

    if (static_cast<long long>(pairs.size()) != pair_count) return false;
    for (const std::pair<int, int>& pair : pairs) {
        const Item& a = items[pair.first];
        const Item& b = items[pair.second];
        if (a.word.size() > b.word.size())
            std::cout << b.index + 1 << " " << a.index + 1 << "\n";
        else
            std::cout << a.index + 1 << " " << b.index + 1 << "\n";
    }
    return true;
}

void shuffle_items() {
    const int word_count = static_cast<int>(items.size());
    for (int i = 0; i < word_count; ++i) {
        const int j = i + std::rand() % (word_count - i);
        if (j != i) std::swap(items[i], items[j]);
    }
}

int solve() {
    std::srand(SHUFFLE_SEED);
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
    sort_items_by_length();
    while (!try_pairing()) shuffle_items();
    return 0;
}

int main() {
    try {
        return solve();
    } catch (const std::bad_alloc&) {
        return 1;  // out of memory before any output
    }
}
