// The child of the store's kill loop: loads the store named on the command
// line, then saves an ever larger "counter", printing each value once its save
// has returned, until it is killed. With "writer-thread" the saves go to the
// store's writer thread, many of them coalesced, and a value is printed once
// the store's flush says it is on the disk, every eighth change. Exits
// non-zero on anything unexpected.
#include <cstdio>
#include <string>

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include "platform/store/durable_store.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive the test
    const bool writerThread = std::string(argv[2]) == "writer-thread";
    store::DurableStore store(
        argv[1], store::FileOps::posix(),
        writerThread ? store::DurableStore::Writing::OnAWriterThread : store::DurableStore::Writing::OnTheCaller);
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
        if (writerThread) {
            if (next % 8 != 0) continue;
            store.flush();
        }
        std::string line = std::to_string(next) + "\n";
        if (::write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return 5;
    }
    return 6;
}
