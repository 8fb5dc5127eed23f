/*
 * Supplies the shared layout of a guild list row: icon with a caption bar, name, up to three text
 * lines and an optional button. The caller describes the content in a Look and passes the handler
 * to buildRow, which creates the background first because the other parts are its children. Two
 * helpers turn a costume into its frame name and a number into grouped digits.
 */
#include "screens/guild/C_GUILD_CELL.h"

#include "core/C_STATIC_CLASS.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "ui/C_Button.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

std::string C_GUILD_CELL::costumeFrame(int type, int num) {
    // Paid frames count from 1 with two digits, the others use the number as it is with three: num
    // 4 gives pay_transform_05.png for a nonzero type and transform_004.png for type 0.
    return type != 0 ? eng::stringFormat("pay_transform_%02d.png", num + 1) : eng::stringFormat("transform_%03d.png", num);
}

std::string C_GUILD_CELL::grouped(long long v) {
    // The separator goes in after every three digits, so 1234567 becomes "1,234,567".
    std::string s = std::to_string(v);
    return C_STATIC_CLASS::getInstance()->insert_separator(&s, ',', 3);
}

// Meant to run once per cell, as a second call would add another background on top of the first.
void C_GUILD_CELL::buildRow(int index, const Look& look, std::function<void()> pressed) {
    m_nIndex = index;
    // The row's place as its tag, so the command channel can reach one row of many (#index).
    setTag(index);
    m_pSlot = eng::ui::ImageView::create("popup_back_b.png", eng::ui::TextureResType::PLIST);
    m_pSlot->setName("row_background");
    addChild(m_pSlot);
    const eng::Size s = m_pSlot->getContentSize();
    const float W = s.width, H = s.height;
    m_pIcon = addSprite(m_pSlot, look.icon, {24, H / 2});
    if (m_pIcon) {
        m_pIcon->setName("row_icon");
        m_pIcon->setScale(look.iconScale);
    }
    if (eng::Sprite* bar = addSprite(m_pSlot, "popup_name_bar.png", {24, H / 2 - 18})) {
        const eng::Size b = bar->getContentSize();
        m_pBarCaption = addLabel(bar, look.barCaption, look.barSlot, {b.width / 2, b.height / 2 - 1});
        m_pBarCaption->setName("row_bar_caption");
    }
    m_pName = addLabel(m_pSlot, look.name, look.nameSlot, {W / 2 - 58, H / 2 + 11}, eng::Color3B::WHITE, false);
    m_pName->setName("row_name");
    // Anchored at the left edge, so names of different lengths start at the same x.
    m_pName->setAnchorPoint({0, 0.5f});
    // Lines stand 9 apart, and the caller chooses the font slot of the first one alone.
    const struct { float dy; int slot; eng::Color3B colour; } lines[3] = {
        {4, look.firstLineSlot, {166, 161, 139}}, {-5, 3, {100, 255, 100}}, {-14, 2, {225, 198, 73}}};
    for (int i = 0; i < 3; ++i) {
        // An empty line leaves its pointer null and its place blank; the lines below do not move
        // up.
        if (look.lines[i].empty()) continue;
        m_pLines[i] = addLabel(m_pSlot, look.lines[i], lines[i].slot, {W / 2 - 58, H / 2 + lines[i].dy}, lines[i].colour,
                               false);
        m_pLines[i]->setName(eng::stringFormat("row_line_%d", i + 1));
        m_pLines[i]->setAnchorPoint({0, 1});
    }
    // A null key means a row without a button, and the handler is then dropped unused.
    if (look.buttonKey)
        m_pMainButton = addRowButton("popup_btn_basic.png", {W / 2 + 81, H / 2}, look.buttonKey, 4, 1, std::move(pressed),
                                     "row_button");
}

C_Button* C_GUILD_CELL::addRowButton(const char* frame, const eng::Vec2& pos, const char* captionKey, int captionSlot,
                                     float scale, std::function<void()> pressed, const char* name) {
    // The button hangs on the row background, so buildRow must have created that before this is
    // called.
    C_Button* b = addButton(m_pSlot, frame, pos, std::move(pressed));
    if (!b) return nullptr;
    b->setName(name);
    b->setScale(scale);
    addCaption(b, text(captionKey), captionSlot);
    return b;
}
