/*
 * Creates story quest cells and holds their claim effect: ten icons burst from the middle of
 * m_pLayer, fly to one landing point and call addReward there, while a timer on the cell itself
 * calls setAllReward.
 */
#include "screens/quests/C_Quest_Story_Slot.h"

#include <climits>

#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

C_Quest_Story_Slot* C_Quest_Story_Slot::create() { return eng::createWithInit<C_Quest_Story_Slot>(); }

// The amount goes whole to addReward from each of the ten icons. The callbacks keep a raw this, so
// the cell must outlive the icons, which belong to m_pLayer.
void C_Quest_Story_Slot::getRewardEffect(double amount) {
    std::string frame;
    // Shifts the landing point sideways per reward kind: kind 4 lands at 170 - 114 = 56 right of
    // the middle, kind 2 at 114 left.
    float d = 0;
    switch (m_nFirstKind) {
        case 2: frame = "popup_diamond.png"; break;
        case 3: frame = "stone.png"; d = 70; break;
        case 4: frame = "upgrade.png"; d = 170; break;
        case 5: frame = "upgrade.png"; d = 210; break;
        default: break;
    }
    CSingletonBase<C_SOUND_MGR>::getInstance()->playEffect("sounds/getgold.mp3");
    if (!m_pLayer) return;
    const eng::Size s = m_pLayer->getContentSize();
    for (int i = 0; i < 10; ++i) {
        eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName(frame);
        icon->setPosition(s.width / 2, s.height / 2 + 40);
        icon->setScale(0);
        m_pLayer->addChild(icon, INT_MAX - 1);
        const float delay = (eng::crand() % 10) * 0.01f;
        const eng::Vec2 spread(static_cast<float>(eng::crand() % 90 - 45), static_cast<float>(eng::crand() % 120 - 60));
        const float wait = (eng::crand() % 10) * 0.05f;
        icon->runAction(eng::Sequence::create(
            eng::DelayTime::create(delay),
            eng::Spawn::create(eng::EaseOut::create(eng::ScaleTo::create(0.1f, 1.5f), 3), eng::FadeIn::create(0.2f),
                               eng::MoveBy::create(0.2f, spread)),
            eng::DelayTime::create(wait),
            eng::EaseIn::create(eng::MoveTo::create(0.5f, eng::Vec2(d + s.width / 2 - 114, s.height / 2 + 170)), 3),
            eng::CallFunc::create([this, amount] { addReward(amount); }), eng::RemoveSelf::create()));
    }
    // PopupQuest::draw locks its exit and the back key while this flag is set.
    C_DATA_MANAGER::init()->setQuestGetRewards(true);
    runAction(eng::Sequence::create(eng::DelayTime::create(1.2f), eng::CallFunc::create([this] { setAllReward(); })));
}
