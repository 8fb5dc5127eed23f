// The endless stage's first two runs teach its controls: looping markers over the potion and
// skill buttons (step 6), then over the speed, auto and pause buttons (step 28), each with the
// guide's box a second after the run is on screen. A marker goes once its control is used.
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/visuals/Sprite.h"
#include "scenes/battle/BATTLE_SCENE.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/Custom_Pop.h"

using namespace eng;

namespace {
constexpr int kPotionStep = 6;
constexpr int kTopStep = 28;

Node* marker(Node* layer, const Vec2& at, const std::string& name) {
    SkeletonNode* m = SkeletonNode::createWithFiles("ui/spine/mark/btn_mark_01.json", "ui/spine/mark/btn_mark_01.atlas", 1.0f);
    if (!m) return nullptr;
    m->setName(name);
    m->setTimeScale(1.0f);
    m->setScale(0.15f);
    m->setAnimation(1, "btn_mark", true);
    m->setPosition(at);
    layer->addChild(m);
    return m;
}
}  // namespace

bool BATTLE_SCENE::beginTutorial() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    if (!dm->getIsTutorialPop(kPotionStep)) {
        setBtnEffect(0);
        m_nPendingTutorial = kPotionStep;
        return true;
    }
    if (dm->getIsTutorialPop(kTopStep)) return false;
    setBtnEffect(1);
    m_nPendingTutorial = kTopStep;
    return true;
}

// A restart comes in through a 4-s fade: a box timed from the start would already stand over the
// controls when the run first shows, before the player could try the one its markers point at.
// The second counts from the moment the run is on screen and takes touches.
void BATTLE_SCENE::onEnterTransitionDidFinish() {
    C_AUTO_BATTLE_SCENE::onEnterTransitionDidFinish();
    const int step = m_nPendingTutorial;
    m_nPendingTutorial = 0;
    if (step == kPotionStep) scheduleOnce(&BATTLE_SCENE::setTutorial, 1.0f);
    if (step == kTopStep) scheduleOnce(&BATTLE_SCENE::setTutorial1, 1.0f);
}

void BATTLE_SCENE::setBtnEffect(int kind) {
    const Size ui = m_pUiLayer->getContentSize();
    const Director* d = Director::getInstance();
    const Vec2 origin = d->getVisibleOrigin();
    if (kind == 0) {
        for (size_t k = 0; k < m_pPotionMarker.size(); ++k) {
            Sprite* base = m_potions.base(static_cast<int>(k));
            const float h = base ? base->getContentSize().height : 0;
            m_pPotionMarker[k] = marker(m_pUiLayer, Vec2(ui.width / 2 - 112 + 45 * static_cast<float>(k), origin.y + h / 2),
                                        stringFormat("potion_marker_%zu", k));
        }
        const float w = m_pSkillBack[0] ? m_pSkillBack[0]->getContentSize().width : 0;
        for (size_t s = 0; s < m_pSkillMarker.size(); ++s)
            m_pSkillMarker[s] = marker(m_pUiLayer, Vec2(ui.width / 2 + w / 2 + 15 + 35 * static_cast<float>(s), origin.y + 180),
                                       stringFormat("skill_marker_%zu", s));
    } else if (kind == 1) {
        m_pSpeedMarker = marker(m_pUiLayer, Vec2(ui.width - 23, ui.height - 66), "speed_marker");
        m_pAutoMarker = marker(m_pUiLayer, Vec2(origin.x + d->getVisibleSize().width / 2, origin.y + 148), "auto_marker");
        m_pPauseMarker = marker(m_pUiLayer, Vec2(ui.width - 23, ui.height - 24), "pause_marker");
    }
}

void BATTLE_SCENE::setTutorial(float) { openTutorial(kPotionStep); }
void BATTLE_SCENE::setTutorial1(float) { openTutorial(kTopStep); }

void BATTLE_SCENE::openTutorial(int step) {
    C_DATA_MANAGER::init()->setTutorialPopNow(step);
    Custom_Pop* box = C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_TUTORIAL);
    if (!box) return;
    box->showPopup(this);
    box->setCallBackFunc2([this](Ref* sender, int) { popCallback_Ok(sender); });
    m_pTutorialPopup = box;
}

Custom_Pop* BATTLE_SCENE::getTutorialPopup() const { return m_pTutorialPopup.get(); }

void BATTLE_SCENE::hideMarker(Node* m) {
    if (m) m->setVisible(false);
}

void BATTLE_SCENE::controlUsed(Control which, int k) {
    switch (which) {
        case Control::Potion: return hideMarker(getPotionMarker(k));
        case Control::Skill: return hideMarker(getSkillMarker(k));
        case Control::Auto: return hideMarker(m_pAutoMarker);
    }
}
