/*
 * Runs real downloads against a server on the local machine and checks the callbacks, the error
 * codes and the files left on disk. The server holds back most of one large file until a gate
 * opens, which lets a test look at, or cancel, a transfer that is surely unfinished. Callbacks
 * write into a shared record while the test steps frames, so each test wires the handlers first,
 * then creates the task, then steps until the record changes.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

#include "engine/files/FileUtils.h"
#include "engine/net/Downloader.h"
#include "tests/engine/net/NetFixture.h"

using namespace eng;
using net_test::Gate;
using net_test::LoopbackServer;

namespace {

// What the callbacks have reported so far. Assigning a fresh value resets it between cases.
struct Events {
    int progress = 0, success = 0, error = 0;
    int errorCode = 0, internal = 0;
    std::string errorText;
    int64_t lastTotal = 0, lastExpected = 0;
    bool tmpSeenDuringProgress = false, finalSeenDuringProgress = false;
};

class DownloaderTest : public net_test::NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        payload.resize(300 * 1024);
        // The bytes run 3, 10, 17 and so on, and repeat after 256, so a piece that is shifted or
        // written in the wrong place shows up in the comparison.
        for (size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<char>(i * 7 + 3);
        // The first part goes out at once; the rest waits for the gate, so the test can look at
        // the files in the middle of the download.
        server.openOnStop(gate);
        server.http().Get("/file/12.77.zip", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(payload.size(), "application/zip",
                                     [this](size_t offset, size_t length, httplib::DataSink& sink) {
                                         if (offset >= 64 * 1024) gate.wait();
                                         // Keeps the first part from running past the gate: at
                                         // offset 0 at most 65536 of the 307200 bytes go out, and
                                         // the other 241664 wait. From there on the whole
                                         // requested length is sent.
                                         const size_t n = std::min<size_t>(length, offset < 64 * 1024 ? 64 * 1024 - offset : length);
                                         sink.write(payload.data() + offset, n);
                                         return true;
                                     });
        });
        server.http().Get("/file/small.zip", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("PK small", "application/zip");
        });
        server.http().Get("/missing.zip", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("File not found.", "text/plain");
        });
        ASSERT_TRUE(server.start());
    }
    void TearDown() override {
        // The downloader goes first, so no callback comes in during the rest of the tear-down.
        // Opening the gate then frees a server handler that may still be waiting at it.
        downloader.reset();
        gate.open();
        NetFixture::TearDown();
    }
    // Creates a downloader, replacing any earlier one, and points its callbacks at the record. It
    // has to run before a task is created, and the path is copied into the handler because the
    // caller's string may be gone by then.
    void wire(const std::string& path) {
        downloader = std::make_unique<Downloader>();
        downloader->onTaskProgress = [this, path](const DownloadTask& t, int64_t, int64_t total, int64_t expected) {
            ++ev.progress;
            ev.lastTotal = total;
            ev.lastExpected = expected;
            // Only the first report looks at the disk, since for the large file the remainder is
            // still behind the gate at that time.
            if (ev.progress == 1) {
                ev.tmpSeenDuringProgress = FileUtils::getInstance()->isFileExist(path + ".tmp");
                ev.finalSeenDuringProgress = FileUtils::getInstance()->isFileExist(path);
            }
        };
        downloader->onFileTaskSuccess = [this](const DownloadTask&) { ++ev.success; };
        downloader->onTaskError = [this](const DownloadTask&, int code, int internal, const std::string& text) {
            ++ev.error;
            ev.errorCode = code;
            ev.internal = internal;
            ev.errorText = text;
        };
    }
    std::string payload;
    Gate gate;
    LoopbackServer server;
    std::unique_ptr<Downloader> downloader;
    Events ev;
};

TEST_F(DownloaderTest, WritesTheTemporaryFileThenRenamesItOnSuccess) {
    const std::string path = writable() + "/12.77.zip";
    wire(path);
    auto task = downloader->createDownloadFileTask(server.url("/file/12.77.zip"), path, "restore");
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->storagePath, path);
    EXPECT_EQ(task->identifier, "restore");

    ASSERT_TRUE(stepUntil([&] { return ev.progress > 0; }));
    EXPECT_TRUE(ev.tmpSeenDuringProgress);
    EXPECT_FALSE(ev.finalSeenDuringProgress);
    EXPECT_EQ(ev.lastExpected, static_cast<int64_t>(payload.size()));
    EXPECT_EQ(ev.success, 0);

    gate.open();
    ASSERT_TRUE(stepUntil([&] { return ev.success > 0; }));
    EXPECT_EQ(ev.error, 0);
    EXPECT_EQ(ev.lastTotal, static_cast<int64_t>(payload.size()));
    // The whole content is compared, not just the size, so damaged or misplaced data fails as
    // well.
    EXPECT_EQ(FileUtils::getInstance()->getStringFromFile(path), payload);
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(path + ".tmp"));
}

TEST_F(DownloaderTest, FailuresReportAnErrorAndLeaveNoNewFile) {
    struct Case {
        std::string label, url, oldContent;
        int code, internal;
    };
    // An internal code of -1 means that the value is not checked. The second case has an older
    // file at the path, which a failed download must leave as it was.
    const std::vector<Case> cases = {
        {"404", server.url("/missing.zip"), "", Downloader::ERROR_HTTP_STATUS, 404},
        {"404 over an older file", server.url("/missing.zip"), "old save", Downloader::ERROR_HTTP_STATUS, 404},
        {"no server", "http://127.0.0.1:" + std::to_string(net_test::closedPort()) + "/x.zip", "", Downloader::ERROR_NETWORK, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Without the reset, the error count of the previous case would end the wait below at
        // once.
        ev = Events{};
        const std::string path = writable() + "/case.zip";
        FileUtils::getInstance()->removeFile(path);
        if (!c.oldContent.empty()) FileUtils::getInstance()->writeStringToFile(c.oldContent, path);
        wire(path);
        downloader->createDownloadFileTask(c.url, path);
        ASSERT_TRUE(stepUntil([&] { return ev.error > 0; }));
        // Stepping a little longer gives a second report time to arrive, so a count of 1 means
        // exactly one.
        stepFor(0.05);
        EXPECT_EQ(ev.error, 1);
        EXPECT_EQ(ev.success, 0);
        EXPECT_EQ(ev.errorCode, c.code);
        if (c.internal >= 0) {
            EXPECT_EQ(ev.internal, c.internal);
        }
        EXPECT_FALSE(ev.errorText.empty());
        EXPECT_FALSE(FileUtils::getInstance()->isFileExist(path + ".tmp"));
        if (c.oldContent.empty()) {
            EXPECT_FALSE(FileUtils::getInstance()->isFileExist(path));
        } else {
            EXPECT_EQ(FileUtils::getInstance()->getStringFromFile(path), c.oldContent);
        }
    }
}

TEST_F(DownloaderTest, AStoragePathThatCannotBeCreatedIsAnError) {
    // The server does offer this file, so the failure comes from the missing folders, which the
    // downloader does not create.
    const std::string path = writable() + "/no/such/folder/a.zip";
    wire(path);
    downloader->createDownloadFileTask(server.url("/file/small.zip"), path);
    ASSERT_TRUE(stepUntil([&] { return ev.error > 0; }));
    EXPECT_EQ(ev.errorCode, Downloader::ERROR_FILE);
    EXPECT_EQ(ev.success, 0);
}

TEST_F(DownloaderTest, DeletingTheDownloaderCancelsWithNoLaterCallback) {
    const std::string path = writable() + "/12.77.zip";
    wire(path);
    downloader->createDownloadFileTask(server.url("/file/12.77.zip"), path);
    ASSERT_TRUE(stepUntil([&] { return ev.progress > 0; }));
    downloader.reset();  // mid-transfer: must return without waiting for the rest
    const Events frozen = ev;
    // The server may now send the rest; a transfer that had survived the deletion would have 0.3
    // seconds to report or to write a file.
    gate.open();
    stepFor(0.3);
    EXPECT_EQ(ev.progress, frozen.progress);
    EXPECT_EQ(ev.success, 0);
    EXPECT_EQ(ev.error, 0);
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(path));
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(path + ".tmp"));
}

TEST_F(DownloaderTest, TheSuccessHandlerMayDeleteItsOwnDownloader) {
    // The restore flow drops the downloader from inside its success callback.
    const std::string path = writable() + "/small.zip";
    wire(path);
    downloader->onFileTaskSuccess = [this](const DownloadTask& t) {
        // The path is copied first because the task may not outlive the downloader that is dropped
        // on the next line.
        const std::string where = t.storagePath;
        downloader.reset();
        ++ev.success;
        // By the time success is reported the file is complete under its final name, and it stays
        // there after the downloader is gone.
        EXPECT_EQ(FileUtils::getInstance()->getStringFromFile(where), "PK small");
    };
    downloader->createDownloadFileTask(server.url("/file/small.zip"), path);
    ASSERT_TRUE(stepUntil([&] { return ev.success > 0; }));
    stepFor(0.05);
    EXPECT_EQ(ev.success, 1);
    EXPECT_EQ(downloader, nullptr);
}

}  // namespace
