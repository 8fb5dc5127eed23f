/*
 * Shows a scrolling row of area cards with their progress and stars, and opens the stage list of
 * the area that is tapped. The settings decide the number of cards, their layout, the unlock rule
 * and whether the guide features run, so one class serves several rows. Building goes from the
 * layers to the row, then the cards, the locks and the highlight, and later steps use the pointers
 * of earlier ones. A tap passes the unlock test, writes the area to the store and opens the list.
 * With the guide on, a one-second tick reacts to the store's unlock flag and drawing refreshes the
 * card texts.
 */
#include "screens/stages/PopupStageSelect.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "core/C_JSON_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/SpriteFrameCache.h"
#include "engine/visuals/TextureCache.h"
#include "screens/stages/C_STAGE_PARTS.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"

using namespace C_STAGE_PARTS;

namespace {
// Hides the node at once and fades it in over 0.3 seconds after the delay. Null is accepted
// because a card without layout A has no divider, info button or lock.
void fadeInLater(eng::Node* n, float delay) {
    if (!n) return;
    n->setOpacity(0);
    n->runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::FadeIn::create(0.3f)));
}

constexpr int kFirstMapAreas = 6;
}  // namespace

// The order counts: setOpenStageLayer walks the difficulty layers, so they must exist first, and
// initList hangs the card row on the background layer.
bool PopupStageSelect::onInit() {
    setName("PopupStageSelect");
    const eng::Size win = winSize();
    addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 255), win.width, win.height));
    m_nChargeInterval = kChargeInterval;

    m_pBgLayer = eng::Layer::create();
    m_pBgLayer->setName("background_layer");
    m_pBackground = eng::Sprite::create("bg/main/map_select_bg.png");
    m_pBackground->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_pBackground->setPosition(win.width / 2, win.height / 2);
    m_pBackground->setScale(2.45f);
    m_pBgLayer->addChild(m_pBackground);
    addChild(m_pBgLayer);

    for (int d = 0; d < 4; ++d) {
        m_difficultyLayer[d] = eng::Layer::create();
        addChild(m_difficultyLayer[d]);
    }
    setOpenStageLayer(0);

    addTopRow(this, text(m_settings.titleKey), 3, 3, [this] { C_POPUP_MGR::init()->deletePopup(this); });
    m_bar.build(this);
    initList();
    // Handles an unlock that is already waiting right away instead of after the first second.
    if (m_settings.guide) updateTime(0);
    schedule(&PopupStageSelect::updateTime, 1.0f);
    return true;
}

// The argument is ignored: the layer shown follows the stored difficulty of the selected area. A
// difficulty outside 0 to 3 shows none of the four, while the background stays visible.
void PopupStageSelect::setOpenStageLayer(int) {
    C_DATA_MANAGER* dm = store();
    for (eng::Layer* l : m_difficultyLayer) l->setVisible(false);
    m_pBgLayer->setVisible(false);
    const int d = dm->getStageDifficulty(dm->getSelectStageType());
    if (d >= 0 && d < 4) m_difficultyLayer[d]->setVisible(true);
    m_pBgLayer->setVisible(true);
}

// Rule 1 opens area 1 always and any other once the area before it has reached 10 clears: with
// area 2 at 9, area 3 is closed, at 10 it opens. Rule 2 asks the same, except that area 7 needs 20
// in area 6. Other rule values leave everything open.
bool PopupStageSelect::isOpen(int type) const {
    C_DATA_MANAGER* dm = store();
    if (m_settings.unlockRule == 1) return type == 1 || dm->getStageClearLatestNum(type - 1) >= 10;
    if (m_settings.unlockRule == 2)
        return type == 7 ? dm->getStageClearLatestNum(6) >= 20 : dm->getStageClearLatestNum(type - 1) >= 10;
    return true;
}

// Fills card i, whose slot in m_cards and whose parent row must already exist.
void PopupStageSelect::buildCard(int i) {
    C_DATA_MANAGER* dm = store();
    const eng::Size win = winSize();
    Card& c = m_cards[i];
    c.type = m_settings.firstType + i;
    const bool a = m_settings.layoutA;
    const float scale = a ? 1.7f : 1.5f;
    c.button = frameButton(numbered("stage_card_%02d.png", m_settings.firstImage + i));
    c.button->setName(numbered("area_card_%d", i));
    c.button->setScale(scale);
    c.button->setZoomScale(-0.01f);
    const eng::Size s = c.button->getContentSize();
    const float w = s.width, h = s.height;
    // The content size is unscaled, so the step multiplies it by the scale. A picture 100 wide at
    // 1.7 gives a step of 180, placing cards at x 70, 250 and 430. The parts below use plain w and
    // h because they sit in the button's own coordinates.
    c.button->setPosition(eng::Vec2(70 + (10 + w * scale) * i, win.height / 2 - 10));
    m_pRow->addChild(c.button);

    if (a) {
        c.title = addLabel(c.button, text(numbered("MAP_TITLE_%02d", c.type)), 1, eng::Vec2(w / 2, h - 15),
                           eng::Color3B::WHITE, 0.5f, m_settings.titleScaleSlot);
        c.divider = addSprite(c.button, "03_town_line.png", eng::Vec2(w / 2, h - 20.5f));
        c.divider->setScale(0.5f);
        c.progress = addLabel(c.button, "", 1, eng::Vec2(w / 2, h / 2 + 30.5f), eng::Color3B(180, 180, 180), 0, 1);
        c.starIcon = addSprite(c.button, "15_world_star.png", eng::Vec2(w / 2 - 7, h / 2 - 48));
        c.stars = addLabel(c.button, "", 1, eng::Vec2(w / 2, h / 2 - 48.5f), eng::Color3B(200, 200, 150),
                           m_settings.starSizeDelta, 1);
        // The text key is fixed when the card is built, while the text itself is looked up at the
        // tap.
        c.info = addButton(c.button, "09_shop_info.png", eng::Vec2(w / 2 + 20, h / 2 - 48), "info_button",
                           [key = numbered("TEXT_STAGE_%02d_GIMMICK", c.type)] { wideToast(text(key)); });
        c.info->setTag(c.type);
        c.info->setScale(0.7f);
        c.lock = addSprite(c.button, "15_world_lock.png", eng::Vec2(w / 2, h / 2 - 5));
        c.lock->setName("lock");
    } else {
        c.title = addLabel(c.button, text(numbered("MAP_TITLE_%02d", c.type)), 2, eng::Vec2(w / 2, h - 16),
                           eng::Color3B::WHITE, 0, 2);
        c.progress = addLabel(c.button, "", 2, eng::Vec2(w / 2, h / 2 + 39), eng::Color3B(180, 180, 180), 0, 2);
        c.starIcon = addSprite(c.button, "15_world_star.png", eng::Vec2(w / 2 - 7, h / 2 - 55));
        c.stars = addLabel(c.button, "", 2, eng::Vec2(w / 2, h / 2 - 55.1f), eng::Color3B(200, 200, 150), 0, 1);
    }
    c.title->setName("title");
    c.progress->setName("progress");
    c.progress->setAlignment(eng::TextHAlignment::LEFT);
    c.stars->setAlignment(eng::TextHAlignment::LEFT);
    c.stars->setName("star_count");
    // Anchored at its left edge, the count grows to the right, away from the star icon, when it
    // gains digits.
    c.stars->setAnchorPoint(eng::Vec2(0, 0.5f));
    // Without the guide these two texts are set only here; with it, draw writes them again.
    c.progress->setString(numbered("[%02d/30]", dm->getStageClearLatestNum(c.type)));
    c.stars->setString(numbered("x%d", dm->getStageTotalStar(c.type)));

    // Cards appear one after another: card 3 starts after 0.3 seconds and is fully visible at 0.6.
    const float delay = 0.1f * i;
    for (eng::Node* n : {static_cast<eng::Node*>(c.button), static_cast<eng::Node*>(c.title),
                         static_cast<eng::Node*>(c.divider), static_cast<eng::Node*>(c.progress),
                         static_cast<eng::Node*>(c.starIcon), static_cast<eng::Node*>(c.stars),
                         static_cast<eng::Node*>(c.info), static_cast<eng::Node*>(c.lock)})
        fadeInLater(n, delay);
}

void PopupStageSelect::initList() {
    const eng::Size win = winSize();
    m_pRow = eng::ui::ScrollView::create();
    m_pRow->setName("card_row");
    m_pRow->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
    m_pRow->setContentSize(win);
    m_pRow->setInnerContainerSize(eng::Size(m_settings.rowWidth, win.height));
    m_pRow->setScrollBarEnabled(false);
    m_pRow->setScrollBarWidth(4);
    m_pRow->setScrollBarPositionFromCorner(eng::Vec2(2, 2));
    m_pRow->setScrollBarColor(eng::Color3B::WHITE);
    m_pRow->setPosition(eng::Vec2(0, -4));
    m_pRow->addChild(eng::LayerColor::create(eng::Color4B(100, 0, 0, 0), win.width, win.height));
    m_pBgLayer->addChild(m_pRow);

    // The list gets its full size before any card is built, so the references taken in buildCard
    // stay valid.
    m_cards.assign(m_settings.cards, Card{});
    for (int i = 0; i < m_settings.cards; ++i) buildCard(i);
    if (m_settings.layoutA) applyLocks();

    if (m_settings.guide) {
        if (storyGuideDue()) {
            eng::SkeletonNode* mark = guideMark(0);
            mark->setPosition(70, win.height / 2 - 5);
            m_pRow->addChild(mark, INT_MAX);
            setEffectSkeleton(mark);
        }
        m_pHighlight = eng::SkeletonNode::createWithFiles("ui/spine/ui_effect/Ui_effect_09.json",
                                                          "ui/spine/ui_effect/Ui_effect_09.atlas");
        m_pHighlight->setName("highlight");
        m_pHighlight->setAnimation(0, "animation", true);
        m_pHighlight->setScale(0.425f);
        // Reads a card's position, so the cards must have been placed before this.
        m_pHighlight->setPosition(highlightPlace());
        m_pHighlight->setOpacity(0);
        m_pHighlight->runAction(eng::Sequence::create(eng::DelayTime::create(0.5f), eng::FadeIn::create(0.3f)));
        m_pRow->addChild(m_pHighlight, INT_MAX);
    }

    for (int i = 0; i < m_settings.cards; ++i) onEnded(m_cards[i].button, [this, i] { tapCard(i); });
}

// Needs the lock sprites of layout A and at least one card. It only ever hides locks, relying on
// them being visible from creation, so it can be repeated after an unlock but does not close an
// area again. In game mode 2 the locks vanish, yet closed cards keep their grey tint.
void PopupStageSelect::applyLocks() {
    const bool devMode = store()->getGameMode() == 2;
    m_cards[0].lock->setVisible(false);
    for (size_t i = 1; i < m_cards.size(); ++i) {
        Card& c = m_cards[i];
        if (isOpen(c.type)) {
            c.lock->setVisible(false);
            c.button->setColor(eng::Color3B::WHITE);
        } else {
            c.button->setColor(eng::Color3B(150, 150, 150));
        }
        if (devMode) c.lock->setVisible(false);
    }
}

// Counts the open areas from 2 to 6 and uses the count as a card index: with only 2 and 3 open it
// is 2, the third card. This finds the furthest open card when the row starts at area 1 and areas
// open in order. The clamp keeps a shorter row in range: four cards limit the index to 3.
eng::Vec2 PopupStageSelect::highlightPlace() const {
    int n = 0;
    for (int t = 2; t <= kFirstMapAreas; ++t) n += isOpen(t) ? 1 : 0;
    n = std::min(n, static_cast<int>(m_cards.size()) - 1);
    return m_cards[n].button->getPosition();
}

void PopupStageSelect::tapCard(int i) {
    const Card& c = m_cards[i];
    // Rule 0 has no locks and the first card under rule 1 is open anyway, so both skip the unlock
    // test.
    const bool gated = m_settings.unlockRule != 0 && !(m_settings.unlockRule == 1 && i == 0);
    if (!gated) {
        if (m_settings.guide && i == 0 && getEffectSkeleton()) getEffectSkeleton()->setVisible(false);
        openList(c.type);
        return;
    }
    // Game mode 2 lets closed areas through, matching applyLocks, which hides their locks.
    if (store()->getGameMode() != 2 && !isOpen(c.type)) {
        toast(text("TEXT_STAGE_UNLOCK_DESC"));
        return;
    }
    openList(c.type);
}

void PopupStageSelect::openList(int type) {
    // The area is stored before the list is created, so it is in place for whatever the list
    // reads.
    store()->setSelectStageType(type);
    if (Custom_Pop* list = C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_STAGE_LIST)) list->showPopup(this);
}

// The elapsed time is not used, which lets onInit call this with 0. The unlock flag is cleared as
// it is taken, so one unlock causes one redraw and the other ticks return early.
void PopupStageSelect::updateTime(float) {
    if (!m_settings.guide) return;
    C_DATA_MANAGER* dm = store();
    if (!dm->getIsStageUnLock()) return;
    dm->setIsStageUnLock(false);
    applyLocks();
    if (m_pHighlight) m_pHighlight->setPosition(highlightPlace());
}

void PopupStageSelect::draw(eng::DrawContext&) {
    // A missing gold label means the currency bar is not built yet, so there is nothing to
    // refresh.
    if (!m_bar.goldLabel) return;
    m_bar.refresh();
    if (!m_settings.guide) return;
    C_DATA_MANAGER* dm = store();
    for (const Card& c : m_cards) {
        c.progress->setString(numbered("[%02d/30]", dm->getStageClearLatestNum(c.type)));
        c.stars->setString(numbered("x%d", dm->getStageTotalStar(c.type)));
    }
}

// Drops the background of the area selected last, for area 3 "bg/map/12_background_03.png", using
// one name for both the texture and the sprite frame. The base class's exit runs after that.
void PopupStageSelect::onExit() {
    const std::string bg = numbered("bg/map/12_background_%02d.png", store()->getSelectStageType());
    eng::TextureCache::getInstance()->removeTextureForKey(bg);
    eng::SpriteFrameCache::getInstance()->removeSpriteFrameByName(bg);
    Custom_Pop::onExit();
}

// Leaves the answer to answerStageEntry and passes it two steps, the energy recharge and the scene
// push. The push is wrapped in an action so that it runs from the action system and not inside
// this handler.
void PopupStageSelect::popCallback_Ok(eng::Ref* sender) {
    answerStageEntry(sender, this, [this] { checkChargeTime(); },
                     [this] { runAction(eng::CallFunc::create([this] { pushScene(); })); });
}

void PopupStageSelect::checkChargeTime() { rechargeEnergy(m_nChargeInterval, false); }

void PopupStageSelect::pushScene() { pushStageLoading(); }

void PopupStageSelect::setTutorial1() {
    // The tutorial box answers through popCallback_Ok, the same way as the screen's other
    // children.
    openTutorialOnce(7, this, [this](eng::Ref* sender) { popCallback_Ok(sender); });
}

void PopupStageSelect::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    // Reacts only to the end of a touch, so a press or a drag reports nothing.
    if (type == eng::ui::TouchEventType::ENDED) reportTagOf(sender);
}
