// star_hull_fill_a to _d: the four regions side by side on small grids, and
// exactly how each program takes and prints rows, counts and odd characters.
#include <gtest/gtest.h>

#include "harness/process.h"

using harness::expect_case;
using harness::io_case;
using harness::lines;

namespace {

const std::vector<std::string> PROGRAMS = {"star_hull_fill_a", "star_hull_fill_b", "star_hull_fill_c",
                                           "star_hull_fill_d"};

// One grid and what each of the four programs prints for it, a to d.
struct grid_case {
    std::string input;
    std::vector<std::string> out;
};

void expect_all(const std::vector<grid_case>& cases) {
    for (const grid_case& g : cases)
        for (size_t p = 0; p < PROGRAMS.size(); ++p) expect_case({PROGRAMS[p], {}, g.input, g.out[p]});
}

TEST(StarHullFill, RegionsSideBySide) {
    const std::string all_3x3 = lines({"***", "***", "***"});
    expect_all({
        // A single star: a marks nothing.
        {"1 1\n*\n", {lines({"."}), lines({"*"}), lines({"*"}), lines({"*"})}},
        // Two stars on a diagonal: four different grids.
        {"2 2\n*.\n.*\n", {lines({"**", "**"}), lines({"*.", "**"}), lines({"**", ".*"}), lines({"*.", ".*"})}},
        {"3 3\n*..\n...\n..*\n",
         {all_3x3, lines({"*..", "**.", ".**"}), lines({"***", "..*", "..*"}), lines({"*..", "...", "..*"})}},
        // Four stars around an empty centre: all agree.
        {"3 3\n.*.\n*.*\n.*.\n", std::vector<std::string>(4, lines({".*.", "***", ".*."}))},
        // Stars in one column: a marks nothing, the others join them.
        {"4 1\n*\n.\n.\n*\n", {lines({".", ".", ".", "."}), lines({"*", "*", "*", "*"}),
                               lines({"*", "*", "*", "*"}), lines({"*", "*", "*", "*"})}},
        // d needs its second pass for the cell at row 1, column 2.
        {"3 4\n*.*.\n...*\n.*..\n", std::vector<std::string>(4, lines({"***.", ".***", ".*.."}))},
        // a's sweeps: the downward one marks two legs, the upward one four.
        {"3 3\n*..\n..*\n.*.\n",
         {lines({"**.", "***", ".*."}), lines({"*..", "***", ".*."}), lines({"**.", ".**", ".*."}),
          lines({"*..", "..*", ".*."})}},
        {"1 4\n*..*\n", std::vector<std::string>(4, lines({"****"}))},
        {"2 3\n...\n...\n", std::vector<std::string>(4, lines({"...", "..."}))},
        // Rows and columns of stars: a joins them only across two or more columns.
        {"2 5\n.*..*\n.....\n",
         {lines({".****", "....."}), lines({".****", "....."}), lines({".****", "....."}),
          lines({".****", "....."})}},
    });
}

TEST(StarHullFill, CountsAtAndBelowZero) {
    expect_all({
        {"0 3\n*..\n", {"", "", "", ""}},
        {"0 0\n", {"", "", "", ""}},
        // m = 0: a and c still take one word per row; d prints the words.
        {"2 0\nab\ncd\n", {"\n\n", "\n\n", "\n\n", lines({"ab", "cd"})}},
    });
    // A negative n writes nothing, a negative m acts as m = 0 in a, b and c.
    for (const std::string program : {"star_hull_fill_a", "star_hull_fill_b", "star_hull_fill_c"}) {
        expect_case({program, {}, "-2 3\n*..\n*..\n", ""});
        expect_case({program, {}, "2 -1\n*\n*\n", "\n\n"});
    }
    // A negative count stops d with status 1 and nothing written.
    for (const std::string input : {"-2 3\n*..\n*..\n", "2 -1\n*\n*\n", "0 -1\n", "-1 -1\n"})
        expect_case({"star_hull_fill_d", {}, input, "", 1});
}

TEST(StarHullFill, EachProgramTakesRowsItsOwnWay) {
    expect_all({
        // a and c ignore a row's characters beyond the m-th, b reads them as the
        // next cells, d keeps and prints them.
        {"2 2\n*..*\n.*\n", {lines({"**", "**"}), lines({"*.", "**"}), lines({"**", ".*"}), lines({"*..*", ".*"})}},
        {"1 2\n*.*\n", {lines({".."}), lines({"*."}), lines({"*."}), lines({"*.*"})}},
        // Other characters: b prints them as read outside the rectangle, d unless filled.
        {"3 3\nx*x\n.*.\nxxx\n",
         {lines({"...", "...", "..."}), lines({"x*x", ".*.", "xxx"}), lines({".*.", ".*.", "..."}),
          lines({"x*x", ".*.", "xxx"})}},
        {"1 3\n*x*\n", std::vector<std::string>(4, lines({"***"}))},
        {"1 2\nxy\n", {lines({".."}), lines({".."}), lines({".."}), lines({"xy"})}},
    });
    // b takes n x m non-blank characters wherever the lines break.
    for (const std::string input : {"3 3 *.. ... ..*", "3 3\n*\n.\n.\n...\n.\n.*\n", "3\n3\n*..\t...\r\n..*"})
        expect_case({"star_hull_fill_b", {}, input, lines({"*..", "**.", ".**"})});
}

TEST(StarHullFill, ShortRowsAndMissingRowsStayInBounds) {
    // Outside the format; what matters is a clean run of the right shape.
    for (const std::string& program : PROGRAMS)
        for (const std::string input : {"3 4\n*\n..\n*..*\n", "3 3\n*..\n", "2 600\n*.*\n..*\n", "600 2\n*.\n.*\n"}) {
            const harness::run_result r = harness::run_program(program, {}, input);
            EXPECT_EQ(r.status, 0) << program << " on " << input;
            EXPECT_EQ(r.signal, 0) << program << " on " << input;
            EXPECT_EQ(r.err, "") << program << " on " << input;
        }
    // A short row has no cells beyond its end.
    expect_case({"star_hull_fill_a", {}, "2 3\n*..\n*\n", lines({"...", "..."})});
    expect_case({"star_hull_fill_c", {}, "2 3\n*.*\n*\n", lines({"***", "*.."})});
    expect_case({"star_hull_fill_d", {}, "2 3\n*.*\n*\n", lines({"***", "*"})});
}

}  // namespace
