// Reference counts of the rearrangements of a sequence in which no position
// receives an item of its own value, written from the definition and
// independent of the programs' methods. An item has a class when its value
// lies in [lo, hi]; an item without a class never forms a bad pair, not even
// at its own position. Counts are exact (no more than n! <= 20! fits 64 bits).
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <numeric>
#include <vector>

namespace value_derangements_ref {

inline bool bad_pair(int position_value, int item_value, long long lo, long long hi) {
    return position_value >= lo && position_value <= hi && item_value == position_value;
}

// Every permutation s of the positions, item s(d) placed at position d: for n up to about 9.
inline uint64_t count_by_permutations(const std::vector<int>& values, long long lo, long long hi) {
    std::vector<int> s(values.size());
    std::iota(s.begin(), s.end(), 0);
    uint64_t count = 0;
    do {
        bool good = true;
        for (size_t d = 0; d < s.size() && good; d++) good = !bad_pair(values[d], values[s[d]], lo, hi);
        count += good;
    } while (std::next_permutation(s.begin(), s.end()));
    return count;
}

// Fills the positions class by class, then the classless ones, remembering
// for each multiset of unplaced items how many ways finish it: for n up to 20.
class class_counter {
public:
    class_counter(const std::vector<int>& values, long long lo, long long hi) {
        std::map<int, int> size_of;
        for (int v : values) {
            if (v >= lo && v <= hi) size_of[v] += 1;
            else free_ += 1;
        }
        for (const auto& entry : size_of) sizes_.push_back(entry.second);
        for (size_t c = 0; c < sizes_.size(); c++)
            for (int k = 0; k < sizes_[c]; k++) position_class_.push_back(static_cast<int>(c));
        radix_.push_back(1);
        for (int size : sizes_) radix_.push_back(radix_.back() * (size + 1));
        memo_.assign(radix_.back() * (free_ + 1), UNKNOWN);
    }

    uint64_t count() {
        std::vector<int> left = sizes_;
        return finish(left, free_);
    }

private:
    static constexpr uint64_t UNKNOWN = ~uint64_t{0};

    uint64_t finish(std::vector<int>& left, int free_left) {
        int unplaced = free_left;
        for (int size : left) unplaced += size;
        const int placed = static_cast<int>(position_class_.size()) + free_ - unplaced;
        // Every class position is filled; the classless positions take the rest in any order.
        if (placed == static_cast<int>(position_class_.size())) {
            uint64_t ways = 1;
            for (int r = 2; r <= unplaced; r++) ways *= r;
            return ways;
        }
        size_t key = free_left * radix_.back();
        for (size_t c = 0; c < left.size(); c++) key += left[c] * radix_[c];
        if (memo_[key] != UNKNOWN) return memo_[key];
        const int own = position_class_[placed];
        uint64_t ways = 0;
        for (size_t c = 0; c < left.size(); c++) {
            if (static_cast<int>(c) == own || left[c] == 0) continue;
            const uint64_t choices = left[c];
            left[c] -= 1;
            ways += choices * finish(left, free_left);
            left[c] += 1;
        }
        if (free_left > 0) ways += static_cast<uint64_t>(free_left) * finish(left, free_left - 1);
        return memo_[key] = ways;
    }

    std::vector<int> sizes_;
    std::vector<int> position_class_;
    std::vector<size_t> radix_;
    int free_ = 0;
    std::vector<uint64_t> memo_;
};

inline uint64_t count_by_classes(const std::vector<int>& values, long long lo, long long hi) {
    return class_counter(values, lo, hi).count();
}

}  // namespace value_derangements_ref
