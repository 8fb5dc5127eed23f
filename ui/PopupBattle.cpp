#include "ui/PopupBattle.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

PopupBattle* PopupBattle::create(eng::Sprite* board, eng::Sprite* image) {
    auto* p = new PopupBattle();
    if (!p->init()) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    p->setBackgroundBorard(board);
    p->setBackgroundImage(image);
    p->setTextInit();
    return p;
}

bool PopupBattle::onInit() {
    m_pBackgroundImage = nullptr;
    m_nNextZOrder = 1;
    return true;
}

namespace {

eng::Vec2 boxCentre() {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    return {win.width / 2, win.height / 2 + 24};
}

eng::ui::Text* makeText(float size, const eng::Color4B& colour) {
    eng::ui::Text* t = eng::ui::Text::create();
    t->setFontName(C_DATA_MANAGER::init()->getFontList());
    t->setFontSize(size);
    t->setTextColor(colour);
    t->enableOutline(eng::Color4B::BLACK, 1);
    t->setString("");
    return t;
}

}  // namespace

void PopupBattle::setBackgroundBorard(eng::Sprite* board) {
    if (!board) return;
    board->setPosition(boxCentre());
    addChild(board, -10);
}

void PopupBattle::setBackgroundImage(eng::Sprite* image) {
    if (m_pBackgroundImage) return;
    m_pBackgroundImage = image;
    if (!image) return;
    image->setPosition(boxCentre());
    addChild(image, -1);
}

void PopupBattle::setBackgroundImagePosition(const eng::Vec2& p) {
    if (m_pBackgroundImage) m_pBackgroundImage->setPosition(p);
}

void PopupBattle::setTextInit() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // Without a picture the texts stand on the popup itself, around the box's centre.
    eng::Node* host = m_pBackgroundImage ? static_cast<eng::Node*>(m_pBackgroundImage) : this;
    const eng::Size box = m_pBackgroundImage ? m_pBackgroundImage->getContentSize() : eng::Size(0, 0);
    const eng::Vec2 origin = m_pBackgroundImage ? eng::Vec2(0, 0) : boxCentre();

    m_pTitle = makeText(20, eng::Color4B(0, 0, 0, 255));
    m_pTitle->setScaleX(dm->getFontScaleX()[3]);
    m_pTitle->setPosition(origin + eng::Vec2(box.width / 2, box.height - 30));
    m_pMessage = makeText(15, eng::Color4B::WHITE);
    m_pMessage->setPosition(origin + eng::Vec2(box.width / 2, box.height / 2 + 8));
    m_pMessage1 = makeText(15, eng::Color4B::WHITE);
    m_pMessage1->setPosition(origin + eng::Vec2(box.width / 2, 5));
    for (eng::ui::Text* t : {m_pTitle, m_pMessage, m_pMessage1}) host->addChild(t, m_nNextZOrder + 100);
}

void PopupBattle::setTitleString(const std::string& s) {
    if (m_pTitle) m_pTitle->setString(s);
}

void PopupBattle::setMessageString(const std::string& s) {
    if (!m_pMessage) return;
    m_pMessage->setString(s);
    m_pMessage->setTextHorizontalAlignment(1);
}

void PopupBattle::setMessageString1(const std::string& s) {
    if (!m_pMessage1) return;
    m_pMessage1->setString(s);
    m_pMessage1->setTextHorizontalAlignment(1);
}

#define POPUP_BATTLE_TEXT_SETTERS(Suffix, member)                                                    \
    void PopupBattle::setFontSize_##Suffix(int size) {                                               \
        if (member) member->setFontSize(static_cast<float>(size));                                  \
    }                                                                                                \
    void PopupBattle::setColor_##Suffix(const eng::Color3B& c) {                                     \
        if (member) member->setTextColor(eng::Color4B(c.r, c.g, c.b, 255));                          \
    }                                                                                                \
    void PopupBattle::setPosition_##Suffix(const eng::Vec2& p) {                                     \
        if (member) member->setPosition(p);                                                          \
    }                                                                                                \
    void PopupBattle::setFontName_##Suffix(const std::string& font) {                                \
        if (member) member->setFontName(font);                                                       \
    }

POPUP_BATTLE_TEXT_SETTERS(Title, m_pTitle)
POPUP_BATTLE_TEXT_SETTERS(Msg, m_pMessage)
POPUP_BATTLE_TEXT_SETTERS(Msg1, m_pMessage1)
#undef POPUP_BATTLE_TEXT_SETTERS

eng::ui::Button* PopupBattle::addButton(const char* normal, const char* selected, const char* disabled,
                                        eng::ui::TextureResType type, const eng::Vec2& offset,
                                        const std::string& text, int tag) {
    eng::ui::Button* b = eng::ui::Button::create(normal ? normal : "", selected ? selected : "",
                                                 disabled ? disabled : "", type);
    if (!b) {
        eng::log("message box button \"%s\" has no image", normal ? normal : "");
        return nullptr;
    }
    b->setTouchEnabled(true);
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    b->setTitleFontName(dm->getFontList());
    b->setTitleFontSize(dm->getFontSize()[3]);
    b->setTitleText(text);
    if (eng::Label* title = b->getTitleLabel()) {
        title->setScaleX(dm->getFontScaleX()[3]);
        title->enableOutline(eng::Color4B::BLACK, 1);
    }
    b->setPosition(m_pBackgroundImage ? m_pBackgroundImage->getPosition() + offset : offset);
    b->setTag(tag);
    b->addTouchEventListener([this](eng::Ref* sender, eng::ui::TouchEventType t) { onBtnClickCallbackFnc(sender, t); });
    addChild(b, m_nNextZOrder);
    ++m_nNextZOrder;
    return b;
}

void PopupBattle::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type != eng::ui::TouchEventType::ENDED) return;
    if (auto* node = dynamic_cast<eng::Node*>(sender)) setTagNum(node->getTag());
    onCallBackFunc();
}
