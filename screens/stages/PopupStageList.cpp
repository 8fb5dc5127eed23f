/*
 * Shows the stages of the selected type as a road of circles, one scrolling map per difficulty,
 * and opens the entry popup for a tapped stage. Stages share one index across the difficulties, d
 * * kPlaces + p, which also addresses the circle, line, star and lock arrays. The clear count from
 * the store is compared with that index to decide what is lit, unlocked or marked as next. onInit
 * builds the layers, then the maps, then what sits on them; afterwards updateTime redraws the
 * progress when the store's battle flag is raised.
 */
#include "screens/stages/PopupStageList.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ParticleSystem.h"
#include "engine/visuals/Program.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/SpriteFrameCache.h"
#include "engine/visuals/Texture.h"
#include "engine/visuals/TextureCache.h"
#include "screens/stages/C_STAGE_PARTS.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"

using namespace C_STAGE_PARTS;

namespace {
std::string backgroundOf(int type) { return numbered("bg/map/12_background_%02d.png", type); }

const char* const kCircleOff = "12_map_circle_01_off.png";
const char* const kCircleOn = "12_map_circle_01_on.png";
const char* const kDifficultyKeys[PopupStageList::kDifficulties] = {"TEXT_DIFFICULTY_01", "TEXT_DIFFICULTY_02",
                                                                    "TEXT_DIFFICULTY_03", "TEXT_DIFFICULTY_04"};
// Area-6 progress that opens the second and the third difficulty.
constexpr int kDifficultyGate[3] = {0, 10, 20};
}  // namespace

constexpr int PopupStageList::kTiers[3];

PopupStageList* PopupStageList::create() { return eng::createWithInit<PopupStageList>(); }

PopupStageList::~PopupStageList() = default;

int PopupStageList::stageType() const { return store()->getSelectStageType(); }
// The count of cleared stages is also the index of the next open one: with 3 cleared, 0 to 2 are
// done and 3 is open.
int PopupStageList::progress() const { return store()->getStageClearLatestNum(stageType()); }

// Turns a circle's x into a scroll percentage from 0 to 100. An x of 430 gives 50 and 946 is held
// at 100; 43 gives 5, which snaps to 0 so that a map isn't nudged just off its start.
float PopupStageList::scrollPercentFor(int index) {
    float q = circleX(index) * 100 / 860;
    if (q > 100) q = 100;
    if (q < 10) q = 0;
    return q;
}

// The order matters: initList needs the difficulty layers from buildFrame, the marker and the path
// need its circles, and the controls need the difficulty names. The direct call to updateTime
// handles a flag that is already set without waiting for the timer.
bool PopupStageList::onInit() {
    setName("PopupStageList");
    buildFrame();
    initList();
    placeMarker();
    drawPath();
    for (int d = 0; d < kDifficulties; ++d) m_difficultyText[d] = text(kDifficultyKeys[d]);
    buildDifficultyControls();
    updateTime(0);
    schedule(&PopupStageList::updateTime, 1.0f);
    return true;
}

void PopupStageList::buildFrame() {
    const eng::Size win = winSize();
    const int t = stageType();
    addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 255), win.width, win.height));

    m_pBgLayer = eng::Layer::create();
    m_pBgLayer->setName("background_layer");
    m_pBackground = eng::Sprite::create(backgroundOf(t));
    m_pBackground->setName("background");
    m_pBackground->setScale(5);
    m_pBackground->setAnchorPoint(eng::Vec2(0.5f, 0));
    m_pBackground->setPosition(win.width / 2, 0);
    // Drawn blurred so the path of circles stands out from the picture.
    eng::ProgramState* blur = eng::ProgramState::create(
        eng::Program::createWithFilenames("ShaderPositionTextureColor_noMVP", "Shaders/example_Blur.fsh"));
    const eng::Texture* tex = m_pBackground->getTexture();
    blur->setUniformVec2("resolution", tex ? eng::Vec2(static_cast<float>(tex->getPixelsWide()),
                                                       static_cast<float>(tex->getPixelsHigh()))
                                           : eng::Vec2(0, 0));
    blur->setUniformFloat("blurRadius", 3);
    blur->setUniformFloat("sampleNum", 2);
    m_pBackground->setProgramState(blur);
    m_pBgLayer->addChild(m_pBackground);
    m_pBgLayer->setVisible(false);
    addChild(m_pBgLayer);

    eng::Sprite* plate = addSprite(this, "12_map_title.png", eng::Vec2(100, win.height - 15));
    plate->setName("title_plate");
    const eng::Size p = plate->getContentSize();
    addLabel(plate, text(numbered("MAP_TITLE_%02d", t)), 3, eng::Vec2(p.width / 2, p.height / 2 - 2), eng::Color3B::WHITE, 0,
             3)
        ->setName("title");

    for (int d = 0; d < kDifficulties; ++d) {
        m_difficultyLayer[d] = eng::Layer::create();
        m_difficultyLayer[d]->setName(numbered("difficulty_layer_%d", d));
        addChild(m_difficultyLayer[d]);
    }
    buildWeather();
    setOpenStageLayer(0);

    auto close = [this] { C_POPUP_MGR::init()->deletePopup(this); };
    addButton(this, "12_map_exit.png", eng::Vec2(win.width - 20, win.height - 15), "exit_button", close);
    addButton(this, "12_map_back.png", eng::Vec2(20, win.height - 15), "back_button", close);
    m_bar.build(this);
}

// Types 2 and 9 get rain, the first fast with its own picture, the other slow with twice the
// particles; other types get drifting dust. Both hang on the background layer and are hidden with
// it.
void PopupStageList::buildWeather() {
    const eng::Size win = winSize();
    const int t = stageType();
    if (t == 2 || t == 9) {
        eng::ParticleRain* rain = eng::ParticleRain::createWithTotalParticles(t == 2 ? 500 : 1000);
        rain->setName("weather");
        rain->setSpeed(t == 2 ? 130 : 10);
        rain->setPosition(win.width / 2, win.height);
        rain->setPosVar(eng::Vec2(win.width / 2, 0));
        if (t == 2) {
            rain->setScale(0.7f);
            rain->setTexture(eng::TextureCache::getInstance()->addImage("images/effects/rain_01.png"));
        }
        m_pBgLayer->addChild(rain);
        return;
    }
    eng::ParticleSystem* dust = eng::ParticleSystem::create(t == 21 ? "images/effects/particle_texture_03.plist"
                                                                    : "images/effects/particle_texture_bg_01.plist");
    dust->setName("weather");
    dust->setScale(0.1f);
    dust->setDuration(-1);
    dust->setPosition(win.width, win.height / 2);
    m_pBgLayer->addChild(dust, INT_MAX);
}

// The argument is ignored; the stored difficulty decides, so it has to be stored before this call.
// A value out of range leaves maps and background hidden.
void PopupStageList::setOpenStageLayer(int) {
    for (eng::Layer* l : m_difficultyLayer) l->setVisible(false);
    m_pBgLayer->setVisible(false);
    const int d = store()->getStageDifficulty(stageType());
    if (d < 0 || d >= kDifficulties) return;
    m_difficultyLayer[d]->setVisible(true);
    m_pBgLayer->setVisible(true);
}

void PopupStageList::initList() {
    for (int d = 0; d < kDifficulties; ++d) buildMap(d);
    hideOpenLocks();

    const int L = progress();
    // With every stage cleared there is no next circle, and L / kPlaces would point past the last
    // map.
    if (L < kStages) {
        for (int d = 0; d < L / kPlaces; ++d) m_map[d]->scrollToPercentHorizontal(100, 2, true);
        m_map[L / kPlaces]->scrollToPercentHorizontal(scrollPercentFor(L), 2, true);
    }

    eng::Vec2 at;
    if (guidePlace(at)) {
        eng::SkeletonNode* mark = guideMark(1);
        mark->setPosition(at);
        m_map[0]->addChild(mark, INT_MAX);
        setEffectSkeleton(mark);
    }
    setStarReward();
}

// Writes at and returns true only when a guide step applies; otherwise at is left as it was. The
// points are circle centres as set in buildMap: the first at x 70, 35 - 10 = 25 above the middle,
// the second at x 125, 45 below it. They have to follow if the circles move.
bool PopupStageList::guidePlace(eng::Vec2& at) const {
    C_DATA_MANAGER* dm = store();
    const eng::Size win = winSize();
    const int guide = dm->getQuest_Tutorial_AchieveNum();
    if (guide == 28 && !dm->getIsReward_Quest_Tutorial(28)) {
        at = eng::Vec2(125, win.height / 2 - 45);
        return true;
    }
    if (guide == 8 && !dm->getIsReward_Quest_Tutorial(8) && !dm->getIsClearStageStarMission01(1, 0, 1)) {
        at = eng::Vec2(70, win.height / 2 + 25);
        return true;
    }
    return false;
}

void PopupStageList::buildMap(int d) {
    const eng::Size win = winSize();
    const int t = stageType();
    eng::ui::ScrollView* map = eng::ui::ScrollView::create();
    map->setName("map");
    map->setContentSize(win);
    map->setPosition(eng::Vec2(0, -4));
    map->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
    map->setInnerContainerSize(eng::Size(1.35f * win.width, 0.8f * win.height));
    map->setScrollBarWidth(4);
    map->setScrollBarPositionFromCorner(eng::Vec2(2, 2));
    map->setScrollBarColor(eng::Color3B::WHITE);
    map->setScrollBarEnabled(false);
    map->addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 0), win.width, win.height));
    m_difficultyLayer[d]->addChild(map);
    m_map[d] = map;

    for (int p = 0; p < kPlaces; ++p) {
        const int i = d * kPlaces + p;
        const float x = 55.0f * p;
        // A line joins a place to the next, so the last place gets none and drawPath checks for
        // that. At x + 97 it lies about midway between circles at x + 70 and x + 125, tilted to
        // follow their zigzag.
        if (p <= 8) {
            eng::Sprite* line = eng::Sprite::createWithSpriteFrameName("12_map_line_01_b.png");
            line->setPosition(x + 97, win.height / 2 - 4);
            line->setRotation(p % 2 == 0 ? 54.0f : -54.0f);
            map->addChild(line);
            m_line[i] = line;
        }
        C_Button* circle = frameButton(kCircleOff);
        circle->setName(numbered("stage_circle_%02d", i));
        circle->setTag(i);
        circle->setPosition(eng::Vec2(x + 70, win.height / 2 - 10 + (p % 2 == 0 ? 35 : -35)));
        onEnded(circle, [this, i] { tapStage(i); });
        map->addChild(circle);
        m_circle[i] = circle;
        const eng::Size s = circle->getContentSize();
        const eng::Vec2 mid(s.width / 2, s.height / 2 + 6);
        // Places 9 and 4 carry boss pictures in place of a number; at difficulty 3 the other
        // circles stay without one.
        if (p == 9) {
            circle->setScale(1.2f);
            addSprite(circle, "12_map_boss.png", mid);
        } else if (p == 4) {
            circle->setScale(1.1f);
            addSprite(circle, "12_map_semiboss.png", mid);
        } else if (d != 3) {
            char number[16];
            std::snprintf(number, sizeof number, "%d-%d", 1, p + 1);
            eng::Label* n = eng::Label::createWithCharMap("ui/battle/font_number_03.png", 40, 67, ' ');
            n->setString(number);
            n->setScale(0.5f);
            n->setPosition(mid);
            circle->addChild(n);
            m_number[i] = n;
        }
        m_star[i] = addSprite(circle, numbered("12_map_star%02d.png", store()->getClearStageStar(t, d, i)),
                              eng::Vec2(s.width / 2, s.height / 2 - 22), INT_MAX);
        m_star[i]->setName("stars");
        // Locks start out visible on the new circles; hideOpenLocks then hides those up to the
        // next open stage.
        m_lock[i] = addSprite(circle, "15_world_lock.png", eng::Vec2(s.width / 2, s.height / 2), INT_MAX);
        m_lock[i]->setName("lock");
    }
}

void PopupStageList::hideOpenLocks() {
    const int L = progress();
    for (int i = 0; i < kStages && i <= L; ++i) m_lock[i]->setVisible(false);
}

// The marker is a child of the next stage's circle and so moves with its map. With no stage left,
// m_pNextMarker isn't touched.
void PopupStageList::placeMarker() {
    const int L = progress();
    if (L >= kStages) return;
    C_Button* circle = m_circle[L];
    const eng::Size s = circle->getContentSize();
    m_pNextMarker = eng::SkeletonNode::createWithFiles("ui/spine/ui_effect/Ui_effect_06.json",
                                                       "ui/spine/ui_effect/Ui_effect_06.atlas");
    m_pNextMarker->setName("next_marker");
    m_pNextMarker->setPosition(s.width / 2 + 0.5f, s.height / 2 + 6);
    m_pNextMarker->setScale(0.2f);
    m_pNextMarker->setTag(kMarkerTag);
    m_pNextMarker->setAnimation(0, "Ui_effect_06", true);
    circle->addChild(m_pNextMarker);
}

void PopupStageList::drawPath() {
    const int L = progress();
    for (int i = 0; i < kStages; ++i) {
        if (m_line[i] && i < L) m_line[i]->setSpriteFrame("12_map_line_02_a.png");
        if (i <= L) m_circle[i]->loadTextureNormal(kCircleOn, eng::ui::TextureResType::PLIST);
    }
}

void PopupStageList::buildDifficultyControls() {
    const eng::Size win = winSize();
    const int d = store()->getStageDifficulty(stageType());
    m_pDifficultyButton = addButton(this, "06_inventory_index_square_select.png", eng::Vec2(win.width - 45, 20),
                                    "difficulty_button", [this] { openDifficultyList(); });
    const eng::Size s = m_pDifficultyButton->getContentSize();
    m_pDifficultyLabel = addLabel(m_pDifficultyButton, d >= 0 && d < kDifficulties ? m_difficultyText[d] : "", 3,
                                  eng::Vec2(s.width / 2, s.height / 2 - 1));
    m_pDifficultyLabel->setName("difficulty_label");
    eng::Label* caption = addLabel(m_pDifficultyButton, text("TEXT_DIFFICULTY"), 3, eng::Vec2(s.width / 2, s.height + 5));
    caption->setScale(0.75f);
    // Three choices are offered, which keeps k inside kDifficultyGate; the fourth difficulty has a
    // name and a map but no entry here.
    for (int k = 0; k < 3; ++k) {
        m_difficultyEntry[k] = addButton(this, "06_inventory_index_square.png", eng::Vec2(win.width - 45, 37 + 18.0f * k),
                                         numbered("difficulty_entry_%d", k), [this, k] { chooseDifficulty(k); });
        const eng::Size e = m_difficultyEntry[k]->getContentSize();
        addLabel(m_difficultyEntry[k], m_difficultyText[k], 3, eng::Vec2(e.width / 2, e.height / 2));
        m_difficultyEntry[k]->setVisible(false);
    }
}

void PopupStageList::openDifficultyList() {
    for (C_Button* e : m_difficultyEntry) e->setVisible(true);
}

void PopupStageList::closeDifficultyList() {
    for (C_Button* e : m_difficultyEntry) e->setVisible(false);
}

// The gates ask for progress in area 6, whichever area is open: 9 clears refuse difficulty 1, 10
// allow it, and difficulty 2 needs 20. Game mode 2 skips them. A refusal leaves the list open and
// the old difficulty in place.
void PopupStageList::chooseDifficulty(int d) {
    C_DATA_MANAGER* dm = store();
    if (d > 0 && dm->getGameMode() != 2 && dm->getStageClearLatestNum(6) < kDifficultyGate[d]) {
        toast(text(d == 1 ? "TEXT_STAGE_UNLOCK_DIFFICULTY_01" : "TEXT_STAGE_UNLOCK_DIFFICULTY_02"));
        return;
    }
    dm->setStageDifficulty(stageType(), d);
    closeDifficultyList();
    m_pDifficultyLabel->setString(m_difficultyText[d]);
    setOpenStageLayer(0);
    updateStarReward(d);
}

void PopupStageList::tapStage(int index) {
    C_DATA_MANAGER* dm = store();
    if (dm->getGameMode() != 2) {
        if (progress() < index) {
            toast(text("TEXT_STAGE_LOCK_PRE"));
            return;
        }
        // The guide mark sits on the first map, so a tap on another difficulty leaves it as it is.
        if (index < kPlaces && getEffectSkeleton()) getEffectSkeleton()->setVisible(false);
    }
    // The entry popup reads this number while it is being built, so it has to be stored before
    // createPopup; the index counts from 0, the number from 1.
    dm->setSelectStageNum(index + 1);
    Custom_Pop* entry = C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_KINGDOM_ENTER);
    if (!entry) return;
    entry->showPopup(dm->getBgLayer());
    entry->setCallBackFunc2([this](eng::Ref* sender, int) { popCallback_Ok(sender); });
}

// Runs each second but works only when the battle flag is set, and clears it first so that one
// raised flag gives one refresh.
void PopupStageList::updateTime(float) {
    C_DATA_MANAGER* dm = store();
    if (!dm->getIsBattle1()) return;
    dm->setIsBattle1(false);
    const int t = stageType();
    // Dividing by kPlaces gets the difficulty back from the index.
    for (int i = 0; i < kStages; ++i)
        m_star[i]->setSpriteFrame(numbered("12_map_star%02d.png", dm->getClearStageStar(t, i / kPlaces, i)));
    if (m_pNextMarker) {
        m_pNextMarker->removeFromParent();
        // Cleared at once, as the node may be gone after its removal and placeMarker leaves the
        // pointer alone when no stage is left.
        m_pNextMarker = nullptr;
    }
    const int L = progress();
    if (L <= kStages - 1) {
        placeMarker();
        m_map[L / kPlaces]->scrollToPercentHorizontal(scrollPercentFor(L), 2, true);
    }
    drawPath();
    hideOpenLocks();
    updateStarReward(dm->getStageDifficulty(t));
    if (eng::Node* mark = getEffectSkeleton()) {
        // The mark follows the road as a list built now would place it: once 1-1 is cleared it
        // no longer points back at it. A mark already hidden stays hidden.
        eng::Vec2 at;
        if (dm->getIsReward_Quest_Tutorial(8) || dm->getIsReward_Quest_Tutorial(28) || !guidePlace(at))
            mark->setVisible(false);
        else
            mark->setPosition(at);
    }
}

// The bar is refreshed on each draw, not on the one-second timer; the check skips it while there
// is no gold label.
void PopupStageList::draw(eng::DrawContext&) {
    if (m_bar.goldLabel) m_bar.refresh();
}

// Takes the background out of the cache so that its memory can be freed once no sprite uses it.
// The key is built from the selected type again, so it matches what buildFrame loaded as long as
// the selection hasn't changed.
void PopupStageList::onExit() {
    const std::string bg = backgroundOf(stageType());
    eng::TextureCache::getInstance()->removeTextureForKey(bg);
    eng::SpriteFrameCache::getInstance()->removeSpriteFrameByName(bg);
    Custom_Pop::onExit();
}

// Its result takes the same way back as the entry popup's, through popCallback_Ok.
void PopupStageList::setTutorial1() {
    openTutorialOnce(7, this, [this](eng::Ref* sender) { popCallback_Ok(sender); });
}

void PopupStageList::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type == eng::ui::TouchEventType::ENDED) reportTagOf(sender);
}
