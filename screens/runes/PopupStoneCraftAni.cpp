/*
 * Plays a fixed-length animation, then replaces itself with a result popup without waiting for a
 * touch. onInit lays the veil and calls setCompose, which starts the effects and a timer on this
 * node; the timer ends in setClosePop. The result is chosen only then, so the opener still has
 * time to call setAfterReset once the popup has been created.
 */
#include "screens/runes/PopupStoneCraftAni.h"

#include <climits>

#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/visuals/ParticleSystem.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_OWNER.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::init(); }
void effect(const char* file) { C_SOUND_MGR::getInstance()->playEffect(file, false, 1.0f, nullptr); }
constexpr int kLastRuneRecipe = 25;
}  // namespace

PopupStoneCraftAni* PopupStoneCraftAni::create() { return eng::createWithInit<PopupStoneCraftAni>(); }

bool PopupStoneCraftAni::onInit() {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 200), win.width, win.height), INT_MIN + 1);
    setCompose();
    return true;
}

void PopupStoneCraftAni::setCompose() {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // Battery saving drops only the particles; the sounds, the skeleton and the timer run
    // regardless.
    if (!sdm()->getIsBatterySaving()) {
        if (eng::ParticleSystem* sparks = eng::ParticleSystem::create("images/effects/particle_finish01.plist")) {
            sparks->setScale(0.4f);
            sparks->setDuration(1.0f);
            // No pointer to the sparks is kept, so they remove themselves when done.
            sparks->setAutoRemoveOnFinish(true);
            sparks->setPosition(win.width / 2, win.height / 2 + 50);
            addChild(sparks, INT_MAX);
        }
    }
    effect("sounds/skill_15_firewall.mp3");
    effect("sounds/compose.mp3");
    m_pSkeleton = eng::SkeletonNode::createWithFiles("ui/spine/craft/stone_compound.json",
                                                     "ui/spine/craft/stone_compound.atlas", 1.0f);
    m_pSkeleton->setTimeScale(1.2f);
    m_pSkeleton->setScale(0.4f);
    m_pSkeleton->setPosition(win.width / 2, win.height / 2 - 50);
    m_pSkeleton->setName("stone_compound");
    addChild(m_pSkeleton);
    m_pSkeleton->setAnimation(1, "compound", false);
    // The wait does not depend on the skeleton finishing: at time scale 1.2, 4 seconds cover 4.8
    // seconds of the animation as authored.
    runAction(eng::Sequence::create(eng::DelayTime::create(kSeconds), eng::CallFunc::create([this] { setClosePop(); })));
}

int PopupStoneCraftAni::resultPopup() const {
    // After a reset the stored recipe is whatever the crafting screens chose last, and the
    // equipment result would want a selected item: the reset rune's result is the one to show.
    if (m_bAfterReset) return C_POPUP_MGR::POPUP_CRAFT_STONE_RESULT;
    return sdm()->getCraftStoneNum() <= kLastRuneRecipe ? C_POPUP_MGR::POPUP_CRAFT_STONE_RESULT
                                                        : C_POPUP_MGR::POPUP_CRAFT_ITEM_RESULT;
}

void PopupStoneCraftAni::setClosePop() {
    // Closing frees this popup: what comes after is read first.
    const int result = resultPopup();
    const char* sound = endSound();
    if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance()) pm->deletePopup(this);
    // No member may be used from here on, hence the saved locals and a static call that opens the
    // result on the main scene layer.
    C_POPUP_OWNER::openChild(result, sdm()->getMainSceneLayer());
    effect(sound);
}

void PopupStoneCraftAni::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type == eng::ui::TouchEventType::ENDED) reportTagOf(sender);
}
