/*
 * Checks whole-file reads, reads from zip archives, textures made from zip entries, and the cursor
 * readers that pick numbers out of a byte buffer. File tests first write their input to the
 * fixture's writable folder. The cursor readers share one offset that moves on with each
 * successful read, so the order of calls decides which bytes they see.
 */
#include "core/FileManager.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/visuals/TextureCache.h"
#include "tests/support/EngineFixture.h"

namespace {

class FileManagerTest : public testing_support::EngineFixture {};

TEST_F(FileManagerTest, WholeFileReads) {
    auto* fu = eng::FileUtils::getInstance();
    // The length is given because the text holds a zero byte; without it the string would end
    // after "ab".
    fu->writeStringToFile(std::string("ab\0cd", 5), writable() + "/bin.dat");
    int size = -1;
    auto data = FileManager::getBinaryData(writable() + "/bin.dat", &size);
    ASSERT_TRUE(data);
    EXPECT_EQ(size, 5);
    EXPECT_EQ(data[2], 0);
    EXPECT_EQ(data[4], 'd');
    EXPECT_EQ(FileManager::getData(writable() + "/bin.dat").size(), 5u);
    EXPECT_FALSE(FileManager::getBinaryData(writable() + "/missing", &size));
    // The size still held 5 from the read above, so 0 shows that a failed read writes it too.
    EXPECT_EQ(size, 0);
}

TEST_F(FileManagerTest, ZipEntriesAndTexturesFromZips) {
    const std::string zip = writable() + "/pack.zip";
    // Builds the archive with Python, so python3 must be on the path. The close call writes the
    // zip's directory, without which the archive could not be opened.
    const std::string cmd = "python3 -c \"import zipfile,base64;z=zipfile.ZipFile('" + zip +
                            "','w');z.writestr('a.txt','hello');"
                            "z.writestr('dot.png',base64.b64decode('iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg=='));z.close()\"";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    int size = 0;
    auto data = FileManager::getDataFromZip("a.txt", zip, &size);
    ASSERT_TRUE(data);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data.get()), static_cast<size_t>(size)), "hello");
    EXPECT_FALSE(FileManager::getDataFromZip("nope.txt", zip, &size));
    EXPECT_TRUE(FileManager::getCCDataFromZip("a.txt", writable() + "/missing.zip").empty());

    // Textures are cached by entry name, not by archive, so one left under this name would be
    // returned without opening the zip. The missing archive below relies on just that.
    eng::TextureCache::getInstance()->removeTextureForKey("dot.png");
    eng::Texture* t = FileManager::getTextureFromZip("dot.png", zip);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(eng::TextureCache::getInstance()->getTextureForKey("dot.png"), t);
    EXPECT_EQ(FileManager::getTextureFromZip("dot.png", writable() + "/missing.zip"), t) << "the cached one wins";
    EXPECT_EQ(FileManager::getTextureFromZip("a.txt", zip), nullptr) << "not an image";
    eng::TextureCache::getInstance()->removeTextureForKey("dot.png");
}

TEST_F(FileManagerTest, CursorReadersAreLittleEndianAndStopAtTheEnd) {
    // Seventeen bytes: one for the char, two shorts (34 12 is 0x1234, fe ff is -2), a four-byte
    // int, then a rect as four signed shorts, where fd ff gives the width -3.
    const eng::Bytes b = {0x7f, 0x34, 0x12, 0xfe, 0xff, 0x78, 0x56, 0x34, 0x12,
                          1, 0, 2, 0, 0xfd, 0xff, 4, 0};
    FileManager::setOffset(0);
    EXPECT_EQ(FileManager::getChar(b), 0x7f);
    EXPECT_EQ(FileManager::getShort(b), 0x1234);
    EXPECT_EQ(FileManager::getShort(b), -2);
    EXPECT_EQ(FileManager::getInt(b), 0x12345678);
    const eng::Rect r = FileManager::getRect(b);
    EXPECT_EQ(r.origin.x, 1);
    EXPECT_EQ(r.origin.y, 2);
    EXPECT_EQ(r.size.width, -3);
    EXPECT_EQ(r.size.height, 4);
    EXPECT_EQ(FileManager::getOffset(), b.size());
    EXPECT_EQ(FileManager::getChar(b), 0) << "past the end";
    // One byte is left but an int needs four, so the read gives 0 and the offset stays where it
    // was.
    FileManager::setOffset(b.size() - 1);
    EXPECT_EQ(FileManager::getInt(b), 0);
    EXPECT_EQ(FileManager::getOffset(), b.size() - 1);
    // An offset far beyond the buffer is accepted, and the reader has to check it before touching
    // the bytes.
    FileManager::setOffset(1000);
    EXPECT_EQ(FileManager::getShort(b), 0);
}

}  // namespace
