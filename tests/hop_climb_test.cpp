// hop_climb_a..e on hand-made tests: the worked examples, budget edge cases,
// the tests where the programs part by design, the search trace of
// hop_climb_a byte for byte, and what each program does with input outside
// the format.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "harness/process.h"
#include "hop_climb/hop_climb_tools.h"

using harness::lines;
using hop_climb_tools::ALL_PROGRAMS;
using hop_climb_tools::answers_of;

namespace {

// One input and the standard output of every program on it.
struct answers_case {
    std::string name;
    std::string input;
    std::map<std::string, std::string> out;  // program -> standard output
};

void expect_answers(const std::vector<answers_case>& cases) {
    for (const answers_case& c : cases)
        for (const auto& [program, out] : c.out) EXPECT_EQ(answers_of(program, c.input), out) << c.name << ", " << program;
}

std::map<std::string, std::string> same_for_all(const std::string& out) {
    std::map<std::string, std::string> all;
    for (const std::string& program : ALL_PROGRAMS) all[program] = out;
    return all;
}

// The path 1-2-3-4 with hops 4->3 and 4->1, then the given query lines.
std::string worked_example(const std::vector<std::string>& queries) {
    std::vector<std::string> text = {"4", "1 2", "2 3", "3 4", "2", "4 3", "4 1", std::to_string(queries.size())};
    text.insert(text.end(), queries.begin(), queries.end());
    return lines(text);
}

const std::vector<std::string> WORKED_EXAMPLE_TRACE = {
    "3 ", "~ 3", "3 0", "here 2 0", "here 2 1", "add", "here 0 1", "add", "2 0 ", "~ 2", "2 1"};

TEST(HopClimb, AllFiveAnswerAlike) {
    expect_answers({
        {"one vertex", lines({"1", "0", "3", "1 0", "1 0", "1 0"}), same_for_all(lines({"1", "1", "1"}))},
        {"no query", lines({"3", "1 2", "2 3", "1", "3 1", "0"}), same_for_all("")},
        {"negative query count", lines({"3", "1 2", "2 3", "1", "3 1", "-2"}), same_for_all("")},
        {"budget 0 prints the start", worked_example({"4 0", "2 0", "1 0"}), same_for_all(lines({"4", "2", "1"}))},
        {"vorlith 3 1 2 5", lines({"3", "3 2", "3 1", "1", "2 1", "2", "1 1", "2 0"}), same_for_all(lines({"1", "2"}))},
        {"vorlith 6 7 8 2",
         lines({"6", "5 2", "1 3", "6 2", "5 4", "3 4", "7", "2 5", "3 1", "4 1", "5 4", "6 5", "3 1", "6 5", "8",
                "1 7", "2 7", "3 7", "4 7", "5 7", "6 7", "2 7", "4 0"}),
         same_for_all(lines({"1", "1", "1", "1", "1", "1", "1", "4"}))},
        // Two vertices of the least depth: the lower number wins.
        {"tie of two other vertices", lines({"4", "1 2", "1 3", "3 4", "2", "4 2", "4 3", "1", "4 2"}),
         same_for_all(lines({"2"}))},
        // A vertex as shallow as the start: the start wins.
        {"tie with the start", lines({"4", "1 2", "1 3", "3 4", "1", "3 2", "1", "3 1"}), same_for_all(lines({"3"}))},
        {"stale entries", lines({"6", "1 2", "2 3", "3 4", "4 5", "5 6", "4", "6 4", "6 1", "4 2", "5 3", "1", "6 2"}),
         same_for_all(lines({"1"}))},
    });
}

TEST(HopClimb, ProgramsDifferByDesign) {
    expect_answers({
        // A hop edge to a descendant changes nothing, except in hop_climb_e.
        {"hop to a descendant", lines({"3", "1 2", "2 3", "1", "2 3", "1", "2 1"}),
         {{"hop_climb_a", "2\n"}, {"hop_climb_b", "2\n"}, {"hop_climb_c", "2\n"}, {"hop_climb_d", "2\n"},
          {"hop_climb_e", "3\n"}}},
        // hop_climb_a stops at vertex 3, the first of hop count 1 to be finalised.
        {"worked example", worked_example({"4 1"}),
         {{"hop_climb_a", "3\n"}, {"hop_climb_b", "1\n"}, {"hop_climb_c", "1\n"}, {"hop_climb_d", "1\n"},
          {"hop_climb_e", "1\n"}}},
        {"negative budget", worked_example({"4 -1", "3 -5"}),
         {{"hop_climb_a", "1\n1\n"}, {"hop_climb_b", "4\n3\n"}, {"hop_climb_c", "1\n1\n"},
          {"hop_climb_d", "4\n3\n"}, {"hop_climb_e", "1\n1\n"}}},
        // Only bits 0 to 19 of the budget count in c and e.
        {"budget 2^20", lines({"2", "1 2", "1", "2 1", "3", "2 1048576", "2 1048577", "2 1048575"}),
         {{"hop_climb_a", "1\n1\n1\n"}, {"hop_climb_b", "1\n1\n1\n"}, {"hop_climb_c", "2\n1\n1\n"},
          {"hop_climb_d", "1\n1\n1\n"}, {"hop_climb_e", "2\n1\n1\n"}}},
        // Vertex 4 hops to 2 and 3, both of depth 1: c and d keep the first, 2.
        // hop_climb_e meets the hop before it reaches vertex 3, takes its depth as 0
        // and passes vertex 3 up to vertex 2 as well.
        {"hop into a later branch", lines({"4", "1 2", "1 3", "2 4", "2", "4 2", "4 3", "2", "4 1", "2 1"}),
         {{"hop_climb_a", "2\n2\n"}, {"hop_climb_b", "2\n2\n"}, {"hop_climb_c", "2\n2\n"}, {"hop_climb_d", "2\n2\n"},
          {"hop_climb_e", "3\n3\n"}}},
        // A strictly shallower hop target in another branch is a climb target in all.
        {"shallower target in another branch", lines({"4", "1 2", "2 3", "1 4", "1", "3 4", "3", "3 1", "3 2", "2 1"}),
         {{"hop_climb_a", "4\n4\n2\n"}, {"hop_climb_b", "4\n4\n2\n"}, {"hop_climb_c", "4\n4\n2\n"},
          {"hop_climb_d", "4\n4\n2\n"}, {"hop_climb_e", "4\n4\n4\n"}}},
    });
}

TEST(HopClimb, SearchTraceOfHopClimbA) {
    const std::vector<harness::io_case> cases = {
        {"hop_climb_a", {}, worked_example({"4 1"}), "3\n", 0, lines(WORKED_EXAMPLE_TRACE)},
        {"hop_climb_a", {}, lines({"1", "0", "2", "1 0", "1 5"}), "1\n1\n", 0,
         lines({"0 ", "~ 0", "0 0", "0 ", "~ 0", "0 0"})},
        // The last step lists two finalised entries, skips the first and ends
        // on the second without a line for it.
        {"hop_climb_a", {}, lines({"6", "1 2", "2 3", "3 4", "4 5", "5 6", "4", "6 4", "6 1", "4 2", "5 3", "1", "6 2"}),
         "1\n", 0,
         lines({"5 ", "~ 5", "5 0", "here 4 0", "here 3 1", "add", "here 0 1", "add",                 //
                "3 0 ", "~ 3", "3 1", "here 2 0", "here 4 0", "here 1 1", "add",                       //
                "4 0 1 ", "~ 4", "4 1", "here 3 0", "here 5 0", "here 2 1", "add",                     //
                "0 1 2 ", "~ 0", "0 1", "here 1 0",                                                    //
                "1 1 2 ", "~ 1", "1 1", "here 0 0", "here 2 0",                                        //
                "2 1 2 ", "~ 2", "2 1", "here 1 0", "here 3 0",                                        //
                "1 2 ", "~ 1", "skip 1"})},
        // A negative budget searches until the queue is empty.
        {"hop_climb_a", {}, lines({"2", "2 1", "1", "2 1", "1", "2 -1"}), "1\n", 0,
         lines({"1 ", "~ 1", "1 0", "here 0 0", "here 0 1", "add", "0 ", "~ 0", "0 1", "here 1 0"})},
    };
    for (const harness::io_case& c : cases) harness::expect_case(c);
}

// Standard error is unbuffered and tied to standard output, so in one stream
// each answer comes before the next query's trace.
TEST(HopClimb, TraceAndAnswersInterleaveInOneStream) {
    harness::run_options merged;
    merged.merge_stderr = true;
    const harness::run_result r = harness::run_program("hop_climb_a", {}, worked_example({"4 1", "4 0", "2 0"}), merged);
    std::vector<std::string> expected = WORKED_EXAMPLE_TRACE;
    for (const char* line : {"3", "3 ", "~ 3", "3 0", "4", "1 ", "~ 1", "1 0", "2"}) expected.push_back(line);
    EXPECT_EQ(r.out, lines(expected));
    EXPECT_EQ(r.status, 0);
}

TEST(HopClimb, InputOutsideTheFormat) {
    expect_answers({
        // The line 2 9 is ignored (vertex 3 hangs nowhere); start 0 is printed as read.
        {"vertex out of range", lines({"3", "1 2", "2 9", "2", "3 1", "3 0", "4", "2 1", "0 4", "7 1", "3 0"}),
         same_for_all(lines({"2", "0", "7", "3"}))},
        {"out-of-range hop ignored", lines({"2", "1 2", "2", "2 5", "-1 1", "1", "2 3"}), same_for_all("2\n")},
        // Reading ends at end of input or at a token that is not a number.
        {"truncated", lines({"4", "1 2", "2 3", "3 4", "1", "4 1", "5", "4 1", "3"}), same_for_all("1\n")},
        {"not a number", lines({"4", "1 2", "2 3", "3 4", "1", "4 1", "5", "4 1", "x 1", "4 0"}), same_for_all("1\n")},
        {"empty input", "", same_for_all("")},
        {"negative vertex count", lines({"-3", "0", "2", "1 0", "-3 0"}), same_for_all(lines({"1", "-3"}))},
        // Not a tree: a cycle, a self-loop, an edge given twice. Every walk
        // enters a vertex once.
        {"cycle", lines({"4", "1 2", "2 3", "3 1", "1", "3 2", "2", "3 1", "4 0"}), same_for_all(lines({"2", "4"}))},
        {"self-loop", lines({"3", "1 2", "2 2", "1", "2 1", "1", "2 1"}), same_for_all("1\n")},
    });
}

// Without a guard, each doubled edge would double the walk below it.
TEST(HopClimb, DoubledTreeLinesDoNotMultiplyTheWalk) {
    const int levels = 60;
    std::vector<std::string> text = {std::to_string(2 * levels + 1)};
    for (int i = 1; i <= levels; ++i)
        for (int copy = 0; copy < 2; ++copy) text.push_back(std::to_string(i) + " " + std::to_string(i + 1));
    const std::string deepest = std::to_string(levels + 1);
    for (const std::string& line : std::vector<std::string>{"1", deepest + " 1", "2", deepest + " 1", deepest + " 0"})
        text.push_back(line);
    expect_answers({{"doubled edges", lines(text), same_for_all(lines({"1", deepest}))}});
}

TEST(HopClimb, VertexCountAboveCapacityWritesNothing) {
    const std::vector<std::pair<std::string, std::string>> over = {
        {"hop_climb_a", "1000006"}, {"hop_climb_b", "1000006"}, {"hop_climb_c", "1000006"},
        {"hop_climb_d", "1000006"}, {"hop_climb_e", "200001"}};
    for (const auto& [program, count] : over)
        harness::expect_case({program, {}, lines({count, "1 2", "0", "1", "1 0"}), "", 1, ""});
}

}  // namespace
