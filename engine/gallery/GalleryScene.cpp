/*
 * Builds a scene that shows the engine's visuals and widgets side by side, one small panel for
 * each group. init makes a canvas of fixed size, scales it to the window and calls addPanel for
 * the built-in panels, then for those that registerPanel stored. addPanel places the next grid
 * cell and lets the panel's function fill it. The pictures come from code: helpers draw them once
 * and keep them in the texture cache, or write them to the writable folder for widgets that load
 * by file.
 */
#include "engine/gallery/GalleryScene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/visuals/ImageCodec.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Menu.h"
#include "engine/visuals/ParallaxNode.h"
#include "engine/visuals/ParticleSystem.h"
#include "engine/visuals/Program.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/RenderTexture.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/Texture.h"
#include "engine/visuals/TextureCache.h"

namespace eng {

namespace {
// Twenty cells in all. The built-in panels take sixteen, which leaves four for registerPanel.
constexpr int kColumns = 5, kRows = 4;
// The gallery is laid out once on this canvas (the default frame, where the reference picture is
// drawn) and scaled to fit whatever design frame it runs in, so panels never crowd each other.
constexpr float kCanvasWidth = 1024, kCanvasHeight = 576;
const char* kFont = "fonts/NanumBarunGothicBold.ttf";

// The list is built on first use, so registerPanel can be called from another file's static
// initialiser, whatever order those run in.
std::vector<std::pair<std::string, GalleryScene::PanelFn>>& extraPanels() {
    static std::vector<std::pair<std::string, GalleryScene::PanelFn>> p;
    return p;
}

// A 32 x 32 image made in code: a two-colour checker with a bright frame.
Texture* checker() {
    // A name in the texture cache, not a path. Later calls find the texture under it and skip the
    // drawing.
    const std::string key = "<gallery checker>";
    if (Texture* t = TextureCache::getInstance()->getTextureForKey(key)) return t;
    std::vector<uint8_t> px(32 * 32 * 4);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Four bytes a pixel, row after row: x 9, y 3 starts at (3 * 32 + 9) * 4 = 420.
            uint8_t* p = &px[(y * 32 + x) * 4];
            // The frame is two pixels wide and wins over the checker, whose squares are 8 pixels.
            // At x 9, y 3 the sum is 1 + 0, so odd is true and the pixel is blue; at x 9, y 9 it
            // is 1 + 1, which gives the red.
            bool edge = x < 2 || y < 2 || x > 29 || y > 29, odd = ((x / 8) + (y / 8)) % 2;
            p[0] = edge ? 250 : odd ? 60 : 200;
            p[1] = edge ? 210 : odd ? 120 : 80;
            p[2] = edge ? 60 : odd ? 200 : 90;
            p[3] = 255;
        }
    Texture* t = Texture::create(32, 32, std::move(px), key);
    TextureCache::getInstance()->addTexture(t, key);
    return t;
}

// A 9-slice source: rounded-looking frame with a light centre.
Texture* panelImage() {
    // The 9-slice panel asks for this texture by the same literal, so the two must change
    // together.
    const std::string key = "<gallery panel>";
    if (Texture* t = TextureCache::getInstance()->getTextureForKey(key)) return t;
    std::vector<uint8_t> px(24 * 24 * 4);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            uint8_t* p = &px[(y * 24 + x) * 4];
            // Distance to the nearest side: x 5, y 10 gives 5 and takes the light centre, while x
            // 2 gives at most 2 and falls in the three-pixel frame.
            int d = std::min(std::min(x, y), std::min(23 - x, 23 - y));
            // Only pixels on the outermost ring and within three of a corner turn transparent,
            // five at each corner: (0,0), (1,0), (2,0), (0,1) and (0,2) at the first.
            bool corner = (x < 3 || x > 20) && (y < 3 || y > 20) && d == 0;
            p[0] = d < 3 ? 40 : 230;
            p[1] = d < 3 ? 90 : 235;
            p[2] = d < 3 ? 160 : 240;
            p[3] = corner ? 0 : 255;
        }
    Texture* t = Texture::create(24, 24, std::move(px), key);
    TextureCache::getInstance()->addTexture(t, key);
    return t;
}

// Digit cells 10 x 14 for the character map, '0' .. '9' in one row.
std::string digitsImage() {
    // The key itself is returned, because the character map label takes its image by name.
    const std::string key = "<gallery digits>";
    if (TextureCache::getInstance()->getTextureForKey(key)) return key;
    const int w = 10, h = 14;
    // Starts fully transparent, so only lit pixels need writing.
    std::vector<uint8_t> px(static_cast<size_t>(w) * 10 * h * 4, 0);
    // Seven-segment digits.
    static const int seg[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    for (int dgt = 0; dgt < 10; ++dgt)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                bool on = false;
                // Each bit switches on one stroke below. Digit 1 holds 0x06, which is 2 + 4, so it
                // gets the two right-hand strokes and nothing else.
                int s = seg[dgt];
                // Strokes stay within columns 1 to 8, which leaves columns 0 and 9 clear and keeps
                // neighbouring digits apart.
                if ((s & 1) && y <= 1 && x >= 2 && x <= 7) on = true;              // top
                if ((s & 2) && x >= 7 && x <= 8 && y >= 1 && y <= 6) on = true;    // top right
                if ((s & 4) && x >= 7 && x <= 8 && y >= 7 && y <= 12) on = true;   // bottom right
                if ((s & 8) && y >= 12 && x >= 2 && x <= 7) on = true;             // bottom
                if ((s & 16) && x >= 1 && x <= 2 && y >= 7 && y <= 12) on = true;  // bottom left
                if ((s & 32) && x >= 1 && x <= 2 && y >= 1 && y <= 6) on = true;   // top left
                if ((s & 64) && y >= 6 && y <= 7 && x >= 2 && x <= 7) on = true;   // middle
                if (!on) continue;
                // The image is ten cells wide, so a row is 100 pixels: digit 3 at x 2, y 1 is
                // pixel 100 + 30 + 2 = 132, at byte 528.
                uint8_t* p = &px[(static_cast<size_t>(y) * w * 10 + dgt * w + x) * 4];
                p[0] = 255; p[1] = 230; p[2] = 90; p[3] = 255;
            }
    TextureCache::getInstance()->addTexture(Texture::create(w * 10, h, std::move(px), key), key);
    return key;
}

// A bitmap font of filled blocks written to the writable folder (the engine ships no fonts).
std::string blockFont() {
    auto* fu = FileUtils::getInstance();
    const std::string dir = fu->getWritablePath() + "gallery/";
    const std::string fnt = dir + "blocks.fnt", page = dir + "blocks.png";
    // Both halves must be there. The .fnt file outlives the process but the page picture is only
    // put in the cache, so a later start finds the file and still has to draw the page.
    if (fu->isFileExist(fnt) && TextureCache::getInstance()->getTextureForKey(page)) return fnt;
    fu->createDirectory(dir);
    // Letters A..F as 12 x 16 blocks shading from blue to pink.
    const int cw = 12, ch = 16, n = 6;
    // Each letter is one cell in a single row of 72 x 16 pixels. The loops below skip the outer
    // pixel of a cell, so a clear border parts the blocks.
    std::vector<uint8_t> px(static_cast<size_t>(cw) * n * ch * 4, 0);
    for (int i = 0; i < n; ++i)
        for (int y = 1; y < ch - 1; ++y)
            for (int x = 1; x < cw - 1; ++x) {
                uint8_t* p = &px[(static_cast<size_t>(y) * cw * n + i * cw + x) * 4];
                // The shade follows the letter: A starts at red 80 and green 200, F ends at red
                // 230 and green 100. More letters need smaller steps, as red would pass 255 from
                // the seventh on.
                p[0] = static_cast<uint8_t>(80 + i * 30);
                p[1] = static_cast<uint8_t>(200 - i * 20);
                p[2] = 255;
                // Every fifth diagonal is half transparent, and adding i shifts the stripes from
                // letter to letter.
                p[3] = (x + y + i) % 5 == 0 ? 120 : 255;
            }
    // Cached under the path the page would have beside the .fnt; no PNG is written for it.
    TextureCache::getInstance()->addTexture(Texture::create(cw * n, ch, std::move(px), page), page);
    // scaleW and scaleH repeat the page size, 6 * 12 by 16, as plain text, so they must follow cw,
    // n and ch when those change.
    std::string text = "info face=\"blocks\" size=16\ncommon lineHeight=18 base=16 scaleW=72 scaleH=16 pages=1\n"
                       "page id=0 file=\"blocks.png\"\n";
    // One line for each block: B has id 66 and x 12. The advance of 13 leaves one unit between
    // blocks 12 wide.
    for (int i = 0; i < n; ++i)
        text += "char id=" + std::to_string('A' + i) + " x=" + std::to_string(i * cw) +
                " y=0 width=12 height=16 xoffset=0 yoffset=1 xadvance=13 page=0\n";
    // The space has no pixels and only moves the pen on by 8.
    text += "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=8 page=0\n";
    fu->writeStringToFile(text, fnt);
    return fnt;
}

// Widgets load images by file: the code-made pictures are written to the writable folder once.
std::string asFile(Texture* t, const std::string& name) {
    auto* fu = FileUtils::getInstance();
    const std::string dir = fu->getWritablePath() + "gallery/";
    const std::string path = dir + name;
    // A file already there is kept, so a change to the drawing code shows only once the old file
    // is gone. Names must differ between pictures for the same reason.
    if (!fu->isFileExist(path)) {
        fu->createDirectory(dir);
        ImageCodec::writePng(path, t->getPixelsWide(), t->getPixelsHigh(), t->pixels());
    }
    return path;
}

Label* caption(const std::string& text, float size = 13) {
    Label* l = Label::createWithTTF(text, kFont, size);
    // Anchored at the top left, so a position given to a caption is where its first line starts.
    l->setAnchorPoint({0, 1});
    return l;
}
}  // namespace

GalleryScene* GalleryScene::create() { return createWithInit<GalleryScene>(); }

// Panels must be registered before the scene is created, since init reads the list once.
void GalleryScene::registerPanel(const std::string& title, PanelFn fn) { extraPanels().emplace_back(title, std::move(fn)); }

void GalleryScene::addPanel(const std::string& title, const PanelFn& fn) {
    const Size win{kCanvasWidth, kCanvasHeight};
    // A cell is 1024 / 5 = 204.8 wide and (576 - 30) / 4 = 136.5 high; the 30 units on top are
    // kept for the gallery's title.
    const float pw = win.width / kColumns, ph = (win.height - 30) / kRows;
    // Cells fill from left to right and then downwards: next_ at 7 gives column 2, row 1.
    const int col = next_ % kColumns, row = next_ / kColumns;
    ++next_;
    // Six units smaller than its cell, which with the offset of 3 below leaves an even gap around
    // each panel.
    auto* panel = LayerColor::create(Color4B(38, 42, 58, 255), pw - 6, ph - 6);
    // y grows upwards, so lower rows get smaller values. Column 2, row 1 lands at x 412.6 and y
    // 576 - 30 - 273 + 3 = 276.
    panel->setPosition(col * pw + 3, win.height - 30 - (row + 1) * ph + 3);
    panel->setName(title);
    canvas_->addChild(panel);
    Label* t = caption(title, 12);
    t->setPosition(6, ph - 9);
    t->setTextColor(Color4B(170, 180, 210, 255));
    // Order 10 keeps the title above what fn adds at the default order.
    panel->addChild(t, 10);
    // fn gets the panel's inner size, 198.8 x 130.5, and places its nodes relative to the panel.
    fn(panel, {pw - 6, ph - 6});
}

bool GalleryScene::init() {
    Scene::init();
    const Size frame = Director::getInstance()->getWinSize();
    auto* bg = LayerColor::create(Color4B(22, 24, 34, 255));
    // Added to the scene and not to the canvas, so the canvas scale does not touch it; the
    // negative order puts it behind.
    addChild(bg, -10);
    canvas_ = Node::create();
    canvas_->setContentSize({kCanvasWidth, kCanvasHeight});
    // The smaller ratio keeps the proportions and fits both sides. A frame of 1280 x 960 gives
    // 1.25 and 1.67, so the scale is 1.25 and the canvas covers 1280 x 720.
    const float scale = std::min(frame.width / kCanvasWidth, frame.height / kCanvasHeight);
    canvas_->setScale(scale);
    // Splits the space left over evenly: in that frame x is 0 and y is (960 - 720) / 2 = 120.
    canvas_->setPosition((frame.width - kCanvasWidth * scale) / 2, (frame.height - kCanvasHeight * scale) / 2);
    addChild(canvas_);
    const Size win{kCanvasWidth, kCanvasHeight};
    Label* title = Label::createWithTTF("thornwick engine gallery", kFont, 18);
    title->setAnchorPoint({0, 0.5f});
    // Half of the 30 units above the first row, so the title is centred in its strip.
    title->setPosition(8, win.height - 15);
    canvas_->addChild(title);

    addPanel("sprites", [](Node* p, const Size& s) {
        float x = 24;
        // The first checker is drawn plain, the second turned by 30 and enlarged, so the two can
        // be compared.
        for (float rot : {0.0f, 30.0f}) {
            Sprite* sp = Sprite::createWithTexture(checker());
            sp->setPosition(x, s.height / 2 - 10);
            sp->setRotation(rot);
            sp->setScale(rot > 0 ? 1.3f : 1.0f);
            p->addChild(sp);
            x += 44;
        }
        // x has reached 112 here. Going back to 104 lets the last three sprites, at 104, 138 and
        // 174, end inside the panel's 198.8.
        x -= 8;
        // Takes only one 16 x 16 quarter of the checker.
        Sprite* part = Sprite::createWithTexture(checker(), Rect(0, 0, 16, 16));
        part->setPosition(x, s.height / 2 - 10);
        p->addChild(part);
        Sprite* faded = Sprite::createWithTexture(checker());
        faded->setPosition(x + 34, s.height / 2 - 10);
        faded->setOpacity(110);
        faded->setFlippedX(true);
        p->addChild(faded);
        Sprite* tinted = Sprite::createWithTexture(checker());
        tinted->setColor({120, 255, 140});
        tinted->setPosition(x + 70, s.height / 2 - 10);
        p->addChild(tinted);
    });
    addPanel("missing art", [](Node* p, const Size& s) {
        // The sprites in this panel are used without a null check, so it counts on these factories
        // to return a sprite even when a name finds no picture.
        Sprite* a = Sprite::createWithSpriteFrameName("gallery_missing_frame.png");
        a->setPosition(s.width / 2 - 40, s.height / 2 - 10);
        a->setScale(0.9f);
        p->addChild(a);
        Sprite* b = Sprite::create("images/white-128x128.png");
        b->setScale(0.35f);
        b->setPosition(s.width / 2 + 45, s.height / 2 - 10);
        p->addChild(b);
        Sprite* c = Sprite::createWithSpriteFrameName("monskill_circle.png");
        c->setPosition(s.width - 14, 14);
        p->addChild(c);
    });
    addPanel("blend and colour programs", [](Node* p, const Size& s) {
        const char* programs[] = {"color_white", "color_red", "color_green", "color_orange", "color_blue", "color_gray"};
        // The same checker goes through each program. At scale 0.8 it is 25.6 wide, so steps of 30
        // leave a small gap.
        for (int i = 0; i < 6; ++i) {
            Sprite* sp = Sprite::createWithTexture(checker());
            sp->setScale(0.8f);
            sp->setPosition(20 + i * 30, s.height - 40);
            sp->setProgram(programs[i]);
            p->addChild(sp);
        }
        // Steps of 22 for sprites 32 wide make neighbours overlap by 10, and the overlap is where
        // additive blending shows.
        for (int i = 0; i < 3; ++i) {
            Sprite* sp = Sprite::createWithTexture(checker());
            sp->setPosition(30 + i * 22, 32);
            sp->setBlendFunc(BlendFunc::ADDITIVE);
            p->addChild(sp);
        }
        Sprite* mul = Sprite::createWithTexture(checker());
        mul->setPosition(120, 32);
        mul->setBlendFunc(BlendFunc::MULTIPLY);
        p->addChild(mul);
        Sprite* blur = Sprite::createWithTexture(checker());
        blur->setPosition(165, 32);
        auto* st = ProgramState::create(ProgramCache::getInstance()->getProgram("color_nomal"));
        // Matches the checker's 32 x 32 pixels and has to follow if that picture changes size.
        st->setUniformVec2("resolution", {32, 32});
        st->setUniformFloat("blurRadius", 3);
        st->setUniformFloat("sampleNum", 6);
        blur->setProgramState(st);
        p->addChild(blur);
    });
    addPanel("TrueType labels", [](Node* p, const Size& s) {
        const char* lines[] = {"한국어 텍스트 ▶ ① ② ③", "日本語のテキスト", "简体中文 繁體中文", "Русский текст"};
        for (int i = 0; i < 4; ++i) {
            // The Japanese line takes a second font file, the others the gallery's usual one.
            Label* l = Label::createWithTTF(lines[i], i == 1 ? "fonts/KaiGenGothicKR-Bold.ttf" : kFont, 15.5f);
            l->setAnchorPoint({0, 0.5f});
            // Anchored at the left and 22 apart: the four lines sit at 94.5, 72.5, 50.5 and 28.5.
            l->setPosition(8, s.height - 36 - i * 22);
            p->addChild(l);
        }
    });
    addPanel("label effects", [](Node* p, const Size& s) {
        Label* outline = Label::createWithTTF("Outline 999", kFont, 20);
        outline->enableOutline(Color4B(150, 30, 30, 255), 2);
        outline->setPosition(s.width / 2, s.height - 38);
        p->addChild(outline);
        Label* glow = Label::createWithTTF("Glow", "fonts/KaiGenGothicKR.ttf", 20);
        glow->enableGlow(Color4B(255, 220, 80, 255));
        glow->setTextColor(Color4B(255, 250, 220, 255));
        glow->setPosition(s.width / 4, s.height - 70);
        p->addChild(glow);
        Label* bold = Label::createWithTTF("Bold", "fonts/KaiGenGothicKR.ttf", 20);
        bold->enableBold();
        bold->setTextColor(Color4B(120, 220, 255, 255));
        bold->setPosition(s.width * 3 / 4, s.height - 70);
        p->addChild(bold);
        Label* squeezed = Label::createWithTTF("squeezed by scale x", kFont, 15);
        // Only the width shrinks, to 60 percent; the letters keep their height.
        squeezed->setScaleX(0.6f);
        squeezed->setPosition(s.width / 2, 18);
        p->addChild(squeezed);
    });
    addPanel("layout and system font", [](Node* p, const Size& s) {
        // The box has the same corner and size as the label below, 120 x 64 at (6, 8), so text
        // that wraps or centres wrongly stands out against it.
        auto* box = LayerColor::create(Color4B(60, 66, 90, 255), 120, 64);
        box->setPosition(6, 8);
        p->addChild(box);
        Label* wrapped = Label::createWithTTF("centred text wrapped inside a box", kFont, 12, Size(120, 64),
                                              TextHAlignment::CENTER, TextVAlignment::CENTER);
        wrapped->setLineSpacing(2);
        // Anchored at the bottom left so that its position means the same corner as the box's.
        wrapped->setAnchorPoint({0, 0});
        wrapped->setPosition(6, 8);
        p->addChild(wrapped);
        Label* arrows = Label::createWithSystemFont("▲ ▼", "Helvetica", 22);
        arrows->setPosition(s.width - 35, 50);
        arrows->setTextColor(Color4B(255, 200, 120, 255));
        p->addChild(arrows);
        Label* right = Label::createWithSystemFont("Arial right", "Arial", 12, Size(70, 0), TextHAlignment::RIGHT);
        right->setPosition(s.width - 40, 20);
        p->addChild(right);
    });
    addPanel("bitmap font and character map", [](Node* p, const Size& s) {
        // The text may use only A to F and the space, the characters blockFont describes. The
        // second call below finds the file and the cached page and draws nothing anew.
        Label* bm = Label::createWithBMFont(blockFont(), "ABC DEF");
        bm->setPosition(s.width / 2, s.height - 40);
        p->addChild(bm);
        Label* bmBig = Label::createWithBMFont(blockFont(), "FACE");
        // The font declares size 16, so this asks for one and a half times that.
        bmBig->setBMFontSize(24);
        bmBig->setPosition(s.width / 2, s.height - 70);
        p->addChild(bmBig);
        // Cell size and first character must agree with digitsImage: 10 x 14 pixels, starting at
        // '0'.
        Label* digits = Label::createWithCharMap(digitsImage(), 10, 14, '0');
        digits->setString("0123456789");
        digits->setScale(1.5f);
        digits->setPosition(s.width / 2, 18);
        p->addChild(digits);
    });
    addPanel("progress timers", [](Node* p, const Size& s) {
        float pct[] = {30, 65, 100};
        // These three keep the timer's default type and differ only in percentage.
        for (int i = 0; i < 3; ++i) {
            ProgressTimer* r = ProgressTimer::create(Sprite::createWithTexture(checker()));
            r->setPercentage(pct[i]);
            r->setPosition(24 + i * 40, s.height - 44);
            p->addChild(r);
        }
        ProgressTimer* bar = ProgressTimer::create(Sprite::createWithTexture(checker(), Rect(0, 0, 32, 12)));
        bar->setType(ProgressTimer::Type::BAR);
        // The midpoint is the edge that stays put and the change rate the direction that grows:
        // this bar fills from the left, and the one below, with (0.5, 0) and (0, 1), from the
        // bottom up.
        bar->setMidpoint({0, 0.5f});
        bar->setBarChangeRate({1, 0});
        // Stretches the 32-pixel strip to 128 units.
        bar->setScaleX(4);
        bar->setPercentage(40);
        bar->setPosition(70, 22);
        p->addChild(bar);
        ProgressTimer* up = ProgressTimer::create(Sprite::createWithTexture(checker()));
        up->setType(ProgressTimer::Type::BAR);
        up->setMidpoint({0.5f, 0});
        up->setBarChangeRate({0, 1});
        up->setPercentage(70);
        up->setPosition(s.width - 24, s.height - 44);
        p->addChild(up);
    });
    addPanel("9-slice", [](Node* p, const Size& s) {
        // Called only for its effect on the cache: the sprites below look the texture up by name,
        // so it has to be there first.
        panelImage();
        Size sizes[] = {{36, 30}, {64, 50}, {74, 24}};
        float x = 8;
        for (const Size& z : sizes) {
            // The middle 12 x 12 of the 24 x 24 picture is the part to stretch. That leaves
            // borders of 6, wide enough to hold the three-pixel frame and the clear corners
            // undistorted.
            Scale9Sprite* n = Scale9Sprite::create(Rect(6, 6, 12, 12), "<gallery panel>");
            n->setPreferredSize(z);
            n->setAnchorPoint({0, 0});
            n->setPosition(x, 14);
            p->addChild(n);
            // Moves on by the width just used plus a gap: the pieces start at 8, 50 and 120, and
            // the last ends at 194.
            x += z.width + 6;
        }
        Scale9Sprite* tinted = Scale9Sprite::create("<gallery panel>");
        tinted->setPreferredSize({100, 20});
        tinted->setColor({255, 160, 160});
        tinted->setOpacity(180);
        tinted->setPosition(s.width / 2, s.height - 38);
        p->addChild(tinted);
    });
    addPanel("parallax", [](Node* p, const Size& s) {
        ParallaxNode* para = ParallaxNode::create();
        for (int i = 0; i < 3; ++i) {
            Sprite* layer = Sprite::createWithTexture(checker());
            layer->setScale(1.0f - i * 0.25f);
            layer->setOpacity(static_cast<uint8_t>(255 - i * 70));
            // Farther layers are drawn behind, smaller and fainter, and follow less: the ratios 1,
            // 0.6 and 0.2 turn the node's move of 60 into 60, 36 and 12.
            para->addChild(layer, -i, Vec2(1.0f - i * 0.4f, 0), Vec2(40.0f + i * 10, s.height / 2 - 10));
        }
        p->addChild(para);
        para->setPosition(60, 0);  // near layer moved 60, far ones less
    });
    addPanel("particles", [](Node* p, const Size& s) {
        ParticleSystem* flower = ParticleFlower::createWithTotalParticles(60);
        flower->setPosition(s.width / 3, s.height / 2 - 8);
        flower->setScale(0.5f);
        p->addChild(flower);
        ParticleSystem* rain = ParticleRain::createWithTotalParticles(80);
        // Spreads the starting points sideways by up to 30 around x 149, which keeps them inside
        // the panel.
        rain->setPosVar({30, 0});
        rain->setPosition(s.width * 3 / 4, s.height - 20);
        rain->setPositionType(ParticleSystem::PositionType::GROUPED);
        rain->setSpeed(60);
        p->addChild(rain);
    });
    addPanel("menu and canvas", [](Node* p, const Size& s) {
        Sprite* normal = Sprite::createWithTexture(checker());
        // A second sprite is needed because each state of the item is a node of its own.
        Sprite* selected = Sprite::createWithTexture(checker());
        selected->setColor({150, 150, 150});
        MenuItemSprite* item = MenuItemSprite::create(normal, selected);
        Menu* menu = Menu::create({item});
        menu->setPosition(40, s.height / 2 - 10);
        p->addChild(menu);
        RenderTexture* canvas = RenderTexture::create(40, 30);
        canvas->setPosition(100, 20);
        p->addChild(canvas);
        // An alpha of 140 lets the panel's colour show through.
        auto* fading = LayerColor::create(Color4B(255, 120, 60, 140), 40, 30);
        fading->setPosition(150, 20);
        p->addChild(fading);
    });
    addPanel("buttons, image view, text", [](Node* p, const Size& s) {
        // These widgets take image paths, so the cached pictures are first written out as PNG
        // files.
        const std::string checkerPng = asFile(checker(), "checker.png"), panelPng = asFile(panelImage(), "panel.png");
        ui::Button* plain = ui::Button::create(checkerPng, checkerPng);
        plain->setPosition({28, s.height / 2 - 10});
        p->addChild(plain);
        ui::Button* titled = ui::Button::create(panelPng);
        // Without this button the rest of the panel is still built.
        if (titled) {
            titled->setScale(2.2f, 1.2f);
            titled->setTitleText("OK");
            titled->setTitleFontName(kFont);
            titled->setTitleFontSize(11);
            titled->setTitleColor({20, 40, 90});
            titled->setPosition({92, s.height / 2 - 10});
            p->addChild(titled);
        }
        ui::ImageView* image = ui::ImageView::create(checkerPng);
        image->setPosition({150, s.height / 2 - 10});
        image->setScale(0.75f);
        p->addChild(image);
        ui::Text* text = ui::Text::create("ui::Text 글자", kFont, 13);
        text->setTextColor(Color4B(200, 230, 255, 255));
        text->setPosition({s.width / 2, 16});
        p->addChild(text);
    });
    addPanel("scroll view", [](Node* p, const Size& s) {
        ui::ScrollView* sv = ui::ScrollView::create();
        sv->setDirection(ui::ScrollView::Direction::VERTICAL);
        sv->setContentSize({s.width - 16, s.height - 26});
        // The inner area is 200 high against a view of 104.5, so there are 95.5 units to scroll.
        sv->setInnerContainerSize({s.width - 16, 200});
        sv->setPosition({8, 6});
        sv->setScrollBarEnabled(true);
        sv->setScrollBarWidth(4);
        sv->setScrollBarColor({200, 200, 220});
        for (int i = 0; i < 8; ++i) {
            Label* row = Label::createWithTTF("row " + std::to_string(i + 1), kFont, 13);
            row->setAnchorPoint({0, 0.5f});
            // Rows run down from 190 in steps of 24. The eighth sits at 22, still inside the inner
            // height; more rows need a taller container.
            row->setPosition(6, 190 - i * 24.0f);
            sv->addChild(row);
            auto* bar = LayerColor::create(Color4B(70, 80, 120, 255), 90, 3);
            bar->setPosition(60, 188 - i * 24.0f);
            sv->addChild(bar);
        }
        p->addChild(sv);
    });
    addPanel("slider and loading bar", [](Node* p, const Size& s) {
        const std::string checkerPng = asFile(checker(), "checker.png"), panelPng = asFile(panelImage(), "panel.png");
        ui::Slider* slider = ui::Slider::create();
        slider->loadBarTexture(panelPng);
        slider->loadProgressBarTexture(checkerPng);
        slider->loadSlidBallTextures(checkerPng);
        slider->setScale(1.0f);
        slider->setPercent(60);
        slider->setPosition({s.width / 2, s.height - 45});
        p->addChild(slider);
        ui::LoadingBar* bar = ui::LoadingBar::create(checkerPng, ui::TextureResType::LOCAL, 35);
        // Stretches the 32 x 32 checker to a strip 128 wide and, with the next line, 16 high.
        bar->setScaleX(4);
        bar->setScaleY(0.5f);
        bar->setPosition({s.width / 2, 24});
        p->addChild(bar);
    });
    addPanel("edit box", [](Node* p, const Size& s) {
        const std::string panelPng = asFile(panelImage(), "panel.png");
        // One box stays empty to show its placeholder; the second is given text, in two scripts.
        ui::EditBox* box = ui::EditBox::create({s.width - 30, 30}, panelPng);
        box->setFontSize(13);
        box->setFontColor({30, 30, 40});
        box->setPlaceHolder("type a name");
        box->setPosition({s.width / 2, s.height - 50});
        p->addChild(box);
        ui::EditBox* filled = ui::EditBox::create({s.width - 30, 30}, panelPng);
        filled->setFontSize(13);
        filled->setFontColor({30, 30, 40});
        filled->setText("용사 Thorn");
        filled->setPosition({s.width / 2, 24});
        p->addChild(filled);
    });
    // Registered panels take the cells after the built-in ones, in the order they were added. A
    // panel function must not call registerPanel, because growing the list would invalidate this
    // loop.
    for (const auto& [t, fn] : extraPanels()) addPanel(t, fn);
    return true;
}

}  // namespace eng
