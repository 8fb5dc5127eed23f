/*
 * Builds zip archives in a temporary directory with minizip and zlib, then checks what ZipFile and
 * readZipEntry make of intact, missing, damaged and oversized entries. Archives are opened both by
 * path and from bytes in memory. A missing entry gives empty bytes and no error, while a damaged
 * or oversized one gives empty bytes and an error text, so callers can tell the two apart. Entry
 * names are returned as stored, and a separate test covers the check that judges whether a name is
 * a plain relative path.
 */
#include <gtest/gtest.h>
#include <minizip/zip.h>
#include <zlib.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/files/FileUtils.h"
#include "engine/net/ZipFile.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {

// Copies by length, so zero bytes inside the string are kept. A bare literal would lose everything
// from its first zero on, as it becomes a std::string by C-string rules.
Bytes bytesOf(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Writes a zip with minizip's writer, deflated entries in the given order.
void writeZip(const std::string& path, const std::vector<std::pair<std::string, Bytes>>& entries) {
    // Mode 0 creates the file afresh. The ASSERT macros need a function returning void, and a
    // failure leaves this helper, not the calling test.
    zipFile zf = zipOpen64(path.c_str(), 0);
    ASSERT_NE(zf, nullptr);
    for (const auto& [name, data] : entries) {
        zip_fileinfo zi{};
        ASSERT_EQ(zipOpenNewFileInZip64(zf, name.c_str(), &zi, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6, 0), ZIP_OK);
        // An empty entry is opened and closed without a write, which still stores a valid entry of
        // size zero.
        if (!data.empty()) {
            ASSERT_EQ(zipWriteInFileInZip(zf, data.data(), static_cast<unsigned>(data.size())), ZIP_OK);
        }
        ASSERT_EQ(zipCloseFileInZip(zf), ZIP_OK);
    }
    ASSERT_EQ(zipClose(zf, nullptr), ZIP_OK);
}

// One entry whose header claims `declaredSize` bytes while its data inflates to all of `data`.
void writeLyingZip(const std::string& path, const std::string& name, const Bytes& data, uLong declaredSize) {
    // Negative window bits make zlib write a raw deflate stream without its own header and
    // trailer, which is the form a zip entry holds.
    z_stream zs{};
    ASSERT_EQ(deflateInit2(&zs, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // deflateBound gives the largest size the output can have, so a single call with Z_FINISH
    // reaches the end of the stream.
    Bytes raw(deflateBound(&zs, data.size()));
    zs.next_in = const_cast<Bytef*>(data.data());
    zs.avail_in = static_cast<uInt>(data.size());
    zs.next_out = raw.data();
    zs.avail_out = static_cast<uInt>(raw.size());
    ASSERT_EQ(deflate(&zs, Z_FINISH), Z_STREAM_END);
    raw.resize(zs.total_out);
    deflateEnd(&zs);
    // Taken over all of `data`, so a reader that stops at a smaller declared size computes a
    // different checksum.
    const uLong crc = crc32(0, data.data(), static_cast<uInt>(data.size()));

    zipFile zf = zipOpen64(path.c_str(), 0);
    ASSERT_NE(zf, nullptr);
    zip_fileinfo zi{};
    // The final 1 selects raw mode: minizip stores the bytes as already compressed and does not
    // work out size or checksum itself.
    ASSERT_EQ(zipOpenNewFileInZip2(zf, name.c_str(), &zi, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 9, 1), ZIP_OK);
    ASSERT_EQ(zipWriteInFileInZip(zf, raw.data(), static_cast<unsigned>(raw.size())), ZIP_OK);
    // The raw close takes the uncompressed size and checksum from the caller, which is where the
    // false size enters the archive.
    ASSERT_EQ(zipCloseFileInZipRaw(zf, declaredSize, crc), ZIP_OK);
    ASSERT_EQ(zipClose(zf, nullptr), ZIP_OK);
}

class ZipFileTest : public ::testing::Test {
protected:
    testing_support::TempDir dir;
    // Ends in a zero byte, 0xff and 0x01, so a reader that treated the data as text would not
    // return it intact.
    const Bytes save = bytesOf(std::string("{\"user_num\":12,\"gold\":900}\n") + std::string(1, '\0') + "\xff\x01");
    // The entry most tests ask for sits between two others, so finding it takes a real lookup and
    // not just the first entry.
    std::string archive() {
        const std::string path = dir.file("12.77.zip");
        writeZip(path, {{"readme.txt", bytesOf("hello")}, {"12.txt", save}, {"empty.txt", {}}});
        return path;
    }
};

TEST_F(ZipFileTest, ReadsANamedEntryAndGivesEmptyForAMissingOne) {
    const std::string path = archive();
    struct Case {
        std::string name;
        Bytes expected;
        ZipFile::Status status;
    };
    // An entry that is empty and one that is missing both give no bytes; the status is what tells
    // them apart.
    const std::vector<Case> cases = {
        {"12.txt", save, ZipFile::Status::OK},
        {"readme.txt", bytesOf("hello"), ZipFile::Status::OK},
        {"empty.txt", {}, ZipFile::Status::OK},
        {"13.txt", {}, ZipFile::Status::MISSING},
        {"12.TXT", {}, ZipFile::Status::MISSING},  // names match exactly
        {"", {}, ZipFile::Status::MISSING},
    };
    auto zip = ZipFile::open(path);
    ASSERT_NE(zip, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from stale values shows that read clears both the error and the output, even
        // when there is nothing to return.
        std::string error = "stale";
        Bytes out = bytesOf("stale");
        EXPECT_EQ(zip->read(c.name, out, &error), c.status);
        EXPECT_EQ(out, c.expected);
        EXPECT_EQ(error, "");
        // The one-call form gives the same bytes and never an error for a missing entry.
        EXPECT_EQ(readZipEntry(path, c.name, &error), c.expected);
        EXPECT_EQ(error, "");
    }
}

TEST_F(ZipFileTest, ACorruptOrMissingArchiveGivesAClearErrorAndNoBytes) {
    const std::string good = archive();
    const Bytes whole = FileUtils::getInstance()->getDataFromFile(good);
    ASSERT_GT(whole.size(), 100u);
    struct Case {
        std::string label;
        Bytes content;
        bool create;
    };
    // A zip keeps its directory at the end, so the first half of a good archive has lost it and
    // cannot be opened.
    const std::vector<Case> cases = {
        {"garbage", bytesOf("this is not a zip archive at all, just text"), true},
        {"empty", {}, true},
        {"truncated", Bytes(whole.begin(), whole.begin() + whole.size() / 2), true},
        {"missing", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string path = dir.file(c.label + ".zip");
        if (c.create) {
            ASSERT_TRUE(FileUtils::getInstance()->writeDataToFile(c.content, path));
        }
        std::string error;
        EXPECT_TRUE(readZipEntry(path, "12.txt", &error).empty());
        // A file that is absent and a file that is not a zip must give different messages.
        EXPECT_NE(error.find(c.create ? "not a readable zip archive" : "not found"), std::string::npos) << error;
        // The missing case has empty content, so here it repeats the check that an empty buffer is
        // refused.
        EXPECT_EQ(ZipFile::openBuffer(c.content, &error), nullptr);
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(ZipFileTest, DamagedEntryDataIsReportedNotReturned) {
    Bytes text;
    // The text repeats every 70 bytes, since 10 and 7 share no factor, so it deflates well.
    for (int i = 0; i < 4000; ++i) text.push_back(static_cast<uint8_t>("thornwick "[i % 10] + (i % 7)));
    const std::string path = dir.file("bad.zip");
    writeZip(path, {{"12.txt", text}});
    Bytes raw = FileUtils::getInstance()->getDataFromFile(path);
    // The local header is 30 bytes plus the name; damage the compressed data after it.
    for (size_t i = 30 + 6 + 10; i < 30 + 6 + 40; ++i) raw[i] ^= 0x5a;
    // Opening still works because the directory at the end is untouched. With a six-letter name
    // the data starts at byte 36, and bytes 46 to 75 were changed, so the damage shows when the
    // entry is read.
    auto zip = ZipFile::openBuffer(raw);
    ASSERT_NE(zip, nullptr);
    Bytes out;
    std::string error;
    EXPECT_EQ(zip->read("12.txt", out, &error), ZipFile::Status::CORRUPT);
    EXPECT_TRUE(out.empty());
    EXPECT_NE(error.find("12.txt"), std::string::npos) << error;
}

TEST_F(ZipFileTest, OversizedEntriesAreRefusedWhateverTheirHeaderClaims) {
    // Twice the 1 MiB limit set below, so the honest entry can be refused for the size it
    // declares.
    const Bytes zeros(2 * 1024 * 1024, 0);  // deflates to a few kilobytes: a small bomb
    const std::string honest = dir.file("honest.zip"), lying = dir.file("lying.zip");
    writeZip(honest, {{"12.txt", zeros}});
    // A declared size of 10 is well under the limit, so a check of the header's size alone would
    // let this entry through.
    writeLyingZip(lying, "12.txt", zeros, 10);
    // The lying entry is cut off at its declared size, so it fails its checksum instead of expanding.
    struct Case {
        std::string path, phrase;
        ZipFile::Status status;
    };
    for (const Case& c : std::vector<Case>{{honest, "too large", ZipFile::Status::TOO_LARGE},
                                           {lying, "checksum", ZipFile::Status::CORRUPT}}) {
        SCOPED_TRACE(c.path);
        std::string error;
        // The limit is given per call here and through setEntryLimit below; both routes must
        // refuse the entry and return nothing.
        EXPECT_TRUE(readZipEntry(c.path, "12.txt", &error, 1024 * 1024).empty());
        EXPECT_NE(error.find(c.phrase), std::string::npos) << error;
        auto zip = ZipFile::open(c.path);
        ASSERT_NE(zip, nullptr);
        zip->setEntryLimit(1024 * 1024);
        Bytes out;
        EXPECT_EQ(zip->read("12.txt", out, &error), c.status);
        EXPECT_TRUE(out.empty());
    }
    // Under the default limit the honest entry reads whole.
    std::string error;
    // Shows that the refusal above came from the limit and not from the archive.
    EXPECT_EQ(readZipEntry(honest, "12.txt", &error), zeros);
    EXPECT_EQ(error, "");
}

TEST_F(ZipFileTest, AnArchiveInMemoryIsWalkedInOrderAndNamesStayNames) {
    const std::string path = dir.file("data.zip");
    writeZip(path, {{"a.txt", bytesOf("A")}, {"../escape.txt", bytesOf("E")}, {"sub/b.txt", bytesOf("BB")}});
    // The buffer passed in is a temporary, so the reads below work only if the ZipFile keeps the
    // bytes itself.
    auto zip = ZipFile::openBuffer(FileUtils::getInstance()->getDataFromFile(path));
    ASSERT_NE(zip, nullptr);
    EXPECT_EQ(zip->entryNames(), (std::vector<std::string>{"a.txt", "../escape.txt", "sub/b.txt"}));
    std::vector<std::pair<std::string, std::string>> walked;
    // first and next each select an entry for readCurrent and currentName, and return false when
    // there is none left, so an empty archive would skip the loop.
    for (bool more = zip->first(); more; more = zip->next()) {
        Bytes out;
        ASSERT_EQ(zip->readCurrent(out), ZipFile::Status::OK);
        walked.emplace_back(zip->currentName(), std::string(out.begin(), out.end()));
    }
    EXPECT_EQ(walked, (std::vector<std::pair<std::string, std::string>>{
                          {"a.txt", "A"}, {"../escape.txt", "E"}, {"sub/b.txt", "BB"}}));
    // Reading wrote nothing next to the archive.
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(dir.path() + "/../escape.txt"));
}

TEST(ZipEntryNames, OnlyPlainRelativeNamesAreSafe) {
    struct Case {
        const char* name;
        bool safe;
    };
    // Two dots count against a name only as a whole path part: "..a/b" and "a..b" pass, while
    // "a/.." fails although it does not climb above its start. Backslashes and drive letters are
    // refused on every platform.
    const Case cases[] = {
        {"12.txt", true},          {"data/img/a.png", true}, {"..a/b", true},       {"a..b", true},
        {"", false},               {"/etc/passwd", false},   {"../x", false},       {"a/../../x", false},
        {"a/..", false},           {"..", false},            {"a\\..\\x", false},   {"C:/x", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ZipFile::isSafeEntryName(c.name), c.safe) << c.name;
    // The explicit length 3 keeps the zero byte and the "b" after it; without it the name would be
    // just "a".
    EXPECT_FALSE(ZipFile::isSafeEntryName(std::string("a\0b", 3)));
}

}  // namespace
