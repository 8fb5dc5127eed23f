#pragma once
// Senders of one byte a second (the start of a head they never finish), or of nothing at all,
// that connect again as soon as the server ends them, from a few loopback addresses, on one
// thread of their own: a crowd that costs the server without asking anything of it, and that
// comes straight back whenever it is closed.
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class ChurningSenders {
public:
    ChurningSenders(int port, int senders, std::vector<std::string> sources, bool silent);
    ~ChurningSenders();
    ChurningSenders(const ChurningSenders&) = delete;
    ChurningSenders& operator=(const ChurningSenders&) = delete;

    // Connections the server has ended so far.
    size_t ended() const { return ended_; }

private:
    using Clock = std::chrono::steady_clock;
    struct Sender {
        int fd = -1;
        bool connecting = false;
        size_t sent = 0;
        Clock::time_point next;  // its next byte, or its next try to connect
    };

    void open(size_t i);
    void run();

    int port_;
    std::vector<std::string> sources_;
    bool silent_;
    std::vector<Sender> senders_;
    std::atomic<bool> stop_{false};
    std::atomic<size_t> ended_{0};
    std::thread thread_;
};

}  // namespace testing_support
