/*
 * Checks that manifest text becomes image files and frame lists which the engine can load back.
 * Entries parsed by AssetManifest go to AssetGenerator, which writes them under a temporary
 * directory, and the tests then read the files through the shared texture and sprite frame caches.
 * Generation has to come before any load, and the loads use full paths inside that directory. The
 * remaining tests look at the parser alone, at the shipped manifest's sizes and at how a strip's
 * density reaches a label.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/files/FileUtils.h"
#include "engine/files/MissingAssets.h"
#include "engine/visuals/AssetGenerator.h"
#include "engine/visuals/AssetManifest.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/SpriteFrame.h"
#include "engine/visuals/SpriteFrameCache.h"
#include "engine/visuals/Texture.h"
#include "engine/visuals/TextureCache.h"
#include "tests/support/EngineFixture.h"

using namespace eng;
using testing_support::TempDir;

namespace {

class AssetGeneratorTest : public testing_support::EngineFixture {};

TEST_F(AssetGeneratorTest, ManifestLinesParseAndBadOnesAreReportedNotGuessed) {
    std::vector<std::string> errors;
    auto e = AssetManifest::parse(
        "# comment\n"
        "a.png 10 20\n"
        "b.png 4 4 page=ui/plist/p fill=ff8000   # trailing comment\n"
        "c.png 8 8 fill=11223344\n"
        "bad.png ten 4\n"
        "neg.png -1 4\n"
        "odd.png 4 4 colour=red\n"
        "digits.png 400 57 density=3\n"
        "flat.png 400 57 density=0\n",
        &errors);
    // Four of the eight entry lines survive: a, b, c and digits. A rejected line leaves no empty
    // entry behind, so digits.png, seventh in the text, is e[3].
    ASSERT_EQ(e.size(), 4u);
    EXPECT_FLOAT_EQ(e[0].density, 1);
    EXPECT_FLOAT_EQ(e[3].density, 3);
    EXPECT_EQ(e[0].size, Size(10, 20));
    EXPECT_EQ(e[1].page, "ui/plist/p");
    EXPECT_TRUE(e[1].hasFill);
    // Six hex digits are red, green and blue with full alpha: ff8000 gives 255, 128, 0, 255. Eight
    // digits carry the alpha last, as the next check shows.
    EXPECT_EQ(e[1].fill, Color4B(255, 128, 0, 255));
    EXPECT_EQ(e[2].fill, Color4B(0x11, 0x22, 0x33, 0x44));
    // One error for each rejected line: a width that is no number, a negative width, an unknown
    // key and a density of zero. The unknown key costs odd.png its entry although its size is
    // valid.
    EXPECT_EQ(errors.size(), 4u);
}

TEST_F(AssetGeneratorTest, ShippedManifestListsTheSizesTheGameRelies) {
    EXPECT_EQ(AssetManifest::instance().sizeFor("images/white-128x128.png"), Size(128, 128));
    EXPECT_EQ(AssetManifest::instance().sizeFor("monskill_circle.png"), Size(10, 10));
}

// A digit strip drawn six pixels a point: its cells are the strip's pixels, its digits show a
// sixth of that on screen (a damage number stays a mark over the monster, clear of the fight's
// controls, not a wall of digits).
TEST_F(AssetGeneratorTest, ADigitStripsDensityShrinksItsCharMapLabels) {
    Label* damage = Label::createWithCharMap("ui/battle/font_number_02.png", 40, 57, '0');
    damage->setString("1234");
    // Four cells of 40 pixels are 160 pixels, which at six pixels a point show as about 26.67
    // points; the height of 57 pixels becomes 9.5.
    EXPECT_NEAR(damage->getContentSize().width, 4 * 40 / 6.0f, 0.01f);
    EXPECT_NEAR(damage->getContentSize().height, 57 / 6.0f, 0.01f);
}

TEST_F(AssetGeneratorTest, GeneratedPagesLoadAsFramesOfTheirManifestSize) {
    TempDir out;
    auto entries = AssetManifest::parse(
        "big.png 100 40 page=ui/plist/test_page\n"
        "small.png 10 10 page=ui/plist/test_page\n"
        "tall.png 12 70 page=ui/plist/test_page\n"
        "images/solid.png 16 8 fill=00ff00\n");
    auto res = AssetGenerator::generate(entries, out.path());
    EXPECT_TRUE(res.errors.empty());
    // Three files for four entries: the entries that share a page give one image and one frame
    // list, and solid.png, which names no page, is a file of its own.
    EXPECT_EQ(res.written.size(), 3u);
    // The page is PNG data under its ".pkm" name, loaded by content.
    std::string page = out.path() + "/ui/plist/test_page.pkm";
    // The page is loaded first to have its pointer at hand: the loop below compares each frame's
    // texture with it, which holds only if the frame list resolves to the same cached page.
    Texture* tex = TextureCache::getInstance()->addImage(page);
    ASSERT_NE(tex, nullptr);
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(out.path() + "/ui/plist/test_page.plist"));
    struct Case { const char* name; Size size; } cases[] = {{"big.png", {100, 40}}, {"small.png", {10, 10}}, {"tall.png", {12, 70}}};
    std::vector<Rect> rects;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteFrame* f = SpriteFrameCache::getInstance()->getSpriteFrameByName(c.name);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->getOriginalSize(), c.size);
        EXPECT_EQ(f->getTexture(), tex) << "the frame list names its page";
        EXPECT_LE(f->getRect().origin.x + f->getRect().size.width, tex->getPixelsWide());
        EXPECT_LE(f->getRect().origin.y + f->getRect().size.height, tex->getPixelsHigh());
        Sprite* s = Sprite::createWithSpriteFrameName(c.name);
        EXPECT_EQ(s->getContentSize(), c.size);
        EXPECT_FALSE(s->isPlaceholder());
        rects.push_back(f->getRect());
    }
    // Each pair is compared once. Frames that merely touch count as apart because of the <=: one
    // ending at x = 100 beside one starting at x = 100 passes.
    for (size_t i = 0; i < rects.size(); ++i)
        for (size_t j = i + 1; j < rects.size(); ++j) {
            const Rect &a = rects[i], &b = rects[j];
            bool apart = a.getMaxX() <= b.getMinX() || b.getMaxX() <= a.getMinX() || a.getMaxY() <= b.getMinY() ||
                         b.getMaxY() <= a.getMinY();
            EXPECT_TRUE(apart) << "frames " << i << " and " << j << " overlap";
        }
    Texture* solid = TextureCache::getInstance()->addImage(out.path() + "/images/solid.png");
    ASSERT_NE(solid, nullptr);
    EXPECT_EQ(solid->pixelAt(0, 0), Color4B(0, 255, 0, 255));
    // Pixel (15, 7) is the last one of a 16 x 8 image, so the fill is checked at both opposite
    // corners.
    EXPECT_EQ(solid->pixelAt(15, 7), Color4B(0, 255, 0, 255));
}

TEST_F(AssetGeneratorTest, FrameListWithoutItsPageGetsAPlaceholderPageWithEveryFrame) {
    TempDir out;
    auto entries = AssetManifest::parse("one.png 30 20 page=ui/plist/lonely\n");
    AssetGenerator::generate(entries, out.path());
    std::string pageFile = out.path() + "/ui/plist/lonely.pkm";
    // Only the page is deleted. The frame list stays, and the 30 x 20 size expected below has to
    // come from it.
    std::remove(pageFile.c_str());
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(out.path() + "/ui/plist/lonely.plist"));
    SpriteFrame* f = SpriteFrameCache::getInstance()->getSpriteFrameByName("one.png");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->getOriginalSize(), Size(30, 20));
    EXPECT_TRUE(f->getTexture()->isPlaceholder());
    EXPECT_TRUE(MissingAssets::instance().contains(pageFile));
}

}  // namespace
