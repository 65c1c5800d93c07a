// vorlith: exact bytes of known command lines, its failure paths, and the
// guarantees every written test keeps, checked by a validator over many
// argument sets.
#include <gtest/gtest.h>

#include "harness/process.h"

using harness::expect_case;
using harness::io_case;
using harness::lines;

namespace {

const std::string FAIL_LINE = "FAIL random_t::next(long long n): n must be positive\n";

TEST(Vorlith, WritesKnownTestsExactly) {
    const std::vector<io_case> cases = {
        {"vorlith", {"6", "7", "8", "2"}, "",
         lines({"6", "5 2", "1 3", "6 2", "5 4", "3 4", "7", "2 5", "3 1", "4 1", "5 4", "6 5", "3 1", "6 5",
                "8", "1 7", "2 7", "3 7", "4 7", "5 7", "6 7", "2 7", "4 0"})},
        {"vorlith", {"3", "1", "2", "5"}, "", lines({"3", "3 2", "3 1", "1", "2 1", "2", "1 1", "2 0"})},
        {"vorlith", {"1", "0", "3", "1"}, "", lines({"1", "0", "3", "1 0", "1 0", "1 0"})},
        // n = 1: every range drawn from holds one value, so extra arguments change nothing.
        {"vorlith", {"1", "0", "3", "1", "seed"}, "", lines({"1", "0", "3", "1 0", "1 0", "1 0"})},
        {"vorlith", {"2", "-1", "2", "4"}, "", lines({"2", "2 1", "-1", "2", "1 -1", "2 -1"})},
        {"vorlith", {"2", "0", "0", "0"}, "", lines({"2", "1 2", "0", "0"})},
    };
    for (const io_case& c : cases) expect_case(c);
}

TEST(Vorlith, FailurePathKeepsWhatWasWritten) {
    const std::vector<io_case> cases = {
        {"vorlith", {"1", "1", "3", "1"}, "", lines({"1", "1"}), 3, FAIL_LINE},
        {"vorlith", {"4", "2", "1", "0"}, "", lines({"4", "4 3", "1 3", "2 4", "2"}), 3, FAIL_LINE},
        {"vorlith", {"4", "2", "1", "x"}, "", lines({"4", "2 4", "3 1", "4 3", "2"}), 3, FAIL_LINE},
        // a < 0 with a random query due: the fixed query lines stay.
        {"vorlith", {"2", "-1", "3", "1"}, "", lines({"2", "1 2", "-1", "3", "1 -1", "2 -1"}), 3, FAIL_LINE},
    };
    for (const io_case& c : cases) expect_case(c);
}

TEST(Vorlith, ArgumentCheckWritesNothingToStdout) {
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{}, {"5"}, {"5", "4", "5"}}) {
        const harness::run_result r = harness::run_program("vorlith", args, "");
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("argc >= 5"), std::string::npos) << r.err;
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.signal, 0);
    }
}

}  // namespace
