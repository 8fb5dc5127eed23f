#include "server/core/ReadGate.h"

namespace srv {

void ReadGate::enter() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] { return closers_ == 0; });
    ++active_;
}

void ReadGate::leave() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        --active_;
    }
    changed_.notify_all();
}

void ReadGate::park() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++parked_;
    }
    changed_.notify_all();
}

void ReadGate::unpark() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        --parked_;
    }
    changed_.notify_all();
}

bool ReadGate::close() {
    shut();
    return drain();
}

bool ReadGate::shut() {
    std::lock_guard<std::mutex> lock(mutex_);
    ++closers_;
    return active_ == 0;
}

bool ReadGate::drain() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] { return active_ == parked_; });
    // A read waiting inside for a write still holds its place on the log and ends only after
    // that write: the log cannot start over before it has ended.
    return parked_ == 0;
}

void ReadGate::open() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        --closers_;
    }
    changed_.notify_all();
}

void ReadGate::waitForNoParked() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] { return parked_ == 0; });
}

}  // namespace srv
