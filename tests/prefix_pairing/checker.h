// Test tooling for the prefix-pairing programs: word lists, an output checker
// that knows each program's rules for the order within and between lines, and
// a brute-force answer to whether a complete pairing exists.
#pragma once

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace prefix_pairing {

// Which number of a line stands first, and how the lines are ordered.
enum class line_rule {
    shorter_first,           // prefix_pairing_a: the shorter (or equal) word first
    prefix_first,            // b, c, d: the prefix word first; of equal words the lower number
    prefix_first_ascending,  // f: as prefix_first, lines ascending by their first number
    prefix_last_ascending,   // e: the prefix word second, lines ascending by it
};

inline bool is_prefix(const std::string& a, const std::string& b) {
    return a.size() <= b.size() && b.compare(0, a.size(), a) == 0;
}

inline bool related(const std::string& a, const std::string& b) { return is_prefix(a, b) || is_prefix(b, a); }

// The input text of a word list, one word per line after the count.
inline std::string word_list(const std::vector<std::string>& words) {
    std::string text = std::to_string(words.size() / 2) + "\n";
    for (const std::string& w : words) text += w + "\n";
    return text;
}

// Parses "x y\n" lines: decimal numbers without sign or leading zeros, one
// blank between them. Returns false on any other text.
inline bool parse_lines(const std::string& out, std::vector<std::pair<long long, long long>>& pairs) {
    std::size_t at = 0;
    auto number = [&](char end, long long& value) {
        std::size_t start = at;
        while (at < out.size() && out[at] >= '0' && out[at] <= '9') ++at;
        if (at == start || at - start > 9 || (out[start] == '0' && at - start > 1)) return false;
        if (at >= out.size() || out[at] != end) return false;
        value = std::stoll(out.substr(start, at - start));
        ++at;
        return true;
    };
    while (at < out.size()) {
        long long x = 0, y = 0;
        if (!number(' ', x) || !number('\n', y)) return false;
        pairs.emplace_back(x, y);
    }
    return true;
}

// Checks a program's output for the words (word 1 is words[0]): every line a
// pair of prefix-related words in the program's own order, no word number
// twice, and all of them when `complete`. Returns "" or what is wrong.
inline std::string check_pairing(const std::vector<std::string>& words, const std::string& out, line_rule rule,
                                 bool complete) {
    std::vector<std::pair<long long, long long>> pairs;
    if (!parse_lines(out, pairs)) return "not pair lines: " + out;
    const long long count = static_cast<long long>(words.size());
    std::vector<bool> used(words.size(), false);
    long long previous_key = 0;
    for (const auto& pair : pairs) {
        const std::string line = std::to_string(pair.first) + " " + std::to_string(pair.second);
        if (pair.first < 1 || pair.first > count || pair.second < 1 || pair.second > count || pair.first == pair.second)
            return "bad numbers in line " + line;
        if (used[pair.first - 1] || used[pair.second - 1]) return "a word used twice, line " + line;
        used[pair.first - 1] = used[pair.second - 1] = true;
        const std::string& x = words[pair.first - 1];
        const std::string& y = words[pair.second - 1];
        if (!related(x, y)) return "words not prefix-related, line " + line;
        bool in_order = true;
        long long key = 0;
        switch (rule) {
            case line_rule::shorter_first: in_order = x.size() <= y.size(); break;
            case line_rule::prefix_first:
            case line_rule::prefix_first_ascending:
                in_order = is_prefix(x, y) && (x != y || pair.first < pair.second);
                key = pair.first;
                break;
            case line_rule::prefix_last_ascending:
                in_order = is_prefix(y, x) && (x != y || pair.second < pair.first);
                key = pair.second;
                break;
        }
        if (!in_order) return "numbers in the wrong order, line " + line;
        const bool ascending = rule == line_rule::prefix_first_ascending || rule == line_rule::prefix_last_ascending;
        if (ascending && key < previous_key) return "lines out of order at " + line;
        previous_key = key;
    }
    if (complete && static_cast<long long>(pairs.size()) * 2 != count) return "pairing not complete: " + out;
    return "";
}

// Whether the words have a complete pairing, by trying every partner of the
// first unpaired word; for small lists only.
inline bool has_complete_pairing(const std::vector<std::string>& words) {
    std::vector<bool> used(words.size(), false);
    auto search = [&](auto&& self) -> bool {
        std::size_t first = 0;
        while (first < words.size() && used[first]) ++first;
        if (first == words.size()) return true;
        used[first] = true;
        for (std::size_t other = first + 1; other < words.size(); ++other) {
            if (used[other] || !related(words[first], words[other])) continue;
            used[other] = true;
            if (self(self)) return true;
            used[other] = false;
        }
        used[first] = false;
        return false;
    };
    return words.size() % 2 == 0 && search(search);
}

// 2 * pair_count random words of 1 to max_length letters from the first
// `letters` letters, so that prefixes collide often.
inline std::vector<std::string> random_words(std::mt19937& rng, int pair_count, int letters, int max_length) {
    std::vector<std::string> words(2 * pair_count);
    for (std::string& w : words) {
        const int length = std::uniform_int_distribution<int>(1, max_length)(rng);
        for (int k = 0; k < length; ++k) w += static_cast<char>('a' + rng() % letters);
    }
    return words;
}

}  // namespace prefix_pairing
