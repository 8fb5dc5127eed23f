/*
 * Shows a short-lived speech bubble with two lines of text. Both public setters follow the same
 * path: build attaches the node and creates the bubble, line adds the texts to it, and runShow
 * pops it up, holds it, fades it and removes it. Nothing is built when the parent is null.
 */
#include "ui/C_INFORMATION.h"

#include <climits>
#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

C_INFORMATION* C_INFORMATION::create() { return eng::createWithInit<C_INFORMATION>(); }

namespace {

// A format with one placeholder leaves `b` unused: material 3 gives "TEXT_GROCERY_01_03".
std::string key(const char* fmt, int a, int b = 0) {
    char buf[96];
    std::snprintf(buf, sizeof buf, fmt, a, b);
    return buf;
}

}  // namespace

void C_INFORMATION::build(const eng::Vec2& at, eng::Node* parent) {
    setPosition(at);
    parent->addChild(this, INT_MAX);
    // Starts at scale 0 so that runShow can grow it from nothing.
    setScale(0);
    setCascadeOpacityEnabled(true);
    m_pBubble = eng::Sprite::createWithSpriteFrameName("03_town_speech.png");
    m_pBubble->setAnchorPoint({0.5f, 0.5f});
    // Needed on the bubble as well as on this node: the labels are the bubble's children, and the
    // fade runs on this node two levels above them.
    m_pBubble->setCascadeOpacityEnabled(true);
    addChild(m_pBubble);
}

// Call after build, since the text is added to the bubble; `at` is measured from the bubble's
// lower left corner.
eng::Label* C_INFORMATION::line(const std::string& text, int sizeEntry, const eng::Vec2& at) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    eng::Label* l = eng::Label::createWithTTF(text, dm->getFontList(), dm->getFontSize()[sizeEntry]);
    l->setAnchorPoint({0.5f, 0.5f});
    l->setHorizontalAlignment(eng::TextHAlignment::CENTER);
    l->setPosition(at);
    m_pBubble->addChild(l);
    return l;
}

void C_INFORMATION::runShow(float scale, float seconds) {
    // `seconds` is only the hold at full size. With 2 s the node lives 0.2 + 2 + 0.5 + 0.1 = 2.8 s
    // before it removes itself.
    runAction(eng::Sequence::create(eng::EaseInOut::create(eng::ScaleTo::create(0.2f, scale), 3),
                                    eng::DelayTime::create(seconds), eng::FadeOut::create(0.5f),
                                    eng::DelayTime::create(0.1f), eng::RemoveSelf::create()));
}

void C_INFORMATION::setGroceryInfo(int material, const eng::Vec2& position, eng::Node* parent, float seconds) {
    if (!parent) return;
    build({position.x, position.y + 30}, parent);
    const eng::Size b = m_pBubble->getContentSize();
    const std::string name = C_DATA_MANAGER::init()->getTextData(key("TEXT_GROCERY_01_%02d", material));
    m_pUpper = line(name, 2, {b.width / 2, b.height / 2 + 5});
    // The lower line is created empty, so both setters leave m_pLower pointing at a label.
    m_pLower = line("", 1, {b.width / 2, b.height / 2 - 4});
    runShow(1.0f, seconds);
}

void C_INFORMATION::setCollectionInfo(int stageType, int collectionType, const eng::Vec2& position, eng::Node* parent,
                                      float seconds) {
    if (!parent) return;
    build({position.x + 30, position.y}, parent);
    const eng::Size b = m_pBubble->getContentSize();
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    m_pUpper = line(dm->getTextData(key("TEXT_COLLECTION_TITLE_STAGE_%02d_%02d", stageType, collectionType)), 1,
                    {b.width / 2, b.height / 2 + 6});
    m_pLower = line(dm->getTextData(key("TEXT_COLLECTION_DESC_STAGE_%02d_%02d", stageType, collectionType)), 0,
                    {b.width / 2, b.height / 2 - 3});
    runShow(1.25f, seconds);
}
