// whiskerbay-monkey [--hours H] [--seed N]: prints what it did and exits 1 on
// any broken invariant.
#include <chrono>
#include <cstdio>
#include <string>

#include "engine/number_text.h"
#include "monkey.h"

// Options are read first, so a bad command line returns 2 before any game is built, while 1 is
// kept for broken invariants.
int main(int argc, char** argv) {
    monkey::Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // The bound test comes first, so argv[i + 1] is read only when it exists. A trailing
        // "--seed", an unknown word or a value that does not parse all lead to the usage text.
        const bool known = i + 1 < argc && ((a == "--hours" && engine::parseNumber(argv[i + 1], o.hours)) ||
                                            (a == "--seed" && engine::parseNumber(argv[i + 1], o.seed)));
        if (!known) {
            std::fprintf(stderr, "usage: whiskerbay-monkey [--hours H] [--seed N]\n");
            return 2;
        }
        // Steps over the value just used, or the next pass would take it for an option.
        ++i;
    }
    auto started = std::chrono::steady_clock::now();
    monkey::Report r = monkey::run(o);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // The seed is printed even when it was left at its default, since repeating a run takes the
    // same seed and the same hours.
    std::printf("monkey: %.1f simulated hours in %.1f s wall (seed %u)\n", r.simulatedSeconds / 3600, wall, o.seed);
    std::printf(
        "  frames %llu, taps %llu, drags %llu, back keys %llu, background pairs %llu, reward reports %llu,\n"
        "  store writes %llu, game restarts %llu, scene changes %llu\n",
        (unsigned long long)r.frames, (unsigned long long)r.taps, (unsigned long long)r.drags,
        (unsigned long long)r.backs, (unsigned long long)r.backgrounds, (unsigned long long)r.rewards,
        (unsigned long long)r.storeWrites, (unsigned long long)r.restarts, (unsigned long long)r.sceneChanges);
    std::printf("  scenes entered:");
    for (auto& [cls, n] : r.scenesEntered) std::printf(" %s=%llu", cls.c_str(), (unsigned long long)n);
    std::printf("\n");
    for (auto& v : r.violations) std::printf("VIOLATION %s\n", v.c_str());
    std::printf("%s\n", r.violations.empty() ? "invariants held" : "invariants BROKEN");
    return r.violations.empty() ? 0 : 1;
}
