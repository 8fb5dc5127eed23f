/*
 * Packs texts with srv::Deflate and reads them back, both with its own unpack and with zlib's
 * uncompress, then tries unpack on damaged input and wrong sizes. Each unpack call is given the
 * size of the original text along with the packed bytes, so a caller has to keep that size beside
 * them. The inputs are built here, save-like JSON of growing length and a set of awkward byte
 * strings, and the noise is seeded so that a failure repeats.
 */
#include "server/core/Deflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <string>

namespace {

// The closing "z" member has no comma after it, so the text is valid JSON for any count, 0
// included.
std::string styledSave(size_t members) {
    std::string s = "{\n";
    for (size_t i = 0; i < members; ++i)
        s += "   \"item_" + std::to_string(i) + "\" : {\n      \"nLv\" : " + std::to_string(i % 52) +
             ",\n      \"fBasicValue_1\" : " + std::to_string(i * 1.25) + "\n   },\n";
    return s + "   \"z\" : 0\n}\n";
}

std::string zlibPack(const std::string& bytes) {
    uLongf bound = compressBound(static_cast<uLong>(bytes.size()));
    std::string out(bound, '\0');
    EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(out.data()), &bound, reinterpret_cast<const Bytef*>(bytes.data()),
                        static_cast<uLong>(bytes.size()), Z_BEST_SPEED),
              Z_OK);
    // compress2 takes the room in bound and leaves the length written there; without the cut the
    // string would end in unused zero bytes.
    out.resize(bound);
    return out;
}

// Saves packed by zlib before stay readable, and what is packed now reads with zlib: one format.
TEST(DeflateTest, PacksTheZlibFormatBothWays) {
    for (size_t members : {0, 1, 40, 5000}) {
        const std::string save = styledSave(members);
        const std::string packed = srv::Deflate::pack(save);
        ASSERT_FALSE(packed.empty());
        // The 64 bytes leave room for the format's fixed cost on tiny saves: with 0 members the
        // text is 15 bytes, so the limit is 5 + 64 = 69.
        EXPECT_LT(packed.size(), save.size() / 3 + 64) << members;
        std::string back(save.size(), '\0');
        uLongf length = static_cast<uLongf>(back.size());
        ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(back.data()), &length,
                             reinterpret_cast<const Bytef*>(packed.data()), static_cast<uLong>(packed.size())),
                  Z_OK);
        EXPECT_EQ(back, save);
        EXPECT_EQ(srv::Deflate::unpack(zlibPack(save), save.size()), save) << members;
        EXPECT_EQ(srv::Deflate::unpack(packed, save.size()), save);
    }
}

// Whatever the bytes, they come back whole: those that do not shrink as much as none, one byte or
// a long run of one.
TEST(DeflateTest, AnyBytesComeBackWhole) {
    std::mt19937 random(7);
    std::string noise(300000, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    // The length 4 is given because the literal holds zero bytes, at which a plain C string would
    // end.
    const std::string cases[] = {"", "x", std::string(2000000, 'a'), std::string("\0\xff\0{", 4), noise};
    for (const std::string& bytes : cases) {
        const std::string packed = srv::Deflate::pack(bytes);
        ASSERT_FALSE(packed.empty()) << bytes.size();
        EXPECT_EQ(srv::Deflate::unpack(packed, bytes.size()), bytes) << bytes.size();
        // One byte more than needed, so that output running too long shows in length, and the
        // empty text still has a buffer.
        std::string back(bytes.size() + 1, '\0');
        uLongf length = static_cast<uLongf>(back.size());
        ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(back.data()), &length,
                             reinterpret_cast<const Bytef*>(packed.data()), static_cast<uLong>(packed.size())),
                  Z_OK)
            << bytes.size();
        back.resize(length);
        EXPECT_EQ(back, bytes);
    }
}

TEST(DeflateTest, AValueOfAnotherSizeOrDamagedDoesNotUnpack) {
    const std::string save = styledSave(100);
    std::string packed = srv::Deflate::pack(save);
    // The size is an exact match, not an upper limit: one byte less and one byte more are both
    // refused.
    EXPECT_FALSE(srv::Deflate::unpack(packed, save.size() - 1));
    EXPECT_FALSE(srv::Deflate::unpack(packed, save.size() + 1));
    EXPECT_FALSE(srv::Deflate::unpack(packed.substr(0, packed.size() / 2), save.size()));
    // XOR with a nonzero mask is sure to change the byte. It comes after the checks that need
    // packed intact.
    packed[packed.size() / 2] ^= 0x5a;
    EXPECT_FALSE(srv::Deflate::unpack(packed, save.size()));
    EXPECT_FALSE(srv::Deflate::unpack("", save.size()));
}

}  // namespace
