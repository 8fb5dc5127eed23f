#pragma once
// A crowd of honest clients, as a busy game server meets them: each keeps one connection and
// pings on it at a steady beat, their pings spread evenly over the beat, from a few source
// addresses, on one thread of their own. A connection the server ended is opened again at its
// client's next ping (at once when a ping was under way on it), and a ping not answered within
// the client's read time (5 s) goes again at once on a new connection.
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class KeptClients {
public:
    KeptClients(int port, int clients, std::vector<std::string> sources, std::chrono::milliseconds beat);
    ~KeptClients();
    KeptClients(const KeptClients&) = delete;
    KeptClients& operator=(const KeptClients&) = delete;

    // Pings answered so far, by all of them.
    size_t answers() const { return answers_; }
    // The fewest pings answered to any one of them: a client whose pings go unanswered holds it.
    size_t leastAnswered() const;
    // Since the start, or the last restartFigures(): the longest a ping waited for its answer, from
    // its first send to its answer on whatever connection (one still unanswered counts as far as
    // it has waited), and the pings that went unanswered for a read time on one connection (and
    // went again on another).
    std::chrono::microseconds longestWait() const;
    size_t givenUp() const { return givenUp_; }
    void restartFigures();

private:
    using Clock = std::chrono::steady_clock;
    enum class State { Waiting, Connecting, Asking };
    struct Client {
        int fd = -1;
        State state = State::Waiting;
        std::string got;
        Clock::time_point next;   // its next ping
        Clock::time_point asked;  // when the ping under way went (on this connection)
        // When the ping out (sent, or to be sent again) was first sent; 0 when none is out.
        std::atomic<long long> roundStartUs{0};
        std::atomic<size_t> answered{0};
    };

    void open(size_t i);
    void drop(Client& c);
    void ask(Client& c);
    void run();

    int port_;
    std::vector<std::string> sources_;
    std::chrono::milliseconds beat_;
    std::vector<Client> clients_;
    std::atomic<bool> stop_{false};
    std::atomic<size_t> answers_{0};
    std::atomic<long long> longestWaitUs_{0};
    std::atomic<size_t> givenUp_{0};
    std::thread thread_;
};

}  // namespace testing_support
