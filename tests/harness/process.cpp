/*
 * Runs a built program as a child process, feeds it standard input and captures standard output,
 * standard error and its exit, all under one deadline. run_program forks and then execs the
 * program. The child gets the pipe ends as descriptors 0 to 2, a stack rlimit and the default
 * SIGPIPE action. The parent writes the input and reads both output pipes in a single poll loop,
 * then waits for the exit with the remaining time. expect_case and output_of wrap run_program in
 * gtest expectations. A killed run keeps status −1.
 */
#include "process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>

#include <gtest/gtest.h>

#ifndef PROGRAM_BIN_DIR
#error "PROGRAM_BIN_DIR must name the folder of the built programs"
#endif

namespace harness {

std::string program_path(const std::string& name) {
    // A name that contains '/' is used as given, as with /usr/bin/sha256sum.
    if (name.find('/') != std::string::npos) return name;
    return std::string(PROGRAM_BIN_DIR) + "/" + name;
}

namespace {

// With a non-blocking write end, a large input is written in pieces that fit the pipe. The loop
// can then keep draining the child's output instead of blocking while the child waits on a full
// stdout pipe.
void set_nonblocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK); }

[[noreturn]] void exec_child(const std::string& path, const std::vector<std::string>& args,
                             int in_fd, int out_fd, int err_fd, long stack_limit_kib) {
    dup2(in_fd, 0);
    dup2(out_fd, 1);
    dup2(err_fd, 2);
    // This closes the child's copies of the unused pipe ends. Otherwise its own copy of the stdin
    // write end would stop it ever seeing end of input, and the parent could not see end of file
    // on stdout or stderr.
    for (int fd = 3; fd < 1024; ++fd) close(fd);
    if (stack_limit_kib > 0) {
        rlimit limit{};
        // Soft and hard limits are set to the same value: 8192 KiB becomes 8388608 bytes.
        limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(stack_limit_kib) * 1024;
        setrlimit(RLIMIT_STACK, &limit);
    }
    // A signal the parent ignores stays ignored across exec, so the default action is restored to
    // match a plain shell.
    signal(SIGPIPE, SIG_DFL);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(path.c_str(), argv.data());
    // This runs only if execv fails. _exit skips the stdio buffers copied from the parent, and the
    // run then reports status 127.
    _exit(127);
}

}  // namespace

run_result run_program(const std::string& name, const std::vector<std::string>& args,
                       const std::string& input, const run_options& options) {
    const std::string path = program_path(name);
    int in_pipe[2], out_pipe[2], err_pipe[2];
    if (pipe(in_pipe) != 0 || pipe(out_pipe) != 0 || pipe(err_pipe) != 0)
        throw std::runtime_error("pipe failed");
    // With SIGPIPE ignored, writing to a child that has exited returns an error instead of killing
    // the test process.
    signal(SIGPIPE, SIG_IGN);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0)
        exec_child(path, args, in_pipe[0], out_pipe[1], options.merge_stderr ? out_pipe[1] : err_pipe[1],
                   options.stack_limit_kib);
    // The child's ends must be closed in the parent too, or the read ends never reach end of file.
    close(in_pipe[0]);
    close(out_pipe[1]);
    close(err_pipe[1]);
    set_nonblocking(in_pipe[1]);

    run_result result;
    std::size_t written = 0;
    int in_fd = in_pipe[1];
    // An empty input closes the write end at once, so the child reads end of file immediately.
    if (input.empty()) {
        close(in_fd);
        in_fd = -1;
    }
    int out_fd = out_pipe[0], err_fd = err_pipe[0];
    const auto deadline = start + std::chrono::milliseconds(options.timeout_ms);
    char buffer[65536];
    // The loop runs until stdout and stderr both reach end of file. Unwritten input does not keep
    // it going.
    while (out_fd >= 0 || err_fd >= 0) {
        pollfd fds[3];
        int count = 0;
        if (in_fd >= 0) fds[count++] = {in_fd, POLLOUT, 0};
        if (out_fd >= 0) fds[count++] = {out_fd, POLLIN, 0};
        if (err_fd >= 0) fds[count++] = {err_fd, POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // The deadline counts from before fork, and each turn polls only for the time that
        // remains.
        if (left.count() <= 0) {
            result.timed_out = true;
            kill(pid, SIGKILL);
            break;
        }
        // A signal interrupting poll leads to another turn. Any other poll error ends collection.
        if (poll(fds, count, static_cast<int>(left.count())) < 0 && errno != EINTR) break;
        for (int i = 0; i < count; ++i) {
            if (fds[i].revents == 0) continue;
            if (fds[i].fd == in_fd) {
                ssize_t n = write(in_fd, input.data() + written, input.size() - written);
                if (n > 0) written += static_cast<std::size_t>(n);
                // An error other than EAGAIN counts as all written, so the write end is closed and
                // the rest of the input is dropped.
                if (n < 0 && errno != EAGAIN) written = input.size();  // reader is gone
                if (written == input.size()) {
                    close(in_fd);
                    in_fd = -1;
                }
                continue;
            }
            // fd refers to the loop variable itself, so setting it to −1 retires that stream. The
            // stream's address also picks the buffer to fill.
            int& fd = fds[i].fd == out_fd ? out_fd : err_fd;
            std::string& sink = &fd == &out_fd ? result.out : result.err;
            ssize_t n = read(fd, buffer, sizeof buffer);
            if (n > 0) {
                sink.append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EAGAIN) {
                close(fd);
                fd = -1;
            }
        }
    }
    for (int fd : {in_fd, out_fd, err_fd})
        if (fd >= 0) close(fd);
    int wait_status = 0;
    if (!result.timed_out) {
        // Both pipes are closed; the process may still be running (it could have
        // closed its streams), so keep the deadline.
        while (waitpid(pid, &wait_status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() >= deadline) {
                result.timed_out = true;
                kill(pid, SIGKILL);
                break;
            }
            usleep(1000);
        }
    }
    // After SIGKILL, this blocking waitpid reaps the child.
    if (result.timed_out) waitpid(pid, &wait_status, 0);
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // After a timeout, status stays −1 and signal stays 0, whatever the kill produced.
    if (!result.timed_out) {
        if (WIFEXITED(wait_status)) result.status = WEXITSTATUS(wait_status);
        if (WIFSIGNALED(wait_status)) result.signal = WTERMSIG(wait_status);
    }
    return result;
}

namespace {

std::string describe(const io_case& c) {
    std::string text = c.program;
    for (const std::string& a : c.args) text += " " + a;
    // At most 200 bytes of input are shown, so large inputs do not flood the failure message.
    std::string shown = c.input.size() > 200 ? c.input.substr(0, 200) + "..." : c.input;
    return text + " <<< \"" + shown + "\"";
}

}  // namespace

void expect_case(const io_case& c, const run_options& options) {
    SCOPED_TRACE(describe(c));
    const run_result r = run_program(c.program, c.args, c.input, options);
    EXPECT_FALSE(r.timed_out) << "did not finish within " << options.timeout_ms << " ms";
    EXPECT_EQ(r.signal, 0) << "ended by signal " << r.signal;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.status, c.status);
}

std::string lines(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += item + "\n";
    return text;
}

std::string output_of(const std::string& name, const std::vector<std::string>& args,
                      const std::string& input) {
    const run_result r = run_program(name, args, input);
    EXPECT_FALSE(r.timed_out) << name;
    EXPECT_EQ(r.signal, 0) << name;
    EXPECT_EQ(r.status, 0) << name;
    EXPECT_EQ(r.err, "") << name;
    return r.out;
}

}  // namespace harness
