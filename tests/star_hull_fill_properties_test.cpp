// star_hull_fill_a to _d on random and full-size grids: the properties each
// region has on every input, agreement where the regions must coincide, the
// deep recursion of c and the exact pass count of d.
#include <gtest/gtest.h>

#include <random>

#include "harness/process.h"
#include "star_hull_fill/grid_check.h"

using harness::output_of;
using namespace star_grid;

namespace {

struct regions {
    rows a, b, c, d;
};

regions regions_of(const rows& input) {
    const std::string text = input_of(input);
    return {rows_of(output_of("star_hull_fill_a", {}, text)), rows_of(output_of("star_hull_fill_b", {}, text)),
            rows_of(output_of("star_hull_fill_c", {}, text)), rows_of(output_of("star_hull_fill_d", {}, text))};
}

bool same_shape(const rows& input, const rows& region) {
    if (region.size() != input.size()) return false;
    for (const std::string& row : region)
        if (row.size() != input[0].size() || row.find_first_not_of("*.") != std::string::npos) return false;
    return true;
}

// The properties of every region, whatever the grid.
void check_regions(const rows& input, const regions& got) {
    const std::string where = "on\n" + input_of(input);
    for (const rows* region : {&got.a, &got.b, &got.c, &got.d}) {
        ASSERT_TRUE(same_shape(input, *region)) << where;
        EXPECT_TRUE(inside_bounds(input, *region)) << where;
    }
    EXPECT_TRUE(keeps_stars(input, got.b)) << where;
    EXPECT_TRUE(keeps_stars(input, got.c)) << where;
    EXPECT_TRUE(keeps_stars(input, got.d)) << where;
    if (star_columns_at_least_two(input))
        EXPECT_TRUE(keeps_stars(input, got.a)) << where;
    else
        EXPECT_TRUE(is_empty(got.a)) << where;
    // a's column span fill comes last.
    EXPECT_TRUE(columns_without_gaps(got.a)) << where;
    // b's queue runs dry only when nothing removable is left.
    EXPECT_FALSE(has_peelable_cell(input, got.b)) << where;
    // A grid this small converges well within 500 passes.
    EXPECT_TRUE(rows_without_gaps(got.d) && columns_without_gaps(got.d)) << where;
    EXPECT_EQ(got.d, after_passes(input, 500)) << where;
}

TEST(StarHullFillProperties, RandomGrids) {
    std::mt19937 rng(20261215);
    for (int round = 0; round < 40; ++round) {
        const int n = 1 + static_cast<int>(rng() % 40), m = 1 + static_cast<int>(rng() % 40);
        const double density = std::vector<double>{0.01, 0.05, 0.2, 0.6, 0.95}[round % 5];
        const rows input = random_grid(rng, n, m, density);
        check_regions(input, regions_of(input));
    }
}

TEST(StarHullFillProperties, OneRowOrOneColumnAllAgree) {
    // In a single row or column every region is the span between the outer stars
    // (for a, only once the stars cover two columns).
    std::mt19937 rng(4);
    for (int round = 0; round < 10; ++round) {
        const int length = 1 + static_cast<int>(rng() % 30);
        const rows row = random_grid(rng, 1, length, 0.15);
        const rows column = transposed(row);
        const rows span = after_passes(row, 1);
        const regions across = regions_of(row), down = regions_of(column);
        check_regions(row, across);
        check_regions(column, down);
        EXPECT_EQ(across.b, span);
        EXPECT_EQ(across.c, span);
        EXPECT_EQ(across.d, span);
        EXPECT_EQ(across.a, star_columns_at_least_two(row) ? span : after_passes(rows(1, std::string(length, '.')), 0));
        EXPECT_EQ(down.b, transposed(span));
        EXPECT_EQ(down.c, transposed(span));
        EXPECT_EQ(down.d, transposed(span));
        EXPECT_TRUE(is_empty(down.a));
    }
}

TEST(StarHullFillProperties, FullSizeGrids) {
    std::mt19937 rng(505);
    for (double density : {0.5, 0.002}) {
        const rows input = random_grid(rng, 505, 505, density);
        const regions got = regions_of(input);
        const std::string text = input_of(random_grid(rng, 507, 507, density));
        const rows b_input = rows_of(text.substr(text.find('\n') + 1));
        const rows b_region = rows_of(output_of("star_hull_fill_b", {}, text));
        ASSERT_TRUE(same_shape(input, got.a) && same_shape(input, got.b) && same_shape(input, got.c) &&
                    same_shape(input, got.d));
        for (const rows* region : {&got.b, &got.c, &got.d}) {
            EXPECT_TRUE(inside_bounds(input, *region));
            EXPECT_TRUE(keeps_stars(input, *region));
        }
        EXPECT_TRUE(keeps_stars(input, got.a));
        EXPECT_TRUE(columns_without_gaps(got.a));
        EXPECT_FALSE(has_peelable_cell(input, got.b));
        EXPECT_TRUE(keeps_stars(b_input, b_region));
        EXPECT_TRUE(inside_bounds(b_input, b_region));
        EXPECT_FALSE(has_peelable_cell(b_input, b_region));
    }
}

TEST(StarHullFillProperties, CornerPeelingRecursesThroughAFullGrid) {
    // Stars in two opposite corners: c clears all but the top row and the right
    // column, one recursion level per cleared cell, on the 8 MiB stack limit.
    const int n = 505;
    rows input(n, std::string(n, '.'));
    input[0][0] = input[n - 1][n - 1] = '*';
    rows expected(n, std::string(n - 1, '.') + "*");
    expected[0] = std::string(n, '*');
    const harness::run_result r = harness::run_program("star_hull_fill_c", {}, input_of(input));
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(rows_of(r.out), expected);
}

// A staircase of stars in 999 columns whose fills reach one step further in
// every pass and still change the grid in pass 501.
rows long_staircase() {
    const int m = 999, q = (m - 1) / 2;
    rows g(2 * q + 2, std::string(m, '.'));
    g[0][0] = g[2][0] = g[2 * q + 1][2 * q - 1] = '*';
    for (int k = 1; k <= q; ++k) g[2 * k - 1][2 * k] = '*';
    for (int k = 2; k <= q; ++k) g[2 * k][2 * k - 3] = '*';
    return g;
}

TEST(StarHullFillProperties, SpanFillerMakesExactlyFiveHundredPasses) {
    const rows input = long_staircase();
    const rows after_499 = after_passes(input, 499);
    const rows after_500 = after_passes(after_499, 1);
    const rows after_501 = after_passes(after_500, 1);
    ASSERT_NE(after_499, after_500);
    ASSERT_NE(after_500, after_501);
    EXPECT_EQ(rows_of(output_of("star_hull_fill_d", {}, input_of(input))), after_500);
}

}  // namespace
