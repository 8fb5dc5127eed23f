/*
 * Turns one stored number, the count of cleared kingdom stages, into the look of five scrolling
 * maps. A fixed table splits the stages among the maps, and static helpers derive a stage's state,
 * pictures and scroll position from its index and that count. build has to run first for a map: it
 * creates the nodes and keeps plain pointers to them, which refresh later updates in place after
 * reading the count again. Indices inside are 0-based, while tags, node names, table rows and the
 * tap callback use the stage number, one higher.
 */
#include "screens/maps/C_KINGDOM_MAPS.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "screens/stages/C_STAGE_PARTS.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"

using namespace C_STAGE_PARTS;

namespace {
// Rows must stay in ascending order without gaps, because mapOf takes the first row whose end lies
// above the index. Picture numbers run on from map to map: 1 to 12, 13 to 16, 17 to 20, then 21
// and 22.
const std::array<C_KINGDOM_MAPS::MapInfo, C_KINGDOM_MAPS::kMaps> kInfo = {{
    {0, 240, 1, 12, "map_boss_on.png", "map_boss_off.png"},
    {240, 320, 13, 4, "map_2_boss_on.png", "map_2_boss_off.png"},
    {320, 400, 17, 4, "map_3_boss_on.png", "map_3_boss_off.png"},
    {400, 420, 21, 1, "map_4_boss_on.png", "map_4_boss_off.png"},
    {420, 440, 22, 1, "map_5_boss_on.png", "map_5_boss_off.png"},
}};

// The bob of the marker's arrow: 10 up in 0.3 s, back in 0.7 s, for ever.
void bob(eng::Sprite* arrow, const eng::Vec2& at) {
    // The earlier loop is stopped first: a refresh calls this again on the same arrow, and two
    // endless moves would pull it between the old place and the new one.
    arrow->stopAllActions();
    arrow->setPosition(at);
    arrow->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::MoveTo::create(0.3f, eng::Vec2(at.x, at.y + 10)), eng::MoveTo::create(0.7f, at))));
}
}  // namespace

const C_KINGDOM_MAPS::MapInfo& C_KINGDOM_MAPS::info(int m) { return kInfo[std::clamp(m, 0, kMaps - 1)]; }

// Index 239 gives map 0 and index 240 gives map 1; an index past the last end falls to the last
// map.
int C_KINGDOM_MAPS::mapOf(int i) {
    for (int m = 0; m < kMaps; ++m)
        if (i < kInfo[m].end) return m;
    return kMaps - 1;
}

C_KINGDOM_MAPS::State C_KINGDOM_MAPS::stateOf(int i, int cleared) {
    return i < cleared ? State::CLEARED : i == cleared ? State::CURRENT : State::LOCKED;
}

const char* C_KINGDOM_MAPS::buttonFrame(int i, State s) {
    // The current stage shares the "off" picture with the locked ones, so refresh can leave its
    // texture alone and just enable its touch.
    const bool on = s == State::CLEARED;
    if (isBoss(i)) return on ? info(mapOf(i)).bossOn : info(mapOf(i)).bossOff;
    return on ? "map_stage_on.png" : "map_stage_off.png";
}

const char* C_KINGDOM_MAPS::flagFrame(int i, State s) {
    // The names are built once and live as long as the program, so the returned c_str stays valid.
    // Index 19 gives 19 / 20 + 1 = flag 1, index 20 gives flag 2.
    static std::array<std::string, 23> names = [] {
        std::array<std::string, 23> n;
        for (int k = 0; k < 23; ++k) n[k] = numbered("kingdom_flag_%03d.png", k);
        return n;
    }();
    return s == State::CLEARED ? names[0].c_str() : names[std::clamp(i / kBossEvery + 1, 1, 22)].c_str();
}

float C_KINGDOM_MAPS::scrollPercent(float y, float height) {
    if (height <= 0) return 0;
    // The percent counts from the top while y counts from the bottom, hence the subtraction: in a
    // container 4056 tall, a button at y 1014 gives 100 - 25 = 75.
    return std::clamp(100.0f - y * 100.0f / height, 0.0f, 100.0f);
}

const char* C_KINGDOM_MAPS::pictureFile(int m, int k) const {
    // The result points into one shared string that the next call overwrites, so use or copy it
    // before asking for another name.
    static std::string name;
    const int picture = m == kMaps - 1 ? m_nLastPicture : kInfo[m].firstPicture + k;
    name = numbered("ui/kingdom/map_%03d.jpg", picture);
    return name.c_str();
}

void C_KINGDOM_MAPS::build(int m, eng::ui::ScrollView* view, std::function<void(int)> tapped) {
    if (!view) return;
    C_DATA_MANAGER* dm = store();
    const MapInfo& map = kInfo[m];
    m_view[m] = view;
    const float width = view->getContentSize().width;
    const float height = static_cast<float>(kPictureHeight * map.pictures);
    view->setInnerContainerSize(eng::Size(width, height));
    float y = 0;
    for (int k = 0; k < map.pictures; ++k) {
        eng::Sprite* picture = eng::Sprite::create(pictureFile(m, k));
        if (!picture) continue;
        const float h = picture->getContentSize().height;
        picture->setName(numbered("picture_%d", k));
        // The sprite is placed by its centre, so half its height is added to the running bottom
        // edge y; the pictures stack upwards from 0.
        picture->setPosition(width / 2, y + h / 2);
        view->addChild(picture);
        y += h;
    }
    const int cleared = dm->getKingdomStageNum();
    for (int i = map.first; i < map.end; ++i) {
        const State s = stateOf(i, cleared);
        C_Button* b = frameButton(buttonFrame(i, s));
        const eng::Size size = b->getContentSize();
        if (s == State::LOCKED) b->setTouchEnabled(false);
        m_flag[i] = eng::Sprite::createWithSpriteFrameName(flagFrame(i, s));
        m_flag[i]->setName("flag");
        m_flag[i]->setPosition(size.width / 2, size.height / 2);
        b->addChild(m_flag[i]);
        const int n = i + 1;
        b->setPosition(eng::Vec2(static_cast<float>(dm->getXmlGameInt("kingdom_map", n, 2)),
                                 static_cast<float>(dm->getXmlGameInt("kingdom_map", n, 3))));
        b->setScale(1.25f);
        b->setTag(n);
        b->setName(numbered("stage_%d", n));
        onEnded(b, [tapped, n] {
            if (tapped) tapped(n);
        });
        view->addChild(b);
        m_label[i] = addLabel(b, numbered("- %03d -", n), 1, eng::Vec2(size.width / 2, size.height / 2 - 14),
                              eng::Color3B::WHITE, 0, 1);
        m_button[i] = b;
    }
    // With 240 stages cleared, map 0 fails this test and map 1 marks index 240; with 440 cleared
    // no map gets a marker.
    if (cleared >= map.first && cleared < map.end) {
        placeMarker(m, cleared);
        scrollTo(m, cleared);
    }
}

void C_KINGDOM_MAPS::placeMarker(int m, int i) {
    const eng::Vec2 at = m_button[i]->getPosition();
    // Marker and arrow are made on first need and afterwards just moved. They share the view with
    // the buttons, so a button's position fits them unchanged.
    if (!m_marker[m]) {
        m_marker[m] = eng::SkeletonNode::createWithFiles("ui/spine/mark/btn_mark.json", "ui/spine/mark/btn_mark.atlas");
        m_marker[m]->setName("stage_marker");
        m_marker[m]->setTimeScale(1);
        m_marker[m]->setScale(0.3f);
        m_marker[m]->setAnimation(1, "idle", true);
        m_view[m]->addChild(m_marker[m], INT_MAX);
        m_arrow[m] = eng::Sprite::createWithSpriteFrameName("main_ab_emark.png");
        m_arrow[m]->setName("stage_arrow");
        m_view[m]->addChild(m_arrow[m], INT_MAX);
    }
    m_marker[m]->setPosition(at);
    bob(m_arrow[m], at);
}

void C_KINGDOM_MAPS::scrollTo(int m, int i) {
    const float height = static_cast<float>(kPictureHeight * kInfo[m].pictures);
    m_view[m]->scrollToPercentVertical(scrollPercent(m_button[i]->getPositionY(), height), 2.0f, true);
}

int C_KINGDOM_MAPS::refresh() {
    const int cleared = store()->getKingdomStageNum();
    int current = -1;
    for (int m = 0; m < kMaps; ++m) {
        if (!m_view[m]) continue;  // a map never built has nothing to refresh
        for (int i = kInfo[m].first; i < kInfo[m].end; ++i) {
            const State s = stateOf(i, cleared);
            // Locked buttons keep the disabled touch that build gave them.
            if (s == State::LOCKED || !m_button[i]) continue;
            m_button[i]->setTouchEnabled(true);
            if (s == State::CLEARED) {
                m_button[i]->loadTextureNormal(buttonFrame(i, s), eng::ui::TextureResType::PLIST);
                m_flag[i]->setSpriteFrame(flagFrame(i, s));
                continue;
            }
            placeMarker(m, i);
            scrollTo(m, i);
            current = m;
        }
    }
    return current;
}
