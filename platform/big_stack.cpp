// Runs the program's own main on a thread with a 256 MiB stack.
//
// Several programs recurse once per level of a tree, trie or grid walk, up to
// about a million levels, which the default 8 MiB main-thread stack cannot
// hold. The build links every program with -Wl,--wrap=main, so the process
// enters __wrap_main here; it starts one thread with the large stack, runs the
// real main there and returns its status. The program itself stays
// single-threaded in effect, and exit() from inside it behaves as usual.
// A thread stack is not bounded by RLIMIT_STACK, so this works even where the
// hard stack limit is 8 MiB and raising it is refused.
#include <pthread.h>

#include <cstddef>
#include <cstdio>

#ifndef BIG_STACK_MIB
#define BIG_STACK_MIB 256
#endif

extern "C" int __real_main(int argc, char** argv);

#ifdef BIG_STACK_SANITIZED
// Trie nodes and similar are deliberately never freed before exit, and an
// allocation that cannot be served must raise std::bad_alloc as it does in
// the release build, not stop the process with a report.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0:allocator_may_return_null=1";
}
#endif

namespace {

struct main_call {
    int argc;
    char** argv;
    int status;
};

void* run_main(void* arg) {
    main_call* call = static_cast<main_call*>(arg);
    call->status = __real_main(call->argc, call->argv);
    return nullptr;
}

}  // namespace

extern "C" int __wrap_main(int argc, char** argv) {
    main_call call{argc, argv, 0};
    pthread_attr_t attr;
    pthread_t thread;
    const std::size_t stack_bytes = static_cast<std::size_t>(BIG_STACK_MIB) << 20;
    if (pthread_attr_init(&attr) != 0 || pthread_attr_setstacksize(&attr, stack_bytes) != 0 ||
        pthread_create(&thread, &attr, run_main, &call) != 0) {
        std::fputs("cannot start the main thread with a large stack\n", stderr);
        return 1;
    }
    pthread_attr_destroy(&attr);
    pthread_join(thread, nullptr);
    return call.status;
}
