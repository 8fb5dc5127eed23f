/*
 * Checks the size and the pixels of labels made from font files, system fonts, bitmap fonts and
 * character maps. The bitmap and character map tests first write a small page with known colours
 * into a temporary directory, then build the label from it, so that sizes and single pixels can be
 * worked out by hand. Other tests compare labels with one another, since real font metrics are not
 * fixed numbers here. What happens with missing or substituted fonts is read from the shared
 * missing-asset list and the log capture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/MissingAssets.h"
#include "engine/visuals/ImageCodec.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Texture.h"
#include "tests/support/EngineFixture.h"

using namespace eng;
using testing_support::TempDir;

namespace {

class LabelTest : public testing_support::EngineFixture {
protected:
    // Counts the pixels with any alpha by reading every fourth byte from byte 3. A missing texture
    // counts as no ink, so a check on the count fails cleanly instead of reading through a null
    // pointer.
    static int ink(Texture* t) {
        int n = 0;
        if (!t) return 0;
        for (size_t i = 3; i < t->pixels().size(); i += 4) n += t->pixels()[i] > 0;
        return n;
    }
    // Counts matching lines, not matches: a line that holds the text twice still counts once.
    int logCount(const std::string& needle) {
        int n = 0;
        for (const auto& l : LogCapture::instance().lines()) n += l.find(needle) != std::string::npos;
        return n;
    }
    // The test framework builds a new fixture object for each test, so files written here by one
    // test are not in the directory the next one gets.
    TempDir dir;
};

TEST_F(LabelTest, ContentSizeComesFromTheFontMetrics) {
    Label* one = Label::createWithTTF("Hello", "fonts/NanumBarunGothicBold.ttf", 20);
    Label* two = Label::createWithTTF("Hello\nHello", "fonts/NanumBarunGothicBold.ttf", 20);
    Label* spaced = Label::createWithTTF("Hello\nHello", "fonts/NanumBarunGothicBold.ttf", 20);
    spaced->setLineSpacing(10);
    ASSERT_GT(one->getContentSize().width, 20);
    ASSERT_GT(one->getContentSize().height, 15);
    // The widest line sets the width, so a second, equal line leaves it unchanged while the height
    // doubles. Line spacing goes between lines only: 10 is added once for two lines.
    EXPECT_EQ(two->getContentSize().width, one->getContentSize().width);
    EXPECT_EQ(two->getContentSize().height, 2 * one->getContentSize().height);
    EXPECT_EQ(spaced->getContentSize().height, two->getContentSize().height + 10);
    EXPECT_EQ(two->getStringNumLines(), 2);
    EXPECT_EQ(one->getAnchorPoint(), Vec2(0.5f, 0.5f));

    // Fractional sizes sit between their neighbours.
    float w20 = one->getContentSize().width;
    float w205 = Label::createWithTTF("Hello", "fonts/NanumBarunGothicBold.ttf", 20.5f)->getContentSize().width;
    float w21 = Label::createWithTTF("Hello", "fonts/NanumBarunGothicBold.ttf", 21)->getContentSize().width;
    // These two comparisons allow equality, so 20.5 may come out as wide as a neighbour. The
    // strict one after them makes sure that the size matters at all.
    EXPECT_LE(w20, w205);
    EXPECT_LE(w205, w21);
    EXPECT_LT(w20, w21);

    // Given dimensions are the content size; long text wraps inside the width.
    Label* boxed = Label::createWithTTF("one two three four five six seven", "fonts/KaiGenGothicKR.ttf", 16, Size(120, 90),
                                        TextHAlignment::CENTER, TextVAlignment::CENTER);
    EXPECT_EQ(boxed->getContentSize(), Size(120, 90));
    EXPECT_GT(boxed->getStringNumLines(), 1);
    Label* free = Label::createWithTTF("", "fonts/KaiGenGothicKR.ttf", 16);
    // Empty text has no size at all, not even the height of a line.
    EXPECT_EQ(free->getContentSize(), Size(0, 0));
}

// After each word of a line comes a clear column before the next word's ink, also after a letter
// whose ink reaches past its advance at small sizes: the "f" of "half" and the "c" of "Magic"
// ran into the next word ("halfyour").
TEST_F(LabelTest, WordsStayApartAfterALetterWhoseInkOverhangs) {
    const auto raster = [](const std::string& text) {
        return Label::createWithTTF(text, "fonts/KaiGenGothicKR-Bold.ttf", 6.5f)->getTexture();
    };
    // A column is clear only if every pixel in it has zero alpha; even faint antialiased ink
    // counts.
    const auto clearColumn = [](Texture* t, int x) {
        for (int y = 0; y < t->getPixelsHigh(); ++y)
            if (t->pixelAt(x, y).a > 0) return false;
        return true;
    };
    for (const std::string text : {"End with at least half your HP", "Magic attack Any day"}) {
        Texture* line = raster(text);
        ASSERT_NE(line, nullptr) << text;
        // Visits each space in turn. The text up to that space is laid out again by itself, which
        // shows where its last letter's ink ends without the next word in the way.
        for (size_t space = text.find(' '); space != std::string::npos; space = text.find(' ', space + 1)) {
            // The words before the space, laid alone, end their ink where they end it in the line.
            Texture* words = raster(text.substr(0, space));
            ASSERT_NE(words, nullptr);
            // Walks left from the right edge to the last column with ink. If that is column 40,
            // column 41 of the full line has to be clear.
            int end = words->getPixelsWide() - 1;
            while (end > 0 && clearColumn(words, end)) --end;
            // The next check reads column end + 1 of the full line, so that column has to exist.
            ASSERT_LT(end + 1, line->getPixelsWide());
            EXPECT_TRUE(clearColumn(line, end + 1)) << "\"" << text.substr(0, space) << "\" runs into the next word";
        }
    }
}

TEST_F(LabelTest, OutlineAndTextChangesResize) {
    Label* l = Label::createWithTTF("99", "fonts/KaiGenGothicKR-Bold.ttf", 24);
    Size plain = l->getContentSize();
    l->enableOutline(Color4B::BLACK, 2);
    // An outline of 2 adds 2 on each side, so 4 to both width and height.
    EXPECT_EQ(l->getContentSize().width, plain.width + 4);
    EXPECT_EQ(l->getContentSize().height, plain.height + 4);
    l->setString("99999");
    EXPECT_GT(l->getContentSize().width, plain.width * 2);
    l->disableEffect();
    l->setString("99");
    // With the effect off and the first text back, the size must be exactly the first one: outline
    // and text changes leave nothing behind.
    EXPECT_EQ(l->getContentSize(), plain);
}

TEST_F(LabelTest, ShowsKoreanJapaneseChineseAndRussian) {
    // Two different characters of a script must not come out as the same missing-glyph box.
    struct Case {
        const char* script;
        const char* a;
        const char* b;
    } cases[] = {
        {"Korean", "한", "국"}, {"Japanese", "の", "テ"}, {"Chinese", "简", "体"}, {"Russian", "Ж", "Я"},
        {"symbols", "▶", "①"},
    };
    for (const char* font : {"fonts/NanumBarunGothicBold.ttf", "fonts/KaiGenGothicKR-Bold.ttf", "Helvetica"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(font) + " " + c.script);
            Texture* ta = Label::createWithTTF(c.a, font, 24)->getTexture();
            Texture* tb = Label::createWithTTF(c.b, font, 24)->getTexture();
            ASSERT_NE(ta, nullptr);
            ASSERT_NE(tb, nullptr);
            EXPECT_GT(ink(ta), 10);
            // Either difference is enough. The width is compared first, as two rasters of
            // different widths are different pictures anyway.
            EXPECT_TRUE(ta->getPixelsWide() != tb->getPixelsWide() || ta->pixels() != tb->pixels());
        }
    }
    Label* mixed = Label::createWithTTF("한국어 日本語 中文 Русский", "fonts/NanumBarunGothicBold.ttf", 18);
    // The length counts characters, not bytes: 3 + 3 + 2 + 7 letters and 3 spaces make 18, while
    // the same text takes 41 bytes in UTF-8.
    EXPECT_EQ(mixed->getStringLength(), 18u);
    EXPECT_GT(ink(mixed->getTexture()), 100);
}

TEST_F(LabelTest, SystemFontsHaveTheArrowsAndASizeSetter) {
    Label* l = Label::createWithSystemFont("▲", "Arial", 20);
    Texture* up = l->getTexture();
    Texture* down = Label::createWithSystemFont("▼", "Helvetica", 20)->getTexture();
    ASSERT_NE(up, nullptr);
    ASSERT_NE(down, nullptr);
    EXPECT_NE(up->pixels(), down->pixels());
    // Read before the size changes, because the same label is resized. Doubling the size must give
    // clearly more height; the factor 1.7 leaves room for rounding in the font's metrics.
    float h = l->getContentSize().height;
    l->setSystemFontSize(40);
    EXPECT_EQ(l->getSystemFontSize(), 40);
    EXPECT_GT(l->getContentSize().height, h * 1.7f);
}

TEST_F(LabelTest, SubstitutedFontFileIsLoggedOnce) {
    Label::createWithTTF("a", "fonts/NanumBarunGothicBold.ttf", 20);
    Label::createWithTTF("b", "fonts/NanumBarunGothicBold.ttf", 30);
    // The two labels differ in size, so a notice for each size opened, rather than for each file,
    // would count 2 here.
    EXPECT_EQ(logCount("\"fonts/NanumBarunGothicBold.ttf\" is not shipped"), 1);
}

TEST_F(LabelTest, BitmapFontLaysOutGlyphsFromItsPage) {
    // Page: 'A' is a red 8 x 10 box at (0,0), 'B' a green one at (8,0).
    std::vector<uint8_t> px(16 * 10 * 4, 0);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 16; ++x) {
            uint8_t* p = &px[(y * 16 + x) * 4];
            p[0] = x < 8 ? 255 : 0;
            p[1] = x < 8 ? 0 : 255;
            p[3] = 255;
        }
    ASSERT_TRUE(ImageCodec::writePng(dir.file("digits.png"), 16, 10, px));
    std::string fnt =
        "info face=\"digits\" size=10 bold=0\n"
        "common lineHeight=12 base=10 scaleW=16 scaleH=10 pages=1\n"
        "page id=0 file=\"digits.png\"\n"
        "chars count=2\n"
        "char id=65 x=0 y=0 width=8 height=10 xoffset=0 yoffset=1 xadvance=9 page=0 chnl=0\n"
        "char id=66 x=8 y=0 width=8 height=10 xoffset=0 yoffset=1 xadvance=9 page=0 chnl=0\n"
        "kerning first=65 second=66 amount=-1\n";
    ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(fnt, dir.file("digits.fnt")));
    Label* l = Label::createWithBMFont(dir.file("digits.fnt"), "AB\nBA");
    // Each glyph advances 9, and the kerning pair takes 1 off "AB" only. The lines are 17 and 18
    // wide, the wider one counts, and two lines of 12 make 24.
    EXPECT_EQ(l->getContentSize(), Size(18, 24));
    Label* one = Label::createWithBMFont(dir.file("digits.fnt"), "AB");
    EXPECT_EQ(one->getContentSize(), Size(17, 12));  // kerning pulls B in
    Texture* t = one->getTexture();
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->isAntialiased());
    EXPECT_EQ(t->pixelAt(2, 5), Color4B::RED);
    // B starts at 9 - 1 = 8 and covers columns 8 to 15, so column 12 is inside it.
    EXPECT_EQ(t->pixelAt(12, 5), Color4B(0, 255, 0, 255));
    EXPECT_EQ(t->pixelAt(2, 0).a, 0);  // yoffset leaves the top row empty
    one->setBMFontSize(20);
    // The font file gives its own size as 10, so asking for 20 doubles everything: 17 x 12 becomes
    // 34 x 24.
    EXPECT_EQ(one->getContentSize(), Size(34, 24));
}

TEST_F(LabelTest, AbsurdGlyphAdvancesReportASizeButMakeNoGiantRaster) {
    // The page itself is valid and fully opaque, so the advance is the only unusual value: four
    // letters of 2000000 make a line millions wide.
    ASSERT_TRUE(ImageCodec::writePng(dir.file("p.png"), 8, 10, std::vector<uint8_t>(8 * 10 * 4, 255)));
    std::string fnt =
        "common lineHeight=12 base=10 pages=1\n"
        "page id=0 file=\"p.png\"\n"
        "char id=65 x=0 y=0 width=8 height=10 xoffset=0 yoffset=0 xadvance=2000000 page=0\n";
    ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(fnt, dir.file("huge.fnt")));
    Label* l = Label::createWithBMFont(dir.file("huge.fnt"), "AAAA");
    ASSERT_NE(l, nullptr);
    EXPECT_GT(l->getContentSize().width, 0);
    // The label exists and has a size but no raster, so code that uses a label's texture has to
    // expect null.
    EXPECT_EQ(l->getTexture(), nullptr);
}

TEST_F(LabelTest, CharacterMapUsesEqualCellsFromTheFirstCharacter) {
    // Cells 4 x 6, two per row: '0' '1' / '2' '3', each filled with grey 10 * (digit + 1).
    std::vector<uint8_t> px(8 * 12 * 4, 0);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 8; ++x) {
            // Turns a pixel into the digit of its cell: (5, 7) is in row 1, column 1, so 1 * 2 + 1
            // = 3, whose grey is 40.
            int digit = (y / 6) * 2 + x / 4;
            uint8_t* p = &px[(y * 8 + x) * 4];
            p[0] = p[1] = p[2] = static_cast<uint8_t>(10 * (digit + 1));
            p[3] = 255;
        }
    ASSERT_TRUE(ImageCodec::writePng(dir.file("nums.png"), 8, 12, px));
    Label* l = Label::createWithCharMap(dir.file("nums.png"), 4, 6, '0');
    // The digits are out of order and skip 1, so each cell has to be looked up by its character.
    // One pixel inside each 4 wide cell then reads 40 for 3, 30 for 2 and 10 for 0.
    l->setString("320");
    EXPECT_EQ(l->getContentSize(), Size(12, 6));
    Texture* t = l->getTexture();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->pixelAt(1, 1).r, 40);
    EXPECT_EQ(t->pixelAt(5, 1).r, 30);
    EXPECT_EQ(t->pixelAt(9, 1).r, 10);
}

TEST_F(LabelTest, MissingFontFilesStillGiveLabelsOfTheRightSize) {
    Label* bm = Label::createWithBMFont("fonts/none.fnt", "123");
    ASSERT_NE(bm, nullptr);
    EXPECT_GT(bm->getContentSize().width, 0);
    EXPECT_TRUE(MissingAssets::instance().contains("fonts/none.fnt"));
    Label* cm = Label::createWithCharMap("fonts/none_nums.png", 39, 56, '0');
    cm->setString("1234");
    // The size comes from the cell size passed in, not from the image, so a layout holds without
    // the file: 4 * 39 = 156 by 56. The label still has a texture to draw.
    EXPECT_EQ(cm->getContentSize(), Size(4 * 39, 56));
    EXPECT_NE(cm->getTexture(), nullptr);
    EXPECT_TRUE(MissingAssets::instance().contains("fonts/none_nums.png"));
}

}  // namespace
