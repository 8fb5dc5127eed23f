// The shared bosses' opening: the dark warning overlay, the raid's one still picture with the
// world's zoom onto it, and the bosses' skill registries made with the fight.
#include <climits>

#include "battle/effects/C_RAID_SKILLMGR.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/visuals/Sprite.h"
#include "scenes/battle/C_BATTLE_PARTY.h"
#include "scenes/raid/RAID_SCENE.h"

using namespace eng;

namespace {
constexpr float kPictureScale = 3.0f;
constexpr float kOverlayFor = 3.0f;
// The world's opening zoom: from this scale, after a wait, to the end scale.
constexpr float kZoomFrom = 0.4f, kZoomTo = 0.65f, kZoomAfter = 2.0f, kZoomFor = 3.0f;
}  // namespace

void RAID_SCENE::setStart() {
    const Size win = Director::getInstance()->getWinSize();
    LayerColor* overlay = LayerColor::create(Color4B(0, 0, 0, 150), win.width, win.height);
    overlay->setName("warning_overlay");
    addChild(overlay, INT_MAX);
    overlay->runAction(Sequence::create(DelayTime::create(kOverlayFor), RemoveSelf::create()));
    warnBoss(overlay);
}

void RAID_SCENE::setBackdrop() {
    const Vec2 origin = Director::getInstance()->getVisibleOrigin();
    // The fighters stand lowered for the zoomed world: its 0.65 would take the boss's feet under
    // the gauges from the unzoomed fights' field.
    C_BATTLE_PARTY::lowerToField(m_pUnitLayer, m_pEffectLayer, kZoomTo);
    if (Sprite* picture = Sprite::create(backgroundFile())) {
        picture->setName("raid_background");
        picture->setScale(kPictureScale);
        picture->setAnchorPoint(Vec2(0.5f, 0));
        // Its earth under the fighters on their field, as in the other automatic fights (with its
        // foot 40 over the window's bottom they stood in its sky).
        picture->setPosition(origin.x + m_pBgLayer->getContentSize().width / 2,
                             origin.y + C_BATTLE_PARTY::backdropFoot(kPictureScale, kZoomTo));
        m_pBgLayer->addChild(picture);
        m_fBgWidth = picture->getContentSize().width * kPictureScale;
    }
    m_fWorldZoom = kZoomTo;
    m_pBattleLayer->setScale(kZoomFrom);
    // A unit made while the world was still zooming was measured small: the field is marked again
    // at the zoom's end.
    m_pBattleLayer->runAction(Sequence::create(DelayTime::create(kZoomAfter),
                                               EaseOut::create(ScaleTo::create(kZoomFor, kZoomTo), 1.0f),
                                               CallFunc::create([this] { markField(); })));
}

void RAID_SCENE::initBossSkills(Node* shakeLayer) { C_RAID_SKILLMGR::init()->setShakeLayer(shakeLayer); }
