// Runs a program of the project as a user would: as a process, with bytes on
// standard input, capturing standard output and standard error and its exit.
#pragma once

#include <string>
#include <vector>

namespace harness {

struct run_options {
    int timeout_ms = 120000;      // the process is killed after this long
    bool merge_stderr = false;    // standard error goes into the stdout pipe
    long stack_limit_kib = 8192;  // soft and hard RLIMIT_STACK of the child
};

struct run_result {
    std::string out;  // standard output (and standard error when merged)
    std::string err;  // standard error, unless merged
    int status = -1;  // exit status when the process exited
    int signal = 0;   // the signal that ended it, or 0
    bool timed_out = false;
    double seconds = 0;
};

// Absolute path of a built program: build/bin/<name>, or name itself when it
// already holds a '/'.
std::string program_path(const std::string& name);

run_result run_program(const std::string& name, const std::vector<std::string>& args,
                       const std::string& input, const run_options& options = {});

// One row of a table of cases: what a program is given, and exactly what it
// must write and return.
struct io_case {
    std::string program;
    std::vector<std::string> args;
    std::string input;
    std::string out;
    int status = 0;
    std::string err = "";
};

// Checks every byte of one case (stdout, stderr and exit status), naming the
// case in any failure.
void expect_case(const io_case& c, const run_options& options = {});

// Joins the items with "\n" after each: lines({"1", "2"}) == "1\n2\n".
std::string lines(const std::vector<std::string>& items);

// Output of a program run that must succeed (exit 0, nothing on stderr).
std::string output_of(const std::string& name, const std::vector<std::string>& args,
                      const std::string& input = "");

}  // namespace harness
