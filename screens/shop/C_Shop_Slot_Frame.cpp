/*
 * Provides the parts that shop cells are assembled from, and two short effects. makeRoot comes
 * first: it sets the root image and remembers its frame name, and the other builders take their
 * positions from the root's size and attach to it. The layers on the root are fixed, with the
 * cover button at 4 and labels at 5, so texts stay above the button. Both effects remove their own
 * nodes when they finish.
 */
#include "screens/shop/C_Shop_Slot_Frame.h"

#include "core/C_TEXT_FORMAT.h"
#include "engine/actions/Actions.h"
#include "engine/ui/ImageView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_FONT_SLOT.h"

bool C_Shop_Slot_Frame::init() { return eng::ui::Layout::init(); }

C_Shop_Slot_Frame::~C_Shop_Slot_Frame() = default;

std::string C_Shop_Slot_Frame::tx(const std::string& key) { return C_DATA_MANAGER::init()->getTextData(key); }

eng::ui::ImageView* C_Shop_Slot_Frame::makeRoot(const std::string& frame) {
    // makeCoverButton reuses this name to get a button of the same size.
    m_strRootFrame = frame;
    m_pRoot = eng::ui::ImageView::create(frame, eng::ui::TextureResType::PLIST);
    m_pRoot->setName("shop_cell_root");
    addChild(m_pRoot);
    return m_pRoot;
}

// Before makeRoot this gives an empty size, not an error.
eng::Size C_Shop_Slot_Frame::rootSize() const { return m_pRoot ? m_pRoot->getContentSize() : eng::Size(); }

C_Button* C_Shop_Slot_Frame::makeIcon(const std::string& frame, float scale, const eng::Vec2& offset) {
    const eng::Size s = rootSize();
    m_pIcon = C_Button::create(frame, "", "", eng::ui::TextureResType::PLIST);
    // m_pIcon stays null when the button cannot be made, which is why setLevelupEffect tests it.
    if (!m_pIcon) return nullptr;
    m_pIcon->setScale(scale);
    m_pIcon->setPosition(s.width / 2 + offset.x, s.height / 2 + offset.y);
    m_pIcon->addTouchEventListener([](eng::Ref*, eng::ui::TouchEventType) {});
    m_pIcon->setTouchEnabled(false);
    m_pRoot->addChild(m_pIcon);
    return m_pIcon;
}

void C_Shop_Slot_Frame::makeFramedIcon(const std::string& icon, float scale) {
    const eng::Size s = rootSize();
    eng::Sprite* frame = eng::Sprite::createWithSpriteFrameName("06_inventory_inventory_suqare_02.png");
    frame->setPosition(s.width / 2, s.height / 2);
    // The frame goes on before the picture so that the picture is drawn over it.
    m_pRoot->addChild(frame);
    makeIcon(icon, scale);
}

// Static, so rows that are not shop cells, such as C_Shop_Pass_Row, can use the same label style.
// The parent must exist, and `at` is in the parent's coordinates.
eng::Label* C_Shop_Slot_Frame::text(eng::Node* parent, const std::string& s, int slot, const eng::Vec2& at,
                                    const eng::Color4B& colour, bool outline) {
    eng::Label* l = outline ? C_FONT_SLOT::outlined(s, slot) : C_FONT_SLOT::label(s, slot);
    l->setTextColor(colour);
    l->setHorizontalAlignment(eng::TextHAlignment::CENTER);
    l->setPosition(at);
    parent->addChild(l, 5);
    return l;
}

// The listener is left to the caller, who must also expect null.
C_Button* C_Shop_Slot_Frame::makeCoverButton() {
    C_Button* b = C_Button::create(m_strRootFrame, "", "", eng::ui::TextureResType::PLIST);
    if (!b) return nullptr;
    const eng::Size s = rootSize();
    // Opacity hides the button without turning off its touch, as setVisible(false) would.
    b->setOpacity(0);
    b->setPosition(s.width / 2, s.height / 2);
    b->setName("shop_cell_buy");
    m_pRoot->addChild(b, 4);
    return b;
}

void C_Shop_Slot_Frame::setLevelupEffect() {
    if (!m_pIcon) return;
    const eng::Size s = m_pIcon->getContentSize();
    eng::Label* l = C_FONT_SLOT::outlined("LEVEL UP!", 1);
    l->setPosition(s.width / 2, s.height / 2 - 2);
    m_pIcon->addChild(l, 10);
    // Rises 5 units in half a second, slowly at first and then fast, fades for 0.2 s, reports the
    // end and removes itself. The callback holds a bare this, so the label must stay under this
    // cell.
    l->runAction(eng::Sequence::create(
        eng::EaseIn::create(eng::MoveTo::create(0.5f, {s.width / 2, s.height / 2 + 3}), 5.0f),
        eng::FadeOut::create(0.2f), eng::CallFunc::create([this] { setGoldEffectFinish(); }), eng::RemoveSelf::create()));
}

void C_Shop_Slot_Frame::setGoldEffect() {
    if (!m_pRoot) return;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const float w = rootSize().width;
    eng::Sprite* gold = eng::Sprite::createWithSpriteFrameName("03_Lobby_gold.png");
    gold->setScale(0.75f);
    gold->setPosition(w / 2 - 52, 8);
    m_pRoot->addChild(gold, 10);
    // The cell number selects whose gold sum is shown, so m_nSlotNum must be set before the effect
    // runs.
    eng::Label* l = C_FONT_SLOT::outlined(
        C_TEXT_FORMAT::format("+ %s", {dm->setBigNum1(dm->getKingdomGetGoldSum(m_nSlotNum))}), 2);
    // Anchored at its left edge, the text starts 5 units right of the icon however long the sum
    // is. As a child of the icon it moves and scales with it.
    l->setAnchorPoint({0, 0.5f});
    l->setPosition(gold->getContentSize().width + 5, gold->getContentSize().height / 2);
    gold->addChild(l);
    // The icon drifts 4 units right and 10 up in half a second, rests 0.1 s and fades for 0.1 s.
    // RemoveSelf stays last because it takes away the node that runs the sequence.
    gold->runAction(eng::Sequence::create(eng::EaseIn::create(eng::MoveTo::create(0.5f, {w / 2 - 48, 18}), 5.0f),
                                          eng::DelayTime::create(0.1f), eng::FadeOut::create(0.1f),
                                          eng::CallFunc::create([this] { setGoldEffectFinish(); }),
                                          eng::RemoveSelf::create()));
}
