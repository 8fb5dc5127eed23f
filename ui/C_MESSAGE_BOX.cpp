#include "ui/C_MESSAGE_BOX.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

bool C_MESSAGE_BOX::build(eng::Sprite* board, eng::Sprite* image) {
    setBackgroundBorard(board);
    setBackgroundImage(image);
    setTextInit();
    return true;
}

bool C_MESSAGE_BOX::onInit() {
    m_pBackgroundImage = nullptr;
    m_nNextZOrder = 1;
    return true;
}

eng::Vec2 C_MESSAGE_BOX::boxCentre() const {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    return {win.width / 2, win.height / 2};
}

eng::ui::Text* C_MESSAGE_BOX::makeText(eng::Node* host, float size, const eng::Color4B& colour, const eng::Vec2& at) {
    eng::ui::Text* t = eng::ui::Text::create();
    t->setFontName(C_DATA_MANAGER::init()->getFontList());
    t->setFontSize(size);
    t->setTextColor(colour);
    t->enableOutline(eng::Color4B::BLACK, 1);
    t->setString("");
    t->setPosition(at);
    host->addChild(t, m_nNextZOrder + 100);
    return t;
}

void C_MESSAGE_BOX::setBackgroundBorard(eng::Sprite* board) {
    if (!board) return;
    board->setPosition(boxCentre());
    addChild(board, -10);
}

void C_MESSAGE_BOX::setBackgroundImage(eng::Sprite* image) {
    if (m_pBackgroundImage) return;
    m_pBackgroundImage = image;
    if (!image) return;
    image->setPosition(boxCentre());
    addChild(image, -1);
}

void C_MESSAGE_BOX::setBackgroundImagePosition(const eng::Vec2& p) {
    if (m_pBackgroundImage) m_pBackgroundImage->setPosition(p);
}

void C_MESSAGE_BOX::setTitleString(const std::string& s) {
    if (m_pTitle) m_pTitle->setString(s);
}

float C_MESSAGE_BOX::wrapWidth() const {
    // A message wraps inside its panel with a margin each side; without a panel, inside most of
    // the window, so a long line never runs off the screen.
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    float width = win.width * 0.8f;
    if (m_pBackgroundImage) {
        const float panel = m_pBackgroundImage->getContentSize().width * m_pBackgroundImage->getScaleX();
        if (panel > 60) width = std::min(width, panel - 32);
    }
    return width;
}

void C_MESSAGE_BOX::setMessageString(const std::string& s) {
    if (!m_pMessage) return;
    m_pMessage->setTextAreaSize({wrapWidth(), 0});
    m_pMessage->setString(s);
    m_pMessage->setTextHorizontalAlignment(1);
}

void C_MESSAGE_BOX::setMessageString1(const std::string& s) {
    if (!m_pMessage1) return;
    m_pMessage1->setTextAreaSize({wrapWidth(), 0});
    m_pMessage1->setString(s);
    m_pMessage1->setTextHorizontalAlignment(1);
}

#define MESSAGE_BOX_TEXT_SETTERS(Suffix, member)                                                    \
    void C_MESSAGE_BOX::setFontSize_##Suffix(int size) {                                               \
        if (member) member->setFontSize(static_cast<float>(size));                                  \
    }                                                                                                \
    void C_MESSAGE_BOX::setColor_##Suffix(const eng::Color3B& c) {                                     \
        if (member) member->setTextColor(eng::Color4B(c.r, c.g, c.b, 255));                          \
    }                                                                                                \
    void C_MESSAGE_BOX::setPosition_##Suffix(const eng::Vec2& p) {                                     \
        if (member) member->setPosition(p);                                                          \
    }                                                                                                \
    void C_MESSAGE_BOX::setFontName_##Suffix(const std::string& font) {                                \
        if (member) member->setFontName(font);                                                       \
    }

MESSAGE_BOX_TEXT_SETTERS(Title, m_pTitle)
MESSAGE_BOX_TEXT_SETTERS(Msg, m_pMessage)
MESSAGE_BOX_TEXT_SETTERS(Msg1, m_pMessage1)
#undef MESSAGE_BOX_TEXT_SETTERS

eng::ui::Button* C_MESSAGE_BOX::addButton(const char* normal, const char* selected, const char* disabled,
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

void C_MESSAGE_BOX::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type != eng::ui::TouchEventType::ENDED) return;
    if (auto* node = dynamic_cast<eng::Node*>(sender)) setTagNum(node->getTag());
    onCallBackFunc();
}
