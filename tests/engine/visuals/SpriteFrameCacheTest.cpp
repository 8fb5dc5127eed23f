/*
 * Checks how texture atlas lists become named sprite frames, and what sprites built from those
 * frames look like. The lists are parsed from text held here or from files written to a temporary
 * folder, and their frames are then looked up by name in the shared SpriteFrameCache. The fixture
 * supplies one page texture that most tests pass in directly; the file tests put a texture into
 * TextureCache first, so that loading a list has to find it by path. Later tests cover swapping
 * and removing frames, and lists that are broken or absent.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/files/FileUtils.h"
#include "engine/files/MissingAssets.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/SpriteFrame.h"
#include "engine/visuals/SpriteFrameCache.h"
#include "engine/visuals/Texture.h"
#include "engine/visuals/TextureCache.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {

// One upright frame, one turned and one trimmed. The trimmed offset is the distance from the
// source centre to the centre of the kept part, with y pointing up: x is 13 + 10 - 20 = 3, y is 14
// - (8 + 8) = -2.
const char* kFormat2 = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>frames</key>
  <dict>
    <key>plain.png</key>
    <dict>
      <key>frame</key><string>{{0,0},{40,20}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><false/>
      <key>sourceColorRect</key><string>{{0,0},{40,20}}</string>
      <key>sourceSize</key><string>{40,20}</string>
    </dict>
    <key>turned.png</key>
    <dict>
      <key>frame</key><string>{{50,0},{30,10}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><true/>
      <key>sourceSize</key><string>{30,10}</string>
    </dict>
    <key>trimmed.png</key>
    <dict>
      <key>frame</key><string>{{0,30},{20,16}}</string>
      <key>offset</key><string>{3,-2}</string>
      <key>rotated</key><false/>
      <key>sourceColorRect</key><string>{{13,8},{20,16}}</string>
      <key>sourceSize</key><string>{40,28}</string>
    </dict>
  </dict>
  <key>metadata</key>
  <dict>
    <key>format</key><integer>2</integer>
    <key>size</key><string>{100,64}</string>
    <key>textureFileName</key><string>page.png</string>
  </dict>
</dict>
</plist>)";

// The same facts under other key names, such as textureRect for frame and spriteOffset for offset.
// It names no texture file, so the page has to come from the caller, and its alias must give a
// second name for the same region.
const char* kFormat3 = R"(<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>three.png</key><dict>
      <key>aliases</key><array><string>three_alias.png</string></array>
      <key>spriteOffset</key><string>{-1,1}</string>
      <key>spriteSize</key><string>{12,14}</string>
      <key>spriteSourceSize</key><string>{16,16}</string>
      <key>textureRect</key><string>{{4,6},{12,14}}</string>
      <key>textureRotated</key><true/>
    </dict>
  </dict>
  <key>metadata</key><dict><key>format</key><integer>3</integer></dict>
</dict></plist>)";

class SpriteFrameCacheTest : public testing_support::EngineFixture {
protected:
    // The page is 100 x 64, the size stated in the first list, so texture coordinates are
    // fractions of those numbers. It is retained because tests compare against it until TearDown.
    void SetUp() override {
        EngineFixture::SetUp();
        page = Texture::create(100, 64, std::vector<uint8_t>(100 * 64 * 4, 255), "page.png");
        page->retain();
    }
    void TearDown() override {
        page->release();
        EngineFixture::TearDown();
    }
    SpriteFrameCache* cache() { return SpriteFrameCache::getInstance(); }
    Texture* page = nullptr;
};

TEST_F(SpriteFrameCacheTest, ReadsRectRotationOffsetAndSourceSize) {
    ASSERT_EQ(cache()->addSpriteFramesWithText(kFormat2, page, "list.plist"), 3);
    // The result counts frames, not names: the alias is found below but does not raise it to 2.
    ASSERT_EQ(cache()->addSpriteFramesWithText(kFormat3, page, "three.plist"), 1);
    struct Case {
        const char* name;
        Rect rect;
        bool rotated;
        Vec2 offset;
        Size source;
    } cases[] = {
        {"plain.png", {0, 0, 40, 20}, false, {0, 0}, {40, 20}},
        {"turned.png", {50, 0, 30, 10}, true, {0, 0}, {30, 10}},
        {"trimmed.png", {0, 30, 20, 16}, false, {3, -2}, {40, 28}},
        {"three.png", {4, 6, 12, 14}, true, {-1, 1}, {16, 16}},
        {"three_alias.png", {4, 6, 12, 14}, true, {-1, 1}, {16, 16}},
    };
    // The trace names the failing row; a null frame ends the whole test at once, before it is
    // dereferenced.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteFrame* f = cache()->getSpriteFrameByName(c.name);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->getRect(), c.rect);
        EXPECT_EQ(f->isRotated(), c.rotated);
        EXPECT_EQ(f->getOffset(), c.offset);
        EXPECT_EQ(f->getOriginalSize(), c.source);
        EXPECT_EQ(f->getTexture(), page);
    }
}

TEST_F(SpriteFrameCacheTest, SpriteFromATrimmedFrameHasTheSourceSizeAndAnOffsetQuad) {
    cache()->addSpriteFramesWithText(kFormat2, page, "list.plist");
    Sprite* s = Sprite::createWithSpriteFrameName("trimmed.png");
    EXPECT_EQ(s->getContentSize(), Size(40, 28));
    EXPECT_EQ(s->getTextureRect(), Rect(0, 30, 20, 16));
    // Centred in the source box, then moved by the offset.
    EXPECT_EQ(s->getOffsetPosition(), Vec2(10 + 3, 6 - 2));
    EXPECT_EQ(s->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_FALSE(s->isPlaceholder());
}

TEST_F(SpriteFrameCacheTest, RotatedFrameMapsItsCornersToTheTurnedRegion) {
    cache()->addSpriteFramesWithText(kFormat2, page, "list.plist");
    Sprite* s = Sprite::createWithSpriteFrameName("turned.png");
    EXPECT_EQ(s->getContentSize(), Size(30, 10));
    Vertex q[4];
    s->quad(q);
    // The page holds the 30 x 10 frame as a 10 x 30 region at (50, 0).
    const float u0 = 50 / 100.0f, u1 = 60 / 100.0f, v0 = 0, v1 = 30 / 64.0f;
    EXPECT_EQ(q[0].uv, Vec2(u0, v0));  // bottom-left
    // Going along the sprite's bottom edge changes v and leaves u alone, which is the quarter
    // turn.
    EXPECT_EQ(q[1].uv, Vec2(u0, v1));  // bottom-right
    EXPECT_EQ(q[2].uv, Vec2(u1, v0));  // top-left
    EXPECT_EQ(q[3].uv, Vec2(u1, v1));  // top-right
    // Only the texture coordinates turn; positions keep the upright 30 x 10 box.
    EXPECT_EQ(q[3].pos, Vec2(30, 10));
}

TEST_F(SpriteFrameCacheTest, FramesCanBeSwappedOnALiveSpriteAndRemoved) {
    cache()->addSpriteFramesWithText(kFormat2, page, "list.plist");
    Sprite* s = Sprite::createWithSpriteFrameName("plain.png");
    s->setSpriteFrame("trimmed.png");
    EXPECT_EQ(s->getContentSize(), Size(40, 28));
    EXPECT_EQ(s->getFrameName(), "trimmed.png");
    EXPECT_TRUE(s->isFrameDisplayed(cache()->getSpriteFrameByName("trimmed.png")));
    cache()->removeSpriteFrameByName("plain.png");
    EXPECT_EQ(cache()->getSpriteFrameByName("plain.png"), nullptr);
    // Removal goes by the list name given when the text was added, and takes the two frames still
    // left.
    cache()->removeSpriteFramesFromFile("list.plist");
    EXPECT_EQ(cache()->count(), 0u);
    // The sprite still holds its frame and texture.
    EXPECT_EQ(s->getTexture(), page);
}

TEST_F(SpriteFrameCacheTest, ListFindsItsPageLoadedInTheBackgroundUnderTheListsName) {
    // The list names "page.png", but the game loaded the atlas as "<list>.pkm" beforehand.
    testing_support::TempDir dir;
    std::string list = dir.file("atlas.plist");
    ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(kFormat2, list));
    // No page.png is written to this folder, so the list can only get its page through the cached
    // texture that shares its path up to the extension.
    TextureCache::getInstance()->addTexture(page, dir.file("atlas.pkm"));
    ASSERT_TRUE(cache()->addSpriteFramesWithFile(list));
    ASSERT_NE(cache()->getSpriteFrameByName("plain.png"), nullptr);
    EXPECT_EQ(cache()->getSpriteFrameByName("plain.png")->getTexture(), page);
    EXPECT_TRUE(cache()->isSpriteFramesWithFileLoaded(list));
}

TEST_F(SpriteFrameCacheTest, APageNamedByTheCallerButNotShippedGivesWayToTheListsOwn) {
    // An armature names its sheet "<list>.png"; the data set carries the sheet as "<list>.pkm".
    testing_support::TempDir dir;
    const std::string list = dir.file("sheet.plist");
    std::string xml = kFormat2;
    // 8 is the length of "page.png", so just the texture name inside the list changes.
    xml.replace(xml.find("page.png"), 8, "sheet.pkm");
    ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(xml, list));
    Texture* own = Texture::create(100, 64, std::vector<uint8_t>(100 * 64 * 4, 255), "own");
    // Held by the test so the pointer stays valid for the comparison below; the release at the end
    // pairs with it.
    own->retain();
    TextureCache::getInstance()->addTexture(own, dir.file("sheet.pkm"));
    // The text is no image. The file only has to exist, because the texture is already cached
    // under this path.
    ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile("shipped", dir.file("sheet.pkm")));
    ASSERT_TRUE(cache()->addSpriteFramesWithFile(list, dir.file("sheet.png")));
    ASSERT_NE(cache()->getSpriteFrameByName("plain.png"), nullptr);
    EXPECT_EQ(cache()->getSpriteFrameByName("plain.png")->getTexture(), own);
    // Asking for the absent .png must not be recorded as missing art once the list's own page has
    // been found.
    EXPECT_FALSE(MissingAssets::instance().contains(dir.file("sheet.png"))) << "nothing stood in";
    own->release();
}

TEST_F(SpriteFrameCacheTest, BrokenListAddsNothingAndMissingListIsRecorded) {
    // XML that breaks off gives -1, which a caller can tell apart from a count of frames.
    EXPECT_EQ(cache()->addSpriteFramesWithText("<plist><dict><key>frames", page, "bad.plist"), -1);
    EXPECT_FALSE(cache()->addSpriteFramesWithFile("ui/plist/none_such.plist"));
    EXPECT_EQ(cache()->count(), 0u);
    EXPECT_TRUE(MissingAssets::instance().contains("ui/plist/none_such.plist"));
}

}  // namespace
