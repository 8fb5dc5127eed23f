// The server log under many writers: whole lines only, none lost, each thread's in order, and a
// lone line still written out in the background.
#include "server/core/BufferedLog.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace {

// A missing or empty file gives an empty string, which the background test polls on.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(BufferedLog, ConcurrentLinesComeOutWholeAndInOrder) {
    testing_support::TempDir dir;
    const std::string path = dir.file("server.log");
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    constexpr int kThreads = 16, kLines = 2000;
    {
        // The log lives in its own block so that it is destroyed before the descriptor is closed
        // and the file read; nothing here flushes it explicitly.
        srv::BufferedLog log(fd);
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&, t] {
                // Length and letter follow from thread and line number, so the reader can rebuild
                // each payload: t=2, i=10 gives 1 + 372 % 300 = 73 letters 'c'.
                for (int i = 0; i < kLines; ++i)
                    log.line("t" + std::to_string(t) + " n" + std::to_string(i) + " " +
                             std::string(static_cast<size_t>(1 + (i * 37 + t) % 300), 'a' + static_cast<char>(t)));
            });
        for (auto& th : threads) th.join();
    }
    ::close(fd);
    std::istringstream lines(readAll(path));
    std::vector<int> next(kThreads, 0);
    std::string l;
    int count = 0;
    while (std::getline(lines, l)) {
        ++count;
        int t = -1, n = -1;
        // Payloads have at most 300 letters, so 399 leaves room for an overlong, merged one to
        // show up as a mismatch.
        char payload[400] = {0};
        ASSERT_EQ(std::sscanf(l.c_str(), "t%d n%d %399s", &t, &n, payload), 3) << l;
        // Fatal, because t indexes next below.
        ASSERT_TRUE(t >= 0 && t < kThreads) << l;
        EXPECT_EQ(n, next[static_cast<size_t>(t)]++) << "thread " << t << " out of order";
        EXPECT_EQ(std::string(payload),
                  std::string(static_cast<size_t>(1 + (n * 37 + t) % 300), 'a' + static_cast<char>(t)))
            << "a line was cut or merged: " << l;
    }
    // Catches lines lost from a thread's end, which leave no gap in its numbering.
    EXPECT_EQ(count, kThreads * kLines);
}

TEST(BufferedLog, ALoneLineIsWrittenInTheBackground) {
    testing_support::TempDir dir;
    const std::string path = dir.file("server.log");
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    srv::BufferedLog log(fd);
    log.line("POST /thornwick/test2.php 200 0B 0.10ms");
    // The log is still alive while this polls, so its destruction cannot be what writes the line.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (readAll(path).empty() && std::chrono::steady_clock::now() < give_up)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(readAll(path), "POST /thornwick/test2.php 200 0B 0.10ms\n");
    ::close(fd);
}

}  // namespace
