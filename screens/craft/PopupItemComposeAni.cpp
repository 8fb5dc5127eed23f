/*
 * Runs without input from start to end: onInit lays the dark layer and the plate, then setCompose
 * starts the effects and arms a timer whose callback, setClosePop, gives the popup back to the
 * popup manager. The particles and the skeleton are each optional, and the timer is armed even
 * when neither could be created. The battery setting is read once, as the effects start.
 */
#include "screens/craft/PopupItemComposeAni.h"

#include <climits>

#include "core/C_SOUND_MGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/visuals/Label.h"
#include "engine/core/Scene.h"
#include "engine/visuals/ParticleSystem.h"
#include "engine/visuals/Sprite.h"
#include "screens/equipment/C_ITEM_PANEL.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_POPUP_MGR.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::init(); }
void effect(const char* file) { C_SOUND_MGR::getInstance()->playEffect(file, false, 1.0f, nullptr); }
}  // namespace

PopupItemComposeAni* PopupItemComposeAni::create() { return eng::createWithInit<PopupItemComposeAni>(); }

bool PopupItemComposeAni::onInit() {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // The lowest possible z keeps the darkening under everything else added to this popup,
    // whatever the order of adding.
    addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 200), win.width, win.height), INT_MIN);
    setName("pop_upgrade_ani");
    m_pBackground = eng::Sprite::createWithSpriteFrameName("popup_bg.png");
    m_pBackground->setPosition(win.width / 2, win.height / 2 + 24);
    m_pBackground->setVisible(false);
    addChild(m_pBackground);
    const eng::Size b = m_pBackground->getContentSize();
    eng::Label* title = C_ITEM_PANEL::label(sdm()->getTextData("TEXT_POP_UPGRADE_ANI_2"), 3, eng::Color3B(166, 161, 139));
    title->setPosition(b.width / 2, b.height - 22);
    m_pBackground->addChild(title);
    setCompose();
    return true;
}

void PopupItemComposeAni::setCompose() {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    if (!sdm()->getIsBatterySaving()) {
        m_pParticles = eng::ParticleSystem::create("images/effects/particle_finish01.plist");
        if (m_pParticles) {
            m_pParticles->setScale(0.4f);
            m_pParticles->setDuration(1.0f);
            // Emission stops after one second and the node then removes itself from the popup,
            // within the 1.5 seconds before the close or along with it.
            m_pParticles->setAutoRemoveOnFinish(true);
            m_pParticles->setPosition(win.width / 2, win.height / 2 + 50);
            addChild(m_pParticles, INT_MAX);
        }
    }
    effect("sounds/upgrade_01.mp3");
    effect("sounds/compose.mp3");
    m_pSkeleton = eng::SkeletonNode::createWithFiles("ui/spine/compose/compound.json", "ui/spine/compose/compound.atlas", 1);
    if (m_pSkeleton) {
        m_pSkeleton->setTimeScale(1);
        m_pSkeleton->setScale(0.4f);
        m_pSkeleton->setPosition(win.width / 2, win.height / 2);
        m_pSkeleton->setName("compose_skeleton");
        // Played once, not looped; the close hangs on the timer below and not on the end of this
        // animation.
        m_pSkeleton->setAnimation(1, "compound", false);
        addChild(m_pSkeleton);
    }
    scheduleOnce([this](float) { setClosePop(); }, kLife, "compose_ani_close");
}

// Removal goes through the manager that keeps the popups; without a manager the call does nothing.
void PopupItemComposeAni::setClosePop() {
    if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance()) pm->deletePopup(this);
}

void PopupItemComposeAni::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type == eng::ui::TouchEventType::ENDED) reportTagOf(sender);
}
