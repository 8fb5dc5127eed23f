/*
 * Checks that PlistReader turns XML property lists into Json::Value trees, from a string through
 * parse and from a file through readFile. The sample document kFrames feeds both the value test
 * and the file test, so an edit to it can shift the expectations in each. parse reports failure
 * with its bool and an error text, while readFile only hands back a null value.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/files/FileUtils.h"
#include "engine/files/PlistReader.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {

// The odd spacing is part of the test: the integer has blanks around its 2, the data text is split
// over two indented lines, and the string in the list starts and ends with a space.
const char* kFrames = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
  <dict>
    <key>frames</key>
    <dict>
      <key>hero_01.png</key>
      <dict>
        <key>frame</key><string>{{2,4},{60,80}}</string>
        <key>rotated</key><true/>
        <key>offset</key><string>{0,-1}</string>
      </dict>
      <key>empty.png</key>
      <dict/>
    </dict>
    <key>metadata</key>
    <dict>
      <key>format</key><integer> 2 </integer>
      <key>scale</key><real>0.5</real>
      <key>big</key><integer>-9000000000</integer>
      <key>textureFileName</key><string>heroes &amp; pets.png</string>
      <key>blank</key><string/>
      <key>when</key><date>2026-01-01T00:00:00Z</date>
      <key>blob</key><data>
        aGVs
        bG8=
      </data>
      <key>list</key><array><integer>1</integer><false/><string> a b </string><array/></array>
    </dict>
  </dict>
</plist>)";

TEST(PlistReaderTest, ReadsEveryValueKind) {
    Json::Value v;
    std::string err;
    ASSERT_TRUE(PlistReader::parse(kFrames, v, err)) << err;
    const Json::Value& f = v["frames"]["hero_01.png"];
    EXPECT_EQ(f["frame"].asString(), "{{2,4},{60,80}}");
    EXPECT_TRUE(f["rotated"].isBool());
    EXPECT_TRUE(f["rotated"].asBool());
    EXPECT_TRUE(v["frames"]["empty.png"].isObject());
    EXPECT_EQ(v["frames"]["empty.png"].size(), 0u);
    const Json::Value& m = v["metadata"];
    // The kind is checked before the value because asInt would also turn a real 2.0 into 2.
    EXPECT_TRUE(m["format"].isIntegral());
    EXPECT_EQ(m["format"].asInt(), 2);
    EXPECT_DOUBLE_EQ(m["scale"].asDouble(), 0.5);
    // -9000000000 lies below the 32-bit minimum of -2147483648, so this fails if the reader
    // narrows integers to int.
    EXPECT_EQ(m["big"].asInt64(), -9000000000LL);
    EXPECT_EQ(m["textureFileName"].asString(), "heroes & pets.png");
    EXPECT_EQ(m["blank"].asString(), "");
    EXPECT_EQ(m["when"].asString(), "2026-01-01T00:00:00Z");
    // The line break and indentation inside the data element are dropped, and the base64 text
    // stays encoded.
    EXPECT_EQ(m["blob"].asString(), "aGVsbG8=");
    ASSERT_EQ(m["list"].size(), 4u);
    EXPECT_EQ(m["list"][0].asInt(), 1);
    EXPECT_FALSE(m["list"][1].asBool());
    EXPECT_EQ(m["list"][2].asString(), " a b ");  // string text is kept as written
    EXPECT_TRUE(m["list"][3].isArray());
}

TEST(PlistReaderTest, MalformedInputIsRefusedWithAReason) {
    struct Case {
        const char* xml;
        const char* reason;
    };
    // Each reason is only a part of the expected error text. The twenty-digit integer is well
    // formed but too large for 64 bits, so it must be refused and not wrapped or clamped.
    const Case cases[] = {
        {"<plist><dict><key>a</key>", "XML"},
        {"<plist><dict><key>a</key></dict></plist>", "no value"},
        {"<plist><dict><string>x</string></dict></plist>", "key"},
        {"<plist><integer>12x</integer></plist>", "integer"},
        {"<plist><integer></integer></plist>", "integer"},
        {"<plist><integer>99999999999999999999</integer></plist>", "integer"},
        {"<plist><real>abc</real></plist>", "real"},
        {"<plist><blob/></plist>", "unknown element"},
        {"<plist/>", "no value"},
        {"", "XML"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        // A string is stored first so that the last check in the loop can prove that a failed
        // parse leaves the caller's value alone.
        Json::Value v = "untouched";
        std::string err;
        EXPECT_FALSE(PlistReader::parse(c.xml, v, err));
        EXPECT_NE(err.find(c.reason), std::string::npos) << err;
        EXPECT_EQ(v.asString(), "untouched");
    }
}

TEST(PlistReaderTest, NoPlistWrapperAndFilesThroughSearchPaths) {
    Json::Value v;
    std::string err;
    ASSERT_TRUE(PlistReader::parse("<array><real>1e3</real></array>", v, err)) << err;
    EXPECT_DOUBLE_EQ(v[0].asDouble(), 1000);

    testing_support::TempDir dir;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before readFile opens it.
    std::ofstream(dir.file("frames.plist")) << kFrames;
    std::ofstream(dir.file("broken.plist")) << "<plist><dict>";
    FileUtils::getInstance()->setResourceRoot(dir.path());
    EXPECT_EQ(PlistReader::readFile("frames.plist")["metadata"]["format"].asInt(), 2);
    EXPECT_TRUE(PlistReader::readFile("missing.plist").isNull());
    EXPECT_TRUE(PlistReader::readFile("broken.plist").isNull());
}

}  // namespace
