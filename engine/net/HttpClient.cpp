/*
 * Performs HTTP exchanges one at a time on a worker thread and reports them on the main thread.
 * send() copies the request into a job, logs it and queues it; workerLoop() performs it and posts
 * the result; deliver() finds the request by id, builds the response and runs the callback.
 * pending_ and the request objects belong to the main thread, while the job queue is shared under
 * the mutex.
 */
#include "engine/net/HttpClient.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpRequestLog.h"
#include "engine/net/HttpResponse.h"

namespace eng {

namespace {
HttpClient* gClient = nullptr;
std::shared_ptr<HttpTransport> gDefaultTransport;
std::atomic<size_t> gDefaultMaxReplyBytes{HttpTransfer::kDefaultMaxReplyBytes};

// A header line that has no "Name: value" form (or could split into two lines) is not sent.
bool sendableHeader(const std::string& h) {
    return h.find(':') != std::string::npos && h.find_first_of("\r\n") == std::string::npos;
}
}  // namespace

HttpClient* HttpClient::getInstance() {
    if (!gClient) {
        MainQueue::instance();  // constructed first, so it is still there when the exit hook runs
        // Registered once, however often the client is destroyed and created again; the hook reads
        // gClient at exit, so it stops whichever instance is then current.
        static const bool hooked = std::atexit([] {
            if (gClient) gClient->stopWorker();
        }) == 0;
        (void)hooked;
        gClient = new HttpClient(gDefaultTransport ? gDefaultTransport : std::make_shared<CurlTransport>());
    }
    return gClient;
}

void HttpClient::destroyInstance() {
    delete gClient;
    gClient = nullptr;
}

bool HttpClient::hasInstance() { return gClient != nullptr; }

void HttpClient::setDefaultTransport(std::shared_ptr<HttpTransport> t) { gDefaultTransport = std::move(t); }

std::shared_ptr<HttpTransport> HttpClient::defaultTransport() { return gDefaultTransport; }

void HttpClient::setDefaultMaxReplyBytes(size_t n) {
    gDefaultMaxReplyBytes = n;
    if (gClient) gClient->setMaxReplyBytes(n);
}

size_t HttpClient::defaultMaxReplyBytes() { return gDefaultMaxReplyBytes; }

HttpClient::HttpClient(std::shared_ptr<HttpTransport> transport) : transport_(std::move(transport)) {
    worker_ = std::thread([this] { workerLoop(); });
}

// May run twice, from the exit hook and from the destructor: joinable() is false after the first
// join. The join waits for a running transfer, which sees stopping_ as its cancel flag.
void HttpClient::stopWorker() {
    shared_->alive = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the mutex, or the worker could test the flag, miss the notify and then sleep
        // for good.
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

HttpClient::~HttpClient() {
    // Replies already in the main queue now find alive false and skip deliver(), so they never
    // look up the requests released below.
    stopWorker();
    for (auto& [id, req] : pending_) {
        HttpRequestLog::instance().setReply(id, false, -1, "dropped: client destroyed");
        req->release();
    }
    pending_.clear();
}

void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    // The job holds copies, so changing the request after send() does not alter the exchange; its
    // callback, though, is read at delivery.
    Job job;
    job.id = nextId_++;
    job.transfer.method = httpTypeName(request->getRequestType());
    job.transfer.url = request->getUrl();
    for (const auto& h : request->getHeaders())
        if (sendableHeader(h)) job.transfer.headers.push_back(h);
    job.transfer.body = request->getRequestData();
    job.transfer.tag = request->getTag();
    job.transfer.maxReplyBytes = maxReplyBytes_;
    job.transfer.connectTimeout = connectTimeout_;
    job.transfer.totalTimeout = totalTimeout_;

    HttpLogEntry e;
    e.id = job.id;
    e.method = job.transfer.method;
    e.url = job.transfer.url;
    e.tag = job.transfer.tag;
    e.headers = job.transfer.headers;
    if (request->isBodyLogged())
        e.body.assign(job.transfer.body.begin(), job.transfer.body.end());
    e.bodySize = job.transfer.body.size();
    HttpRequestLog::instance().add(std::move(e));

    // Balanced by the release in deliver() or in the destructor.
    request->retain();
    pending_[job.id] = request;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(std::move(job));
        // Raised before the lock is released, so the worker cannot lower the count first.
        ++unanswered_;
    }
    wake_.notify_one();
}

void HttpClient::workerLoop() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        HttpTransferResult result = transport_->perform(job.transfer, stopping_);
        if (stopping_) return;
        // The client may be gone by the time the main thread runs this: the shared flag says so.
        MainQueue::instance().post([shared = shared_, this, id = job.id, result = std::move(result)]() mutable {
            if (shared->alive) deliver(id, std::move(result));
        });
        // Lowered after the post, so a reader that sees the count drop knows the reply is already
        // in the main queue.
        --unanswered_;
    }
}

void HttpClient::deliver(uint64_t id, HttpTransferResult result) {
    auto it = pending_.find(id);
    if (it == pending_.end()) return;
    HttpRequest* request = it->second;
    // Erased before the callback, which may call send() again or look at pendingCount().
    pending_.erase(it);

    auto* response = new HttpResponse(request);
    response->autorelease();
    // A 204 succeeds; a 404 fails with code 404 and the text "HTTP status 404"; an exchange that
    // did not complete fails with -1 and the transport's own error text.
    const bool ok = result.completed && result.status >= 200 && result.status < 300;
    response->setSucceed(ok);
    response->setResponseCode(result.completed ? result.status : -1);
    response->setResponseData(std::move(result.body));
    std::string error = result.error;
    if (result.completed && !ok) error = stringFormat("HTTP status %ld", result.status);
    response->setErrorBuffer(error);
    HttpRequestLog::instance().setReply(id, ok, response->getResponseCode(), error);

    auto cb = request->getCallback();  // a copy: the handler may replace or drop it
    if (cb) cb(this, response);
    request->release();
}

}  // namespace eng
