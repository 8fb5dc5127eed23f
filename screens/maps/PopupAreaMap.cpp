/*
 * Runs a map screen of several pages, shaped by m_settings, on which a tapped stage button leads
 * to an entry box and then to the battle. onInit builds the pages with one layer per difficulty,
 * fills those layers with stage buttons, and afterwards shows one page and one difficulty at a
 * time by switching visibility. The chosen difficulty, stage and battle flag live in the data
 * store, so methods write there first and then redraw from it. A timer picks up the end of a
 * battle and brings energy and stars up to date.
 */
#include "screens/maps/PopupAreaMap.h"

#include <algorithm>
#include <climits>

#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/SpriteFrameCache.h"
#include "engine/visuals/TextureCache.h"
#include "screens/stages/C_STAGE_PARTS.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"

using namespace C_STAGE_PARTS;

bool PopupAreaMap::onInit() {
    const eng::Size win = winSize();
    addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 255), win.width, win.height));
    // Runs ahead of the first use of m_settings in this method, so a change made to the settings
    // in this hook still shapes the whole build.
    beforeBuild();
    m_nChargeInterval = kChargeInterval;
    // Both containers get their full size before anything is built, because buildPage and
    // buildStage write by index.
    m_pages.assign(m_settings.pages, Page{});
    for (auto& slots : m_stage) slots.assign(kSlots * m_settings.pages, C_MAP_PARTS::StageButton{});
    for (int k = 0; k < m_settings.pages; ++k) buildPage(k);
    // The page buttons exist only when pageButtons is set, so pagesOpen relies on that setting
    // too.
    if (m_settings.pagesOpen)
        for (int k = 0; k < m_settings.pages; ++k)
            onEnded(m_pages[k].button, [this, k] {
                m_nCurrentPage = k;
                setOpenStageLayer(k);
            });
    setOpenStageLayer(0);

    auto close = [this] { C_POPUP_MGR::init()->deletePopup(this); };
    addButton(this, "12_map_exit.png", eng::Vec2(win.width - 20, win.height - 15), "exit_button", close);
    addButton(this, "12_map_back.png", eng::Vec2(20, win.height - 15), "back_button", close);

    m_bar.build(this);
    // Without the shop, the plus buttons are given handlers that do nothing.
    if (!m_settings.shopPlus)
        for (C_Button* plus : {m_bar.goldPlus, m_bar.energyPlus, m_bar.diaPlus})
            if (plus) onEnded(plus, [] {});
    m_bar.refresh();

    // The stage buttons must exist before buildMarker, which hangs its marker on one of them.
    initList();
    buildMarker();
    if (m_settings.arrows) {
        m_pLeft = addButton(this, "12_map_left.png", eng::Vec2(30, win.height / 2), "left_arrow", [this] { turnPage(-1); });
        m_pRight = addButton(this, "12_map_right.png", eng::Vec2(win.width - 30, win.height / 2), "right_arrow",
                             [this] { turnPage(1); });
    }
    addButton(this, "12_map_star_rewards.png", eng::Vec2(25, 25), "star_rewards", [] {});
    m_picker.build(this, win.width - m_settings.selectorX, store()->getStageDifficulty(m_settings.map),
                   [this](int d) { pickDifficulty(d); });

    // Called once by hand so that a battle flag already set is handled at once and not a second
    // later.
    updateTime(0);
    schedule(&PopupAreaMap::updateTime, 1.0f);
    return true;
}

void PopupAreaMap::buildPage(int k) {
    const eng::Size win = winSize();
    Page& page = m_pages[k];
    page.layer = eng::Layer::create();
    page.layer->setName(numbered("page_%d", k));
    // File numbers start at 1 while k starts at 0; onExit builds the same names to drop them from
    // the caches. If the picture is missing, the page is still built, without background or
    // shader.
    page.background = eng::Sprite::create(numbered(m_settings.background, k + 1));
    if (page.background) {
        page.background->setName("background");
        page.background->setScale(m_settings.backgroundScale);
        page.background->setAnchorPoint(eng::Vec2(0.5f, 0));
        page.background->setPosition(win.width / 2, 0);
        page.layer->addChild(page.background);
    }
    addChild(page.layer);
    page.titleBar = addSprite(page.layer, "12_map_title_bar.png", eng::Vec2(win.width / 2, win.height - 60));
    page.titleBar->setName("title_bar");
    // The page's title reads on its bar, so it is drawn over it.
    if (m_settings.titles)
        if (eng::Label* title = addLabel(page.layer, numbered("STAGE NAME -%02d-", k + 1), 4,
                                         eng::Vec2(win.width / 2, win.height - 52), eng::Color3B::WHITE, 0, 4)) {
            title->setName("title");
            title->setLocalZOrder(1);
        }
    page.layer->setVisible(false);
    // The difficulty layers are children of the popup, not of page.layer, so hiding a page does
    // not hide its stages; setOpenStageLayer has to switch both.
    for (int d = 0; d < C_MAP_PARTS::kDifficulties; ++d) {
        page.difficulty[d] = eng::Layer::create();
        page.difficulty[d]->setName(numbered("page_%d", k) + numbered("_difficulty_%d", d));
        addChild(page.difficulty[d]);
    }
    if (m_settings.pageButtons) {
        page.button = frameButton("12_map_quick.png");
        page.button->setName(numbered("page_button_%d", k));
        page.button->setPosition(eng::Vec2(win.width / 2 - 50 + 20.0f * k, win.height / 2 - 85));
        page.button->setScale(1.5f);
        page.button->setOpacity(150);
        addChild(page.button, INT_MAX);
    }
    if (m_settings.shader && page.background) C_MAP_PARTS::shadePage(page.background, m_settings.shader);
}

// Hides everything and then shows the one page and the one layer that match the stored difficulty.
// Callers that change the difficulty must store it first.
void PopupAreaMap::setOpenStageLayer(int page) {
    for (Page& p : m_pages) {
        p.layer->setVisible(false);
        for (eng::Layer* l : p.difficulty) l->setVisible(false);
        if (m_settings.pagesOpen && p.button) {
            p.button->setScale(1.5f);
            p.button->setOpacity(150);
        }
    }
    const int d = store()->getStageDifficulty(m_settings.map);
    // Tested after the hiding loop, so an unusable page or difficulty leaves an empty map and not
    // the previous page.
    if (d < 0 || d >= C_MAP_PARTS::kDifficulties || page < 0 || page >= m_settings.pages) return;
    m_pages[page].layer->setVisible(true);
    m_pages[page].difficulty[d]->setVisible(true);
    if (m_settings.pagesOpen && m_pages[page].button) {
        m_pages[page].button->setScale(2.0f);
        m_pages[page].button->setOpacity(255);
    }
}

void PopupAreaMap::turnPage(int by) {
    // Stops at the first and last page without wrapping round: on page 0, a step of -1 stays on 0.
    m_nCurrentPage = std::clamp(m_nCurrentPage + by, 0, m_settings.pages - 1);
    setOpenStageLayer(m_nCurrentPage);
}

void PopupAreaMap::pickDifficulty(int d) {
    // Stored before the switch, because setOpenStageLayer reads the difficulty back from the
    // store.
    store()->setStageDifficulty(m_settings.map, d);
    m_nCurrentPage = 0;
    setOpenStageLayer(0);
}

int PopupAreaMap::starsOf(int d, int s) const {
    // Maps that keep no stars show the full three on their buttons.
    if (!m_settings.storedStars) return 3;
    return std::clamp(store()->getClearStageStar(stageTypeOf(s), d, stageNumberOf(d, s) - 1), 0, 3);
}

void PopupAreaMap::initList() {
    // Runs over the three pickable difficulties, so the layers of the fourth stay without buttons.
    for (int d = 0; d < C_MAP_PARTS::kPickable; ++d)
        for (int s = 0; s < kSlots * m_settings.pages; ++s) buildStage(d, s);
}

void PopupAreaMap::buildStage(int d, int s) {
    const eng::Size win = winSize();
    // Slot 7 of the first page is row 1, column 2 and reads "1-8". The column comes from s itself,
    // so kSlots must be a multiple of 5 for rows to start at column 0 on later pages.
    const int page = s / kSlots, row = (s % kSlots) / 5, column = s % 5;
    const char* frame = column < 4 ? "12_map_circle.png" : row == 0 ? "12_map_semiboss_circle.png" : "12_map_boss_circle.png";
    C_MAP_PARTS::StageButton b = C_MAP_PARTS::stageButton(frame, page + 1, 5 * row + column + 1, starsOf(d, s));
    const eng::Size size = b.button->getContentSize();
    if (column == 4 && row == 1) {
        eng::Sprite* sign = addSprite(b.button, "12_map_boss_text.png",
                                      eng::Vec2(size.width * 0.5f, size.height - m_settings.bossTextDrop));
        sign->setScale(0.5f);
    }
    // The tighter layout with connecting lines applies to the first difficulty alone, and only if
    // the map asks for it.
    const bool close = m_settings.firstMapLayout && d == 0;
    const float y = win.height * 0.5f + 40 - 70.0f * row - 5;
    eng::Layer* layer = m_pages[page].difficulty[d];
    if (close && column < 4) {
        // Centred in the gap between two buttons: those of columns 0 and 1 stand at -140 and -70,
        // and the line at -105. It is added before its button, and so lies under it.
        eng::Sprite* line = addSprite(nullptr, "12_map_line.png", eng::Vec2(win.width * 0.5f - 105 + 70.0f * column, y));
        line->setScale(1.1f);
        layer->addChild(line);
    }
    // Both spacings centre five columns on the screen: -140 to 140 in steps of 70, or -160 to 160
    // in steps of 80.
    const float x0 = close ? -140.0f : -160.0f, step = close ? 70.0f : 80.0f;
    const float scale = close ? 1.1f : m_settings.firstMapLayout ? 1.0f : 1.25f;
    b.button->setPosition(eng::Vec2(win.width * 0.5f + x0 + step * column, y));
    b.button->setScale(scale);
    // Tags stay distinct across difficulties only while tagStride is at least the number of stages
    // in one difficulty.
    b.button->setTag(m_settings.tagStride * d + s + m_settings.tagBase);
    layer->addChild(b.button);
    onEnded(b.button, [this, d, s] { enterStage(d, s); });
    // Kept so that refreshStars and buildMarker can find the nodes again.
    m_stage[d][s] = b;
}

void PopupAreaMap::buildMarker() {
    if (m_settings.markerBelow <= 0) return;
    C_DATA_MANAGER* dm = store();
    const int latest = dm->getStageClearLatestNum(dm->getSelectMapNum());
    if (latest < 0 || latest >= m_settings.markerBelow) return;
    const int perDifficulty = kSlots * m_settings.pages;
    // The latest number counts through the difficulties in turn: with 60 stages in each, 75 means
    // difficulty 1, slot 15. markerBelow must therefore stay within what m_stage holds.
    C_Button* target = m_stage[latest / perDifficulty][latest % perDifficulty].button;
    if (!target) return;
    m_pNextMarker = eng::SkeletonNode::createWithFiles("ui/spine/auto/effect_03.json", "ui/spine/auto/effect_03.atlas");
    m_pNextMarker->setName("next_marker");
    const eng::Size s = target->getContentSize();
    m_pNextMarker->setPosition(s.width / 2 + 0.5f, s.height / 2);
    // As a child of the button, the marker is hidden together with its page and difficulty.
    target->addChild(m_pNextMarker);
    m_pNextMarker->setTimeScale(1);
    m_pNextMarker->setScale(0.3f);
    m_pNextMarker->setTag(kMarkerTag);
    m_pNextMarker->setAnimation(0, "idle", true);
    m_pNextMarker->setVisible(true);
}

void PopupAreaMap::enterStage(int d, int s) {
    C_DATA_MANAGER* dm = store();
    // Type and number go into the store before the entry box is created, so the box can already
    // read the chosen stage.
    dm->setSelectStageType(stageTypeOf(s));
    dm->setSelectStageNum(stageNumberOf(d, s));
    openEntry();
}

void PopupAreaMap::openEntry() {
    Custom_Pop* entry = C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_KINGDOM_ENTER);
    if (!entry) return;
    entry->showPopup(store()->getBgLayer());
    entry->setCallBackFunc2([this](eng::Ref* sender, int) { popCallback_Ok(sender); });
}

void PopupAreaMap::refreshStars() {
    for (int d = 0; d < C_MAP_PARTS::kPickable; ++d)
        for (int s = 0; s < kSlots * m_settings.pages; ++s)
            if (m_stage[d][s].stars) m_stage[d][s].stars->setSpriteFrame(C_MAP_PARTS::starFrame(starsOf(d, s)));
}

void PopupAreaMap::updateTime(float) {
    C_DATA_MANAGER* dm = store();
    // The flag works as a one-time signal: the first tick that sees it does the work and clears
    // it, and later ticks return here.
    if (!dm->getIsBattle1()) return;
    checkChargeTime();
    dm->setIsBattle1(false);
    if (m_settings.storedStars) refreshStars();
}

void PopupAreaMap::draw(eng::DrawContext&) {
    // Frames can be drawn before the bar exists, so its label is tested first.
    if (!m_bar.diaLabel) return;
    m_bar.refreshDia();
    if (m_settings.goldEachFrame) m_bar.refreshGold();
}

void PopupAreaMap::onExit() {
    for (int k = 1; k <= m_settings.pages; ++k) {
        const std::string bg = numbered(m_settings.background, k);
        eng::TextureCache::getInstance()->removeTextureForKey(bg);
        eng::SpriteFrameCache::getInstance()->removeSpriteFrameByName(bg);
    }
    Custom_Pop::onExit();
}

void PopupAreaMap::popCallback_Ok(eng::Ref* sender) {
    // Passes on two continuations, one that checks the energy charge and one that starts the
    // stage; the choice between them is made by answerStageEntry.
    answerStageEntry(sender, this, [this] { checkChargeTime(); }, [this] { startStage(); });
}

// The scene change is queued as an action on this node and not made directly inside the entry
// box's callback.
void PopupAreaMap::startStage() { runAction(eng::CallFunc::create([this] { pushScene(); })); }

void PopupAreaMap::checkChargeTime() { rechargeEnergy(m_nChargeInterval, false); }

void PopupAreaMap::pushScene() { pushStageLoading(); }

void PopupAreaMap::setTutorial1() {
    // The tutorial's answer goes through the same handler as the normal entry box, so both reach
    // the stage in the same way.
    openTutorialOnce(7, this, [this](eng::Ref* sender) { popCallback_Ok(sender); });
}

void PopupAreaMap::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    // Reacts to the end of a touch alone, so one tap is not also reported for its beginning or its
    // moves.
    if (type == eng::ui::TouchEventType::ENDED) reportTagOf(sender);
}
