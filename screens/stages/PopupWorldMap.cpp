/*
 * Builds a horizontal list of two map buttons and sends a tap to the area screen of that map.
 * onInit makes the map layer first, then initList adds the buttons with their star counts, the
 * guide mark when it is due, the info buttons and the moving background. The star counts and the
 * look of the lock are read while the list is built; a tap on the second map reads the clear count
 * again.
 */
#include "screens/stages/PopupWorldMap.h"

#include <climits>
#include <cstdio>

#include "core/C_SPINE_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ParticleSystem.h"
#include "engine/visuals/Sprite.h"
#include "screens/stages/C_STAGE_PARTS.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"

using namespace C_STAGE_PARTS;

namespace {
// Starts invisible and fades in over 0.3 s after `delay`.
void fadeInLater(eng::Node* n, float delay) {
    // Hidden at once, so the node does not show at full strength while the delay runs.
    n->setOpacity(0);
    n->runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::FadeIn::create(0.3f)));
}
}  // namespace

PopupWorldMap* PopupWorldMap::create() { return eng::createWithInit<PopupWorldMap>(); }

bool PopupWorldMap::onInit() {
    setName("PopupWorldMap");
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // The stage list under a later battle redraws its stars from this.
    dm->setIsBattle1(true);

    // The layer has to exist before initList, which adds the list and part of the effects to it.
    m_pMapLayer = eng::Layer::create();
    m_pMapLayer->setName("map_layer");
    addChild(m_pMapLayer);
    m_pBackground = addBackground(m_pMapLayer);
    addFrame();
    initList();

    schedule(&C_WORLD_MAP_FRAME::updateTime, 1.0f);
    dm->setPopupAnimation(static_cast<eng::Layer*>(this));
    return true;
}

void PopupWorldMap::initList() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const eng::Size win = winSize();
    m_pList = eng::ui::ScrollView::create();
    m_pList->setName("map_list");
    m_pList->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
    m_pList->setContentSize(win);
    m_pList->setInnerContainerSize(eng::Size(450, win.height));
    m_pList->setScrollBarEnabled(false);
    m_pList->setScrollBarWidth(4);
    m_pList->setScrollBarPositionFromCorner(eng::Vec2(2, 2));
    m_pList->setScrollBarColor(eng::Color3B::WHITE);
    m_pList->setPosition(eng::Vec2(0, -4));
    m_pList->addChild(eng::LayerColor::create(eng::Color4B(100, 0, 0, 0)));
    m_pMapLayer->addChild(m_pList);

    for (int i = 0; i < 2; ++i) {
        C_Button* b = frameButton(numbered("15_world_region_%02d.png", i + 1));
        b->setName(numbered("map_button_%d", i));
        // The pair stands 220 apart around the middle: on a 480-wide window the centres are at x
        // 130 and 350.
        b->setPosition(eng::Vec2(win.width / 2 - 110 + 220 * i, win.height / 2 - 5));
        b->setScale(2.5f);
        b->setZoomScale(-0.01f);
        m_pList->addChild(b);
        m_mapButton[i] = b;
        const eng::Size s = b->getContentSize();
        const float w = s.width, h = s.height;
        m_picture[i] = addSprite(b, numbered("15_world_map_%02d.png", i + 1), eng::Vec2(w / 2, h / 2 - 19));
        m_plate[i] = addSprite(b, "15_world_title.png", eng::Vec2(w / 2, h / 2 - 30));
        m_plate[i]->setScale(0.5f);
        const eng::Size p = m_plate[i]->getContentSize();
        m_name[i] = addLabel(m_plate[i], text(numbered("WORLD_MAP_NAME_%02d", i + 1)), 2,
                             eng::Vec2(p.width / 2, p.height / 2 - 1));
        m_starIcon[i] = addSprite(b, "15_world_star_01.png", eng::Vec2(w / 2 - 4, h / 2 - 38));
        m_starLabel[i] = label(numbered("x%d", dm->getMapTotalStar(i)), 1);
        m_starLabel[i]->setName("star_count");
        m_starLabel[i]->setTextColor(eng::Color4B(200, 200, 150, 255));
        m_starLabel[i]->enableGlow(eng::Color4B::BLACK);
        // Anchored at its left edge, so a longer count grows to the right, away from the star
        // icon.
        m_starLabel[i]->setAnchorPoint(eng::Vec2(0, 0.5f));
        m_starLabel[i]->setPosition(w / 2, h / 2 - 38.5f);
        b->addChild(m_starLabel[i]);
        m_lock[i] = addSprite(b, "15_world_lock.png", eng::Vec2(w / 2, h / 2));
        m_lock[i]->setName("lock");
        m_lock[i]->setScale(0.75f);
        m_lock[i]->setVisible(false);
        // The button and its pieces each run a fade of their own. Map 0 starts at once and is done
        // after 0.3 s; map 1 starts at 0.1 s and is done after 0.4 s.
        for (eng::Node* n : {static_cast<eng::Node*>(m_picture[i]), static_cast<eng::Node*>(m_plate[i]),
                             static_cast<eng::Node*>(m_name[i]), static_cast<eng::Node*>(m_starIcon[i]),
                             static_cast<eng::Node*>(m_starLabel[i]), static_cast<eng::Node*>(m_lock[i]),
                             static_cast<eng::Node*>(b)})
            fadeInLater(n, 0.1f * i);
    }

    // A latest clear of 19 still locks the second map and 20 opens it.
    const bool locked = dm->getStageClearLatestNum(6) < kSecondMapUnlock;
    m_mapButton[1]->setColor(locked ? eng::Color3B(150, 150, 150) : eng::Color3B::WHITE);
    m_mapButton[1]->setGray(locked);
    m_lock[1]->setVisible(locked);

    onEnded(m_mapButton[0], [this] {
        // The mark exists only if the guide was due when the list was built, hence the null check.
        // It is hidden, not removed.
        if (getEffectSkeleton()) getEffectSkeleton()->setVisible(false);
        openMap(0);
    });
    onEnded(m_mapButton[1], [this] {
        C_DATA_MANAGER* store = C_DATA_MANAGER::init();
        // Checked at the time of the tap, so a clear made since the list was built counts. Game
        // mode 2 passes whatever the clear count is.
        if (store->getGameMode() != 2 && store->getStageClearLatestNum(6) < kSecondMapUnlock) {
            toast(text("TEXT_MAP_UNLOCK_01"));
            return;
        }
        openMap(1);
    });

    if (storyGuideDue()) {
        eng::SkeletonNode* mark = guideMark(0);
        // The same place as the first map button. As a child of the list the mark scrolls with it,
        // so a change to the button's position has to be made here too.
        mark->setPosition(win.width / 2 - 110, win.height / 2 - 5);
        m_pList->addChild(mark, INT_MAX);
        setEffectSkeleton(mark);
    }

    setMapDetailDesc();

    C_SPINE_MGR* spines = C_SPINE_MGR::getInstance();
    // Without the spine manager or its data the screen simply goes without these two figures. Both
    // nodes are made from the same skeleton data; the second is larger, faster and 50 lower, and
    // joins the popup itself, not the map layer.
    if (eng::SkeletonData* data = spines ? spines->getSkeletonData_LobbyObject(4) : nullptr) {
        const float scales[2] = {0.22f, 0.25f}, speeds[2] = {0.5f, 0.75f}, dy[2] = {0, -50};
        for (int k = 0; k < 2; ++k) {
            eng::SkeletonNode* s = eng::SkeletonNode::createWithData(data);
            s->setAnimation(0, "idle", true);
            s->setTimeScale(speeds[k]);
            s->setOpacity(150);
            s->setScale(scales[k]);
            s->setPosition(win.width / 2, win.height / 2 + dy[k]);
            if (k == 0) m_pMapLayer->addChild(s);
            else addChild(s, 1);
        }
    }
    eng::ParticleSystem* dust = eng::ParticleSystem::create("images/effects/particle_texture_bg_01.plist");
    dust->setScale(0.2f);
    // A duration of -1 keeps the emitter running without end.
    dust->setDuration(-1);
    dust->setPosition(win.width, win.height / 2);
    m_pMapLayer->addChild(dust, INT_MAX);
}

// Needs m_pList with its final size, so initList calls it after the list is set up. For a list 480
// wide the buttons stand at x 130 and 354, below the two maps.
void PopupWorldMap::setMapDetailDesc() {
    const eng::Size l = m_pList->getContentSize();
    const eng::Vec2 at[2] = {{10 + l.width / 4, l.height / 2 - 115}, {3 * l.width / 4 - 6, l.height / 2 - 115}};
    for (int i = 0; i < 2; ++i) {
        const std::string key = numbered("TEXT_MAP_%02d_DESC", i + 1);
        m_info[i] = addButton(nullptr, "09_shop_info.png", at[i], numbered("map_info_%d", i),
                              [key] { wideToast(text(key)); });
        m_info[i]->setScale(1.25f);
        m_pList->addChild(m_info[i], INT_MAX);
    }
}
