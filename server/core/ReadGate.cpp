#include "server/core/ReadGate.h"

namespace srv {

void ReadGate::enter() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] { return closers_ == 0; });
    ++active_;
}

void ReadGate::leave() { count(active_, -1); }

void ReadGate::park() { count(parked_, 1); }

void ReadGate::unpark() { count(parked_, -1); }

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

void ReadGate::open() { count(closers_, -1); }

void ReadGate::count(int& counter, int by) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        counter += by;
    }
    changed_.notify_all();
}

void ReadGate::waitForNoParked() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] { return parked_ == 0; });
}

}  // namespace srv
