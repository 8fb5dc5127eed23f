/*
 * Adds sound, badge, grey look and click animation on top of the engine button. A finished press
 * enters through releaseUpEvent, which lets the engine button notify its listeners first, then
 * plays the sound and asks showClickEffect for the animation. The badge is created on demand by
 * setIsNotify, and the other badge methods test the same pointer to learn whether it exists.
 */
#include "ui/C_Button.h"

#include <climits>

#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Program.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

C_Button* C_Button::create() { return eng::createWithInit<C_Button>(); }

C_Button* C_Button::create(const std::string& normal, const std::string& selected, const std::string& disabled,
                           eng::ui::TextureResType type) {
    return eng::createWithInit<C_Button>(normal, selected, disabled, type);
}

bool C_Button::init() {
    eng::ui::Button::init();
    return true;
}

bool C_Button::init(const std::string& normal, const std::string& selected, const std::string& disabled,
                    eng::ui::TextureResType type) {
    // Only this form of init sets a sound name; a button made without images keeps an empty one,
    // which releaseUpEvent treats as silent.
    m_strSoundName = kClickSound;
    return eng::ui::Button::init(normal, selected, disabled, type);
}

void C_Button::setIsNotify(bool show) {
    if (!m_pNotify) {
        m_pNotify = eng::Sprite::createWithSpriteFrameName("06_notification.png");
        m_pNotify->setAnchorPoint({0.5f, 0.5f});
        // The place is worked out from the content size at this first call; later calls only
        // switch visibility.
        m_pNotify->setPosition(getContentSize().width - 1, getContentSize().height - 1);
        addChild(m_pNotify, INT_MAX);
    }
    m_pNotify->setVisible(show);
}

void C_Button::setNotifyScale(float scale) {
    if (m_pNotify) m_pNotify->setScale(scale);
}

void C_Button::setNotifyPosition(const eng::Vec2& offset) {
    // The offset counts from the top-right corner, so (-1, -1) gives the place the badge starts
    // at.
    if (m_pNotify) m_pNotify->setPosition(getContentSize().width + offset.x, getContentSize().height + offset.y);
}

bool C_Button::getIsNotify() const { return m_pNotify && m_pNotify->isVisible(); }

void C_Button::setGray(bool gray) {
    eng::Sprite* image = getRendererNormal();
    // Only the normal image is recoloured, and a button without one is left as it is.
    if (!image) return;
    // A fresh program each time, as the fragment file would be read each time.
    eng::Program* program = gray ? eng::Program::createWithFilenames("ShaderPositionTextureColor_noMVP", "gray.fsh")
                                 : eng::ProgramCache::getInstance()->getProgram("ShaderPositionTextureColor_noMVP");
    if (!program) return;
    image->setProgramState(eng::ProgramState::create(program));
}

void C_Button::releaseUpEvent() {
    retain();  // the screen's reaction may close what holds this button
    eng::ui::Button::releaseUpEvent();
    // Both settings are read after the listeners ran, so a listener that changes the sound or
    // turns it off affects this very click.
    if (m_bSound && !m_strSoundName.empty()) C_SOUND_MGR::getInstance()->playEffect(m_strSoundName, false, 1.0f, nullptr);
    showClickEffect();
    release();
}

void C_Button::showClickEffect() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (!dm) return;
    eng::Node* layer = dm->getMainSceneLayer();
    // Position 0 is the hub; elsewhere the click gets no animation.
    if (!layer || dm->getNowPosition() != 0) return;
    eng::SkeletonNode* effect = eng::SkeletonNode::createWithFiles("effect/click/click.json", "effect/click/click.atlas", 1.0f);
    if (!effect) return;
    effect->setTimeScale(1.0f);
    effect->setScale(0.2f);
    effect->setAnimation(0, "click", false);
    effect->setPosition(getTouchEndPosition());
    // The animation hangs on the main layer, not on the button, so it can play on when the press
    // closes the button's screen. It removes itself after one second.
    layer->addChild(effect, INT_MAX);
    effect->runAction(eng::Sequence::create(eng::DelayTime::create(1.0f), eng::RemoveSelf::create()));
}
