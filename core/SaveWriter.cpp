#include "core/SaveWriter.h"

#include <utility>

SaveWriter::SaveWriter() : thread_([this] { run(); }) {}

SaveWriter::~SaveWriter() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void SaveWriter::submit(const std::string& file, Write write) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++submitted_;
        for (Job& waiting : queue_)
            if (waiting.file == file) {
                // Not begun yet: the newer text takes its place in the order, and the older one
                // counts as finished for whoever waits on it (it is never written).
                waiting.write = std::move(write);
                ++superseded_;
                ++finished_;
                return;
            }
        queue_.push_back(Job{file, std::move(write)});
    }
    wake_.notify_one();
}

void SaveWriter::wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    const uint64_t target = submitted_;
    done_.wait(lock, [&] { return finished_ >= target; });
}

std::vector<SaveWriter::Result> SaveWriter::takeResults() {
    if (!hasResults_.load(std::memory_order_acquire)) return {};
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Result> out;
    out.swap(results_);
    hasResults_.store(false, std::memory_order_release);
    return out;
}

bool SaveWriter::busy() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return writing_ || !queue_.empty();
}

uint64_t SaveWriter::superseded() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return superseded_;
}

void SaveWriter::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping, and everything is written
        Job job = std::move(queue_.front());
        queue_.pop_front();
        writing_ = true;
        lock.unlock();
        const bool ok = job.write && job.write();
        job.write = nullptr;  // the text goes now, not when the next job replaces it
        lock.lock();
        writing_ = false;
        results_.push_back(Result{job.file, ok});
        hasResults_.store(true, std::memory_order_release);
        ++finished_;
        done_.notify_all();
    }
}
