/*
 * Downloads files one at a time on a worker thread, in the order they were requested. The creating
 * thread adds tasks to a queue guarded by a mutex, and the worker takes them, streams each to a
 * temporary file and renames it when complete. Progress, success and errors travel back through
 * MainQueue, where a shared flag is checked before the downloader is touched. Destruction drops
 * waiting tasks, aborts the running one and waits for the worker.
 */
#include "engine/net/Downloader.h"

#include <curl/curl.h>

#include <chrono>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"
#include "engine/net/CurlTransport.h"

namespace eng {

namespace {

struct Transfer {
    FILE* file = nullptr;
    bool writeFailed = false;
    int64_t total = 0;
    // Bytes received since the last report; writeChunk resets it, so the received values of all
    // reports add up to the total.
    int64_t sinceReport = 0;
    std::chrono::steady_clock::time_point lastReport{};
    std::function<void(int64_t, int64_t, int64_t)> report;  // received, total, expected
    CURL* curl = nullptr;
    const std::atomic<bool>* stopping = nullptr;
};

// Gives -1 when the server announced no length, so callbacks must expect an unknown size.
int64_t expectedSize(CURL* curl) {
    curl_off_t len = -1;
    if (curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &len) != CURLE_OK) return -1;
    return len;
}

size_t writeChunk(char* ptr, size_t size, size_t n, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t bytes = size * n;
    if (std::fwrite(ptr, 1, bytes, t->file) != bytes) {
        t->writeFailed = true;
        return 0;  // aborts the transfer
    }
    t->total += static_cast<int64_t>(bytes);
    t->sinceReport += static_cast<int64_t>(bytes);
    // Progress goes to the main thread at most every 50 ms, so a fast download does not flood it.
    const auto now = std::chrono::steady_clock::now();
    if (now - t->lastReport >= std::chrono::milliseconds(50)) {
        t->report(t->sinceReport, t->total, expectedSize(t->curl));
        t->sinceReport = 0;
        t->lastReport = now;
    }
    return bytes;
}

int abortWhenStopping(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->stopping->load() ? 1 : 0;
}

}  // namespace

Downloader::Downloader() {
    ensureCurlGlobalInit();
    worker_ = std::thread([this] { workerLoop(); });
}

Downloader::~Downloader() {
    // Clearing this first turns callbacks already waiting in the main queue into no-ops.
    shared_->alive = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the mutex so the worker cannot miss the wake-up between testing the condition
        // and going to sleep. The running transfer sees the same flag through abortWhenStopping.
        stopping_ = true;
        tasks_.clear();
    }
    wake_.notify_all();
    // The worker uses this object's members, so it has to finish before they are destroyed.
    if (worker_.joinable()) worker_.join();
}

std::shared_ptr<const DownloadTask> Downloader::createDownloadFileTask(const std::string& srcUrl,
                                                                      const std::string& storagePath,
                                                                      const std::string& identifier) {
    auto task = std::make_shared<DownloadTask>();
    task->identifier = identifier;
    task->requestURL = srcUrl;
    task->storagePath = storagePath;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The task is filled in before it is queued, because the worker reads it without the lock.
        tasks_.push_back(task);
    }
    wake_.notify_one();
    return task;
}

void Downloader::post(std::function<void(Downloader&)> fn) {
    // The closure owns a share of the flag, which therefore outlives the downloader. `this` is
    // used only after the flag has been found true.
    MainQueue::instance().post([shared = shared_, this, fn = std::move(fn)] {
        if (shared->alive) fn(*this);
    });
}

void Downloader::workerLoop() {
    for (;;) {
        std::shared_ptr<const DownloadTask> task;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            // The condition also covers a task added before the wait began and a spurious wake-up.
            // Stopping takes precedence over queued tasks.
            wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
            if (stopping_) return;
            task = tasks_.front();
            tasks_.pop_front();
        }
        // Runs outside the lock, so new tasks can be queued during a download.
        run(task);
    }
}

void Downloader::run(const std::shared_ptr<const DownloadTask>& task) {
    // `internal` carries the HTTP status or the libcurl code, and 0 for the other failures.
    auto fail = [&](int code, int internal, const std::string& text) {
        log("Downloader: %s failed: %s", task->requestURL.c_str(), text.c_str());
        post([task, code, internal, text](Downloader& d) {
            auto cb = d.onTaskError;  // a copy: the callback may delete the downloader
            if (cb) cb(*task, code, internal, text);
        });
    };
    if (task->requestURL.empty() || task->storagePath.empty()) {
        fail(ERROR_INVALID, 0, "a download needs a URL and a storage path");
        return;
    }
    // Data goes to a neighbouring name first, so a failed or aborted download never leaves a
    // partial file at the storage path.
    const std::string tmp = task->storagePath + ".tmp";
    Transfer t;
    t.file = std::fopen(tmp.c_str(), "wb");
    if (!t.file) {
        fail(ERROR_FILE, 0, "cannot create " + tmp);
        return;
    }
    CURL* curl = curl_easy_init();
    char errbuf[CURL_ERROR_SIZE] = {0};
    t.curl = curl;
    t.stopping = &stopping_;
    t.report = [this, task](int64_t received, int64_t total, int64_t expected) {
        post([task, received, total, expected](Downloader& d) {
            auto cb = d.onTaskProgress;
            if (cb) cb(*task, received, total, expected);
        });
    };
    curl_easy_setopt(curl, CURLOPT_URL, task->requestURL.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connectTimeout_ * 1000));
    // There is no limit on the total time; a download fails only when it stays below one byte a
    // second for the stall time. That time is raised to at least 1 because 0 would switch the
    // check off.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(stallTimeout_ < 1 ? 1 : stallTimeout_));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeChunk);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abortWhenStopping);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
    // An error status must not be saved as if it were the file.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    const CURLcode rc = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // Has to be read before the cleanup, after which the handle is invalid.
    const int64_t expected = expectedSize(curl);
    curl_easy_cleanup(curl);
    // Closing writes out buffered data, so a full disk may show only here. It also comes before
    // the file is removed or renamed.
    const bool closed = std::fclose(t.file) == 0;

    // A stopped download ends silently: the temporary file goes and no callback is posted.
    if (stopping_) {
        std::remove(tmp.c_str());
        return;
    }
    if (rc != CURLE_OK || !closed || t.writeFailed) {
        std::remove(tmp.c_str());
        // File trouble is tested first, since a short write also makes libcurl return an error,
        // which would otherwise be reported as a network failure.
        if (t.writeFailed || !closed) fail(ERROR_FILE, 0, "cannot write " + tmp);
        else if (rc == CURLE_HTTP_RETURNED_ERROR) fail(ERROR_HTTP_STATUS, static_cast<int>(status), stringFormat("HTTP status %ld", status));
        else fail(ERROR_NETWORK, static_cast<int>(rc), errbuf[0] ? errbuf : curl_easy_strerror(rc));
        return;
    }
    if (std::rename(tmp.c_str(), task->storagePath.c_str()) != 0) {
        std::remove(tmp.c_str());
        fail(ERROR_FILE, 0, "cannot move " + tmp + " to " + task->storagePath);
        return;
    }
    // Sends the bytes the 50 ms limit held back, before success is posted. An empty file gets its
    // one report here, as no chunk ever arrived.
    if (t.sinceReport > 0 || t.total == 0) t.report(t.sinceReport, t.total, expected);
    post([task](Downloader& d) {
        auto cb = d.onFileTaskSuccess;
        if (cb) cb(*task);
    });
}

}  // namespace eng
