// Runs the program's own main on a 256 MiB stack.
//
// Several programs recurse once per level of a tree, trie or grid walk, up to
// about a million levels, which the default 8 MiB main-thread stack cannot
// hold. The build links every program with -Wl,--wrap=main, so the process
// enters __wrap_main here, which runs the real main on a large stack of its
// own and returns its status; exit() from inside main behaves as usual. The
// large stack is not bounded by RLIMIT_STACK, so this works even where the
// hard stack limit is 8 MiB and raising it is refused.
//
// The release build switches the main thread onto a mapped stack, so the
// process stays single-threaded and the C library's stdio takes no locks.
// The sanitizer build, whose runtime does not follow such a switch, runs
// main on a thread with the large stack instead.
#include <cstddef>
#include <cstdio>

#ifdef BIG_STACK_SANITIZED
#include <pthread.h>
#else
#include <sys/mman.h>
#include <ucontext.h>
#endif

#ifndef BIG_STACK_MIB
#define BIG_STACK_MIB 256
#endif

extern "C" int __real_main(int argc, char** argv);

namespace {

const std::size_t STACK_BYTES = static_cast<std::size_t>(BIG_STACK_MIB) << 20;

struct main_call {
    int argc;
    char** argv;
    int status;
};

main_call the_call;

int refuse() {
    std::fputs("cannot set up the program's large stack\n", stderr);
    return 1;
}

#ifdef BIG_STACK_SANITIZED

void* run_main(void*) {
    the_call.status = __real_main(the_call.argc, the_call.argv);
    return nullptr;
}

int run_on_big_stack() {
    pthread_attr_t attr;
    pthread_t thread;
    if (pthread_attr_init(&attr) != 0 || pthread_attr_setstacksize(&attr, STACK_BYTES) != 0 ||
        pthread_create(&thread, &attr, run_main, nullptr) != 0)
        return refuse();
    pthread_attr_destroy(&attr);
    pthread_join(thread, nullptr);
    return the_call.status;
}

#else

ucontext_t caller_context, main_context;

void run_main() { the_call.status = __real_main(the_call.argc, the_call.argv); }

int run_on_big_stack() {
    // A 64 KiB guard region below the stack turns an overflow into a fault,
    // not into writes over other memory.
    const std::size_t guard = 1 << 16;
    void* region = mmap(nullptr, STACK_BYTES + guard, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (region == MAP_FAILED || mprotect(region, guard, PROT_NONE) != 0) return refuse();
    if (getcontext(&main_context) != 0) return refuse();
    main_context.uc_stack.ss_sp = static_cast<char*>(region) + guard;
    main_context.uc_stack.ss_size = STACK_BYTES;
    main_context.uc_link = &caller_context;
    makecontext(&main_context, run_main, 0);
    if (swapcontext(&caller_context, &main_context) != 0) return refuse();
    return the_call.status;
}

#endif

}  // namespace

#ifdef BIG_STACK_SANITIZED
// Trie nodes and similar are deliberately never freed before exit, so leaks
// are not reported. A malloc beyond the sanitizer's limits returns null as in
// the release build; operator new still stops with a report and status 1, so
// out-of-memory paths are checked on the release build (tests/fuzz/run).
extern "C" const char* __asan_default_options() { return "detect_leaks=0:allocator_may_return_null=1"; }
#endif

extern "C" int __wrap_main(int argc, char** argv) {
    the_call = {argc, argv, 0};
    return run_on_big_stack();
}
