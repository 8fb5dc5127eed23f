#pragma once
// Downloads files to disk on a worker thread. The data goes to storagePath + ".tmp" and is
// renamed to storagePath only when the whole reply arrived with a 2xx status, so a failed or
// cancelled download never leaves a partial file under the real name (and never touches an
// older file there). Callbacks run on the main thread; destroying the downloader cancels every
// task and no callback runs after that.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace eng {

struct DownloadTask {
    std::string identifier;
    std::string requestURL;
    std::string storagePath;
};

class Downloader {
public:
    enum ErrorCode { ERROR_NETWORK = 1, ERROR_HTTP_STATUS = 2, ERROR_FILE = 3, ERROR_INVALID = 4 };

    Downloader();
    ~Downloader();
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;

    // Bytes in this report, bytes so far, bytes expected (-1 when the server did not say).
    std::function<void(const DownloadTask&, int64_t received, int64_t totalReceived, int64_t totalExpected)> onTaskProgress;
    std::function<void(const DownloadTask&)> onFileTaskSuccess;
    // errorCode is one of ErrorCode; errorCodeInternal the HTTP status or the transfer's own code.
    std::function<void(const DownloadTask&, int errorCode, int errorCodeInternal, const std::string& errorStr)> onTaskError;

    // Tasks run one after another in creation order.
    std::shared_ptr<const DownloadTask> createDownloadFileTask(const std::string& srcUrl, const std::string& storagePath,
                                                               const std::string& identifier = "");

    // Seconds to connect; a transfer that moves no data for the stall time fails.
    void setConnectTimeout(double s) { connectTimeout_ = s; }
    void setStallTimeout(double s) { stallTimeout_ = s; }

private:
    struct Shared {
        bool alive = true;  // main thread only
    };
    void workerLoop();
    void run(const std::shared_ptr<const DownloadTask>& task);
    void post(std::function<void(Downloader&)> fn);

    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
    double connectTimeout_ = 10, stallTimeout_ = 30;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<const DownloadTask>> tasks_;
    std::atomic<bool> stopping_{false};
    std::thread worker_;
};

}  // namespace eng
