#pragma once
// The engine's one HTTP client. send() hands a request to a worker thread; the reply comes
// back on the main thread (through the main-thread queue, in arrival order) to the request's
// callback. Every sent request gets exactly one reply unless the client is destroyed first:
// then pending callbacks never run. No retries and no queue beyond the worker's own order.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/net/HttpTransport.h"

namespace eng {

class HttpRequest;

class HttpClient {
public:
    static HttpClient* getInstance();
    // Drops every pending request (their callbacks never run) and stops the worker.
    static void destroyInstance();
    static bool hasInstance();

    // Transport used by instances created from now on (null = real network). Tests and the
    // harness's fake-network mode install a scripted one.
    static void setDefaultTransport(std::shared_ptr<HttpTransport> t);
    static std::shared_ptr<HttpTransport> defaultTransport();

    void send(HttpRequest* request);

    // Seconds. The defaults are 10 to connect and 30 for the whole exchange; a time-out
    // reports failure with code -1.
    void setTimeoutForConnect(double s) { connectTimeout_ = s; }
    double getTimeoutForConnect() const { return connectTimeout_; }
    void setTimeoutForRead(double s) { totalTimeout_ = s; }
    double getTimeoutForRead() const { return totalTimeout_; }

    // Bytes a reply body may hold; a longer reply reports failure with code -1. Instances start
    // with the default limit (4 MiB unless set): the app sets that from its settings at launch.
    void setMaxReplyBytes(size_t n) { maxReplyBytes_ = n; }
    size_t getMaxReplyBytes() const { return maxReplyBytes_; }
    static void setDefaultMaxReplyBytes(size_t n);
    static size_t defaultMaxReplyBytes();

    // Requests sent and not yet handed to their callbacks.
    size_t pendingCount() const { return pending_.size(); }
    // Requests whose replies are not yet in the main-thread queue (waiting for the worker or
    // in transfer). Safe from any thread; the replies queued before it drops are delivered
    // in the next frame.
    size_t unansweredCount() const { return unanswered_.load(); }

private:
    explicit HttpClient(std::shared_ptr<HttpTransport> transport);
    ~HttpClient();
    struct Job {
        uint64_t id;
        HttpTransfer transfer;
    };
    struct Shared {
        bool alive = true;  // main thread only
    };
    void workerLoop();
    // Stops the worker without touching any request (also run at process exit, so no transfer
    // outlives the main-thread queue).
    void stopWorker();
    void deliver(uint64_t id, HttpTransferResult result);

    std::shared_ptr<HttpTransport> transport_;
    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
    double connectTimeout_ = 10, totalTimeout_ = 30;
    size_t maxReplyBytes_ = defaultMaxReplyBytes();
    uint64_t nextId_ = 1;
    std::map<uint64_t, HttpRequest*> pending_;  // retained until delivered

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::atomic<bool> stopping_{false};
    std::atomic<size_t> unanswered_{0};
    std::thread worker_;
};

}  // namespace eng
