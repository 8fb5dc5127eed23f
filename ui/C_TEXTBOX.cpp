/*
 * Shows a line on an adopted background and hides the whole node again through a timed action.
 * setTextboxBg comes first, since it creates the label that setTextbox fills. One tag value marks
 * both the running action and the node itself, which is how a later setTextbox knows that there
 * may be an old timer to stop.
 */
#include "ui/C_TEXTBOX.h"

#include "engine/actions/Actions.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

namespace {
constexpr int kShowTag = 100;
}

C_TEXTBOX* C_TEXTBOX::create() { return eng::createWithInit<C_TEXTBOX>(); }

void C_TEXTBOX::setTextboxBg(eng::Sprite* background) {
    if (!background) return;
    m_pBackground = background;
    addChild(background);
    setVisible(false);
    m_pLabel = eng::Label::createWithTTF("", C_DATA_MANAGER::init()->getFontList(), 7);
    m_pLabel->setAnchorPoint({0.5f, 0.5f});
    m_pLabel->setHorizontalAlignment(eng::TextHAlignment::CENTER);
    m_pLabel->setTextColor(eng::Color4B(166, 161, 139, 255));
    m_pLabel->enableOutline(eng::Color4B::BLACK, 1);
    const eng::Size b = background->getContentSize();
    // The text sits 12 below the middle: on a background 60 high, y is 18.
    m_pLabel->setPosition(b.width / 2, b.height / 2 - 12);
    background->addChild(m_pLabel);
}

void C_TEXTBOX::setTextbox(const char* text, int size, float seconds) {
    // Without this stop, a 2 s text shown 1.5 s after another 2 s text would be hidden by the old
    // timer after only 0.5 s. The node keeps the tag after a show ends, so code that retags the
    // box would disable this check.
    if (getTag() == kShowTag) stopActionByTag(kShowTag);
    if (m_pLabel) {
        m_pLabel->setSystemFontSize(static_cast<float>(size));
        m_pLabel->setString(text ? text : "");
    }
    setScale(1);
    setVisible(true);
    // The text stays `seconds` from the moment it is shown; the pop-in runs within that time.
    eng::Action* show = eng::Spawn::create(
        eng::EaseIn::create(eng::ScaleTo::create(0.1f, 1), 3),
        eng::Sequence::create(eng::DelayTime::create(seconds), eng::CallFunc::create([this] { setTextboxOff(this); })));
    show->setTag(kShowTag);
    runAction(show);
    setTag(kShowTag);
}

void C_TEXTBOX::setTextboxOff(eng::Node* node) {
    if (node) node->setVisible(false);
}
