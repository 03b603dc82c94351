// The thread that writes the store's saves, so that the game's frame never
// waits for a disk. Saves are whole states, handed over in order; one handed
// over while another is being written waits, and a newer one replaces it
// (the newer state holds every change of the older), so the disk always gets
// the latest state next and never an older one after a newer. A change is on
// the disk once the write under way and its own have finished: two writes'
// time (a few milliseconds on a desktop disk, a fsync or two each).
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace store {

class SaveWriter {
public:
    // `write` puts one state on the disk; it runs on the writer's thread only.
    explicit SaveWriter(std::function<void(const std::string& bytes)> write);
    // Writes what is still waiting, then ends the thread.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // Hands a state over to be written; returns at once.
    void submit(std::string bytes);
    // Returns once every state handed over so far is written.
    void flush();

private:
    void run();

    std::function<void(const std::string&)> write_;
    std::mutex mutex_;
    std::condition_variable work_, done_;
    std::optional<std::string> waiting_;
    bool writing_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last: it starts once everything it uses is ready
};

}  // namespace store
