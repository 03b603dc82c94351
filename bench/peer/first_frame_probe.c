/* Loaded into the real game with LD_PRELOAD by run_peer.py: wraps
 * SDL_RenderPresent to report the monotonic time at which the first frame was
 * presented, and ends the process once WB_PROBE_FRAMES frames (default 1) have
 * been presented, so start-up and resident memory can be measured from outside
 * without changing the game. */
#define _GNU_SOURCE  // NOLINT(bugprone-reserved-identifier): asks glibc for RTLD_NEXT
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

typedef void (*Present)(void*);

void SDL_RenderPresent(void* renderer) {
    static Present real;
    static long presented, limit;
    if (!real) {
        real = (Present)dlsym(RTLD_NEXT, "SDL_RenderPresent");
        const char* frames = getenv("WB_PROBE_FRAMES");
        limit = frames ? atol(frames) : 1;
    }
    real(renderer);
    if (++presented == 1) {
        struct timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        fprintf(stderr, "first-frame-ns %lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
        fflush(stderr);
    }
    if (presented >= limit) _exit(0);
}
