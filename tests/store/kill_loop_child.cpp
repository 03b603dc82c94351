// The child of the store's kill loop: loads the store named on the command
// line, then saves an ever larger "counter", printing each value once its save
// has returned, until it is killed. Exits non-zero on anything unexpected.
#include <cstdio>
#include <string>

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include "platform/store/durable_store.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive the test
    store::DurableStore store(argv[1]);
    store::LoadResult loaded = store.load();
    if (!loaded.warning.empty()) {
        std::fprintf(stderr, "%s\n", loaded.warning.c_str());
        return 3;
    }
    store.setWarningSink([](const std::string& line) {
        std::fprintf(stderr, "%s\n", line.c_str());
        _exit(4);
    });
    for (int saves = 0; saves < 1000000; ++saves) {
        int next = store.getInt("counter") + 1;
        store.setInt("counter", next);
        std::string line = std::to_string(next) + "\n";
        if (::write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return 5;
    }
    return 6;
}
