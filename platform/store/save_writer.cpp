// The writer thread's loop: take the latest waiting state, write it, repeat.
#include "platform/store/save_writer.h"

namespace store {

SaveWriter::SaveWriter(std::function<void(const std::string& bytes)> write)
    : write_(std::move(write)), thread_([this] { run(); }) {}

SaveWriter::~SaveWriter() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex so that run() cannot miss it between testing its condition and going
        // to sleep.
        stopping_ = true;
    }
    work_.notify_one();
    thread_.join();
}

void SaveWriter::submit(std::string bytes) {
    {
        std::lock_guard lock(mutex_);
        waiting_ = std::move(bytes);
    }
    work_.notify_one();
}

void SaveWriter::flush() {
    std::unique_lock lock(mutex_);
    // run() empties waiting_ before it writes, so writing_ stands for the state still on its way
    // out.
    done_.wait(lock, [this] { return !waiting_ && !writing_; });
}

void SaveWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        work_.wait(lock, [this] { return waiting_ || stopping_; });
        if (!waiting_) return;  // stopping, with nothing left to write
        std::string bytes = std::move(*waiting_);
        // Moving the string out leaves the optional engaged; without the reset the loop would
        // write again.
        waiting_.reset();
        writing_ = true;
        // Released so that submit() need not wait for the disk.
        lock.unlock();
        write_(bytes);
        lock.lock();
        writing_ = false;
        done_.notify_all();
    }
}

}  // namespace store
