// The character screen's frame: background, title, close buttons, counters, the two hero pages
// with their tabs, previews and select buttons, the per-frame flags, closing and the tutorial
// steps that point at the frame.
#include "screens/growth/PopupCharacter.h"

#include <climits>

#include "core/C_SPINE_MGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/input/Touch.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "screens/growth/C_SKIN_MGR.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_HERO_LOOK.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SCREEN_PARTS.h"
#include "ui/C_SIMPLEPOP_MGR.h"
#include "ui/C_SimplePop_Slot.h"
#include "ui/C_TOAST_PARTS.h"

namespace {
// Builds the character screen around two hero pages and keeps it in step with the store. onInit
// lays the parts down in a fixed order, because later builders attach nodes to pages and boxes
// that earlier ones stored in members. After that, the tabs mostly switch images, colours and
// visibility, and shownHero names the page that setTab acts on, which may differ from the hero
// being played. Changes made in skill and skin cells come back as store flags, which draw answers
// and clears. Closing drops pending stat points and recalculates both heroes before the base class
// closes the popup.
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::getInstance(); }
const auto kFrame = eng::ui::TextureResType::PLIST;
const eng::Color4B kDimCaption(166, 161, 139, 255);
const char* const kTabImage = "06_inventory_left_index_sqaure.png";
const char* const kTabImageSelected = "06_inventory_left_index_sqaure_select.png";
const char* const kHeroTabImage = "06_inventory_index_square.png";
const char* const kHeroTabImageSelected = "06_inventory_index_square_select.png";
// The warrior level the archer needs before it can be played.
constexpr int kArcherUnlockLevel = 30;

eng::Size win() { return eng::Director::getInstance()->getWinSize(); }

// Runs the callback on release and ignores the other touch phases, so a cancelled press does
// nothing. The listener holds its own copy of fn, which lets callers pass a temporary lambda.
void onEnded(C_Button* b, std::function<void()> fn) {
    b->addTouchEventListener([fn](eng::Ref*, eng::ui::TouchEventType t) {
        if (t == eng::ui::TouchEventType::ENDED) fn();
    });
}

void toast(const std::string& key, float stay) {
    C_DATA_MANAGER* dm = sdm();
    if (C_SimplePop_Slot* t = C_SIMPLEPOP_MGR::init()->createSlot())
        t->setSlot(dm->getMainSceneLayer(), "", dm->getTextData(key), 0, stay, 0, 0);
}

// Centres the text from the parent's content size at the moment of the call, so the parent needs
// its image or size first. The label is returned so that callers can change its text or colour
// later.
eng::Label* caption(eng::Node* on, const std::string& text, const eng::Color4B& colour, bool outline) {
    eng::Label* l = C_TOAST_PARTS::makeLabel(text, 2, 0, 2);
    l->setTextColor(colour);
    if (outline) l->enableOutline(eng::Color4B::BLACK, 1);
    l->setPosition(on->getContentSize().width / 2, on->getContentSize().height / 2);
    on->addChild(l, 1);
    return l;
}
}  // namespace

PopupCharacter* PopupCharacter::create() { return eng::createWithInit<PopupCharacter>(); }

bool PopupCharacter::onInit() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    dm->setQuest_Tutorial_Value(9, 1);
    dm->setStateAll(dm->getCharacterType());
    // The screen opens on the hero being played. setTab reads shownHero, so it is set before the
    // tab calls further down.
    shownHero = dm->getCharacterType();
    pageTabCount = {{kTabs, kTabs}};
    heroCount = kHeroes;
    C_SPINE_MGR* spine = C_SPINE_MGR::init();
    // Both skeleton sets are loaded before initCharacterSpine, which takes its previews from this
    // manager.
    spine->loadSpineDataByCharacter();
    spine->loadSpineDataBySkin();

    clickEffect = eng::SkeletonNode::createWithFiles("effect/click/click.json", "effect/click/click.atlas");
    clickEffect->setTimeScale(1);
    clickEffect->setScale(0.2f);
    clickEffect->setVisible(false);
    clickEffect->setName("click_effect");
    // INT_MAX keeps the touch effect in front of the hero tabs, which are added one step lower at
    // INT_MAX - 1.
    addChild(clickEffect, INT_MAX);
    C_SKIN_MGR::init();

    buildFrame();
    buildHeroTabs();
    // The pages come before everything that hangs on them: previews, select buttons, stat boxes,
    // page tabs and preset buttons are added as their children.
    for (int h = 0; h < kHeroes; ++h) {
        heroPage[h] = eng::Layer::create();
        heroPage[h]->setPosition(0, 0);
        heroPage[h]->setName(eng::stringFormat("hero_page_%d", h));
        addChild(heroPage[h]);
    }
    initCharacterSpine();
    // Runs after the previews exist, since it shows the played hero's preview and they are all
    // created hidden.
    setCharacterChange(dm->getCharacterType());
    // initList reads the size of these boxes and puts the scroll lists inside them, so they have
    // to be in place before it runs.
    for (int h = 0; h < kHeroes; ++h) {
        eng::Scale9Sprite* box = eng::Scale9Sprite::createWithSpriteFrameName("04_character__stat_box_00_100.png");
        box->setPreferredSize(eng::Size(350, 194));
        box->setPosition(win().width / 2 + 64, win().height / 2 - 20);
        box->setName("stat_box");
        heroPage[h]->addChild(box);
        statBox[h] = box;
    }
    buildPageTabs();
    buildPresets();
    initList();
    // Waits until tabs, lists and presets are built. It lights the stats tab, hides the other two
    // lists and hides the skill controls, which were created visible.
    setTab(0);
    setLeftTab(dm->getCharacterType());
    // Refreshes the currency counters about ten times a second rather than on every frame.
    schedule([this](float dt) { updateText(dt); }, "updateText", 0.1f);
    setStatEffect();
    setUpdate();
    return true;
}

void PopupCharacter::buildFrame() {
    C_DATA_MANAGER* dm = sdm();
    C_SCREEN_PARTS::fullScreenFrame(this, "bg/town/04_character_background.png", dm->getTextData("TEXT_CHARACTER"),
                                    [this] { closeScreen(); });
    // The frame helper does not hand its buttons back, so they are picked up by name. A missing
    // name or a node of another type leaves the member null.
    m_pExitButton = dynamic_cast<C_Button*>(getChildByName("close_button"));
    m_pBackButton = dynamic_cast<C_Button*>(getChildByName("back_button"));

    m_currency.build(this);
}

void PopupCharacter::buildHeroTabs() {
    C_DATA_MANAGER* dm = sdm();
    const char* const keys[kHeroes] = {"TEXT_CHARACTER_WARRIOR", "TEXT_CHARACTER_ARCHER"};
    for (int h = 0; h < kHeroes; ++h) {
        C_Button* b = C_Button::create(kHeroTabImage, "", "", kFrame);
        const eng::Size s = b->getContentSize();
        // Stacks the tabs downwards with a gap of 2. With a tab 40 high, the archer's centre lies
        // 42 below the warrior's, at 49 above the middle of the screen instead of 91.
        b->setPosition(5 + s.width / 2, win().height / 2 + 91 - h * (s.height + 2));
        b->setName(eng::stringFormat("hero_tab_%d", h));
        addChild(b, INT_MAX - 1);
        heroTabButton[h] = b;
        heroTabLabel[h] = caption(b, dm->getTextData(keys[h]), kDimCaption, false);
        if (h == dm->getCharacterType()) b->loadTextureNormal(kHeroTabImageSelected, kFrame);
        onEnded(b, [this, h] {
            // shownHero changes first because setLeftTab ends in setTab(0), which works on
            // shownHero. Looking at a hero here does not make it the played one; that takes the
            // select button and onSelectHero.
            shownHero = h;
            setLeftTab(h);
            setCharacterChange(h);
        });
    }
}

void PopupCharacter::buildPageTabs() {
    C_DATA_MANAGER* dm = sdm();
    const char* const keys[kTabs] = {"TEXT_STAT", "TEXT_SKILL", "TEXT_COSTUME"};
    for (int h = 0; h < kHeroes; ++h) {
        for (int t = 0; t < kTabs; ++t) {
            C_Button* b = C_Button::create(kTabImage, "", "", kFrame);
            b->setPressedActionEnabled(false);
            b->setTag(t);
            b->setName(eng::stringFormat("page_tab_%d", t));
            // The tabs touch each other, since the step is exactly one button width. With a width
            // of 60 their centres lie at -81, -21 and 39 from the middle of the screen.
            b->setPosition(win().width / 2 - 81 + t * b->getContentSize().width, win().height / 2 + 87);
            heroPage[h]->addChild(b);
            pageTabButton[h][t] = b;
            pageTabLabel[h][t] = caption(b, eng::stringFormat("Tab_%02d", t + 1), kDimCaption, false);
            pageTabLabel[h][t]->setString(dm->getTextData(keys[t]));
            if (t == 0) {
                b->loadTextureNormal(kTabImageSelected, kFrame);
                pageTabLabel[h][t]->setTextColor(eng::Color4B::WHITE);
            }
            // No hero is captured. setTab uses shownHero, and a tab can be tapped while its own
            // page is the visible one, so the two agree.
            onEnded(b, [this, t] { setTab(t); });
        }
    }
}

// Creates all six scroll lists before any tab is filled, because the tab builders look their list
// up in tabScroll. The height leaves 14 units of the box free.
void PopupCharacter::initList() {
    for (int h = 0; h < kHeroes; ++h) {
        const eng::Size box = statBox[h]->getContentSize();
        for (int t = 0; t < kTabs; ++t) {
            tabScroll[h][t] = C_SCREEN_PARTS::listView(statBox[h], eng::stringFormat("tab_scroll_%d", t),
                                                       eng::Size(box.width - 8, box.height - 14), eng::Vec2(0, 6), box);
        }
    }
    // For each hero the stats tab comes before the skills tab: buildSkillTab places its detail box
    // by the size of secondStatBox and falls back to a fixed size when that is null.
    setCharacterStat01();
    setCharacterSkill01();
    setCharacterSkin01();
    setCharacterStat02();
    setCharacterSkill02();
    setCharacterSkin02();
}

// ------------------------------------------------------------------------------ previews

eng::SkeletonNode* PopupCharacter::makeBasePreview(int hero, const char* animation) {
    // Missing skeleton data is logged and gives null. placePreview accepts that and leaves the
    // hero without a preview, so users of heroSkeleton check for null.
    eng::SkeletonData* data = C_SPINE_MGR::init()->getSkeletonData_Character(hero);
    if (!data) {
        eng::log("character preview: no skeleton data for hero %d", hero);
        return nullptr;
    }
    eng::SkeletonNode* s = eng::SkeletonNode::createWithData(data);
    s->setAnimation(0, animation, true);
    s->setTimeScale(0.8f);
    s->setScale(0.175f);
    C_HERO_LOOK::dress(s, hero);
    return s;
}

// Returns null when the worn number has no skeleton, which tells initCharacterSpine to use the
// base preview instead.
eng::SkeletonNode* PopupCharacter::makeSkinPreview(int hero, float timeScale) {
    C_DATA_MANAGER* dm = sdm();
    const int skin = dm->getCostumeSelectedNum(hero);
    // One worn number serves skins and paid costumes, and only skins 1 to 3 have skeletons: any
    // other number shows the hero's own skeleton in its equipment.
    eng::SkeletonData* data = C_SPINE_MGR::init()->getSkeletonData_Skin(hero, skin);
    if (!data) return nullptr;
    eng::SkeletonNode* s = eng::SkeletonNode::createWithData(data);
    s->setAnimation(0, "idle", true);
    s->setTimeScale(timeScale);
    // The warrior's skins are drawn slightly smaller than the archer's. rebuildPreviews repeats
    // the same two scales, so a change here belongs there too.
    s->setScale(hero == 0 ? 0.15f : 0.175f);
    return s;
}

// Swaps the hero's preview, taking the old node off the page first so that two never overlap. The
// new node is left visible, and callers that may be handling the hidden hero set its visibility
// afterwards.
void PopupCharacter::placePreview(int hero, eng::SkeletonNode* preview) {
    if (heroSkeleton[hero]) {
        heroSkeleton[hero]->removeAllChildrenWithCleanup(true);
        heroSkeleton[hero]->removeFromParentAndCleanup(true);
    }
    // Stored even when null, so the member does not keep pointing at the node just removed.
    heroSkeleton[hero] = preview;
    if (!preview) return;
    preview->setPosition(70, 20);
    preview->setName("hero_preview");
    heroPage[hero]->addChild(preview);
}

void PopupCharacter::initCharacterSpine() {
    C_DATA_MANAGER* dm = sdm();
    for (int h = 0; h < kHeroes; ++h) {
        // A costume choice is tried first, then the base skeleton. If the warrior wears number 5,
        // makeSkinPreview finds no skeleton and returns null, so the next line builds the
        // "idle_stat" preview.
        eng::SkeletonNode* preview = dm->getIsSelectCostume(h) ? makeSkinPreview(h, 1) : nullptr;
        if (!preview) preview = makeBasePreview(h, h == 0 ? "idle_stat" : "idle");
        placePreview(h, preview);
        // Both start hidden; setCharacterChange then reveals one.
        if (preview) preview->setVisible(false);
    }
    // These strings are looked up as animation names in the effect's skeleton, and onSelectHero
    // passes the same two. Correcting the spelling in code alone would break the lookup.
    const char* const animations[kHeroes] = {"worrior", "archer"};
    for (int h = 0; h < kHeroes; ++h) {
        // The effect nodes are created once. A later call would reuse them and just play the
        // animation again, one time through.
        if (!heroEffect[h]) {
            heroEffect[h] = eng::SkeletonNode::createWithFiles("ui/spine/ui_effect/Ui_effect_10.json",
                                                               "ui/spine/ui_effect/Ui_effect_10.atlas");
            heroEffect[h]->setPosition(85, 80);
            heroEffect[h]->setScale(0.5f);
            heroEffect[h]->setName("hero_effect");
            heroPage[h]->addChild(heroEffect[h], INT_MAX);
        }
        heroEffect[h]->setTimeScale(1);
        heroEffect[h]->setAnimation(0, animations[h], false);
    }
}

void PopupCharacter::resetCharacterSpine(int hero) {
    placePreview(hero, makeBasePreview(hero, "idle"));
}

void PopupCharacter::rebuildPreviews() {
    C_DATA_MANAGER* dm = sdm();
    for (int h = 0; h < kHeroes; ++h) {
        eng::SkeletonNode* skin = nullptr;
        // The skeleton lookup serves here as a test that the worn number has a skin. The node
        // itself is then built from the file names in columns 11 and 12 of the skin's table row.
        if (dm->getIsSelectCostume(h) && C_SPINE_MGR::init()->getSkeletonData_Skin(h, dm->getCostumeSelectedNum(h))) {
            // The skin's own files, as its table names them.
            const char* table = h == 0 ? "skin_warrior" : "skin_archer";
            const int row = dm->getCostumeSelectedNum(h);
            const std::string json = dm->getXmlGameData(table, row, 11);
            const std::string atlas = dm->getXmlGameData(table, row, 12);
            skin = eng::SkeletonNode::createWithFiles(json, atlas);
            skin->setAnimation(0, "idle", true);
            skin->setTimeScale(1);
            skin->setScale(h == 0 ? 0.15f : 0.175f);
        }
        if (skin)
            placePreview(h, skin);
        else
            resetCharacterSpine(h);
        // A newly placed preview is visible, so the hero not being looked at has to be hidden
        // again, or it would stand ready on its page without setCharacterChange having chosen it.
        if (heroSkeleton[h]) heroSkeleton[h]->setVisible(h == shownHero);
    }
}

void PopupCharacter::draw(eng::DrawContext&) {
    C_DATA_MANAGER* dm = sdm();
    if (!dm) return;
    // The flag is cleared after the refresh, so several changes between two frames cost one
    // setUpdate.
    if (dm->getSkillChange()) {
        setUpdate();
        dm->setSkillChange(false);
    }
    if (dm->getCostumeChangedPop()) {
        rebuildPreviews();
        dm->setCostumeChangedPop(false);
    }
}

// ------------------------------------------------------------------------------ heroes and tabs

void PopupCharacter::setCharacterChange(int hero) {
    C_DATA_MANAGER* dm = sdm();
    // The played hero and the `hero` argument may differ. With the warrior played and 1 passed,
    // the archer's button appears with the "select" text, while the warrior's hidden button keeps
    // "selected".
    const int played = dm->getCharacterType();
    for (int h = 0; h < kHeroes; ++h) {
        // The first call creates the buttons and later calls restyle them, so the touch listener
        // is attached once per hero.
        if (!selectButton[h]) {
            C_Button* b = C_Button::create(kHeroTabImageSelected, "", "", kFrame);
            b->setPressedActionEnabled(false);
            b->setPosition(65, 28);
            b->setName("select_button");
            heroPage[h]->addChild(b, INT_MAX - 1);
            selectButton[h] = b;
            selectLabel[h] = caption(b, "", eng::Color4B::WHITE, true);
            onEnded(b, [this, h] { onSelectHero(h); });
        }
        selectLabel[h]->setString(dm->getTextData(h == played ? "TEXT_SELECTED" : "TEXT_SELECT"));
        // The images are used the other way round from the tabs: the hero already played gets the
        // plain image, and the one that can still be chosen gets the highlighted image.
        selectButton[h]->loadTextureNormal(h == played ? kHeroTabImage : kHeroTabImageSelected, kFrame);
        selectButton[h]->setVisible(false);
        selectButton[h]->setEnabled(false);
        if (heroSkeleton[h]) heroSkeleton[h]->setVisible(false);
    }
    // An index outside 0 and 1 leaves both buttons and both previews hidden.
    if (hero < 0 || hero >= kHeroes) return;
    selectButton[hero]->setVisible(true);
    selectButton[hero]->setEnabled(true);
    if (heroSkeleton[hero]) heroSkeleton[hero]->setVisible(true);
}

void PopupCharacter::onSelectHero(int hero) {
    C_DATA_MANAGER* dm = sdm();
    // The archer is tied to the warrior's level, not its own. At warrior level 29 the toast
    // appears and nothing changes; at 30 the choice goes through.
    if (hero == 1 && dm->getLevel(0) < kArcherUnlockLevel) {
        toast("TEXT_NOT_ENOUGH_WARRIOR_LEVEL", 0.75f);
        return;
    }
    if (dm->getCharacterType() == hero) return;
    // The store is updated before setCharacterChange, which reads the played hero back from it to
    // pick texts and images.
    dm->setCharacterType(hero, true);
    setCharacterChange(hero);
    // Raises the flag that draw polls, so markers, cells and levels are refreshed on a following
    // frame.
    dm->setSkillChange(true);
    heroEffect[hero]->setAnimation(0, hero == 0 ? "worrior" : "archer", false);
    shownHero = hero;
    selectLabel[hero]->setString(dm->getTextData("TEXT_SELECTED"));
}

// The caller has to set shownHero beforehand: setTab(0) inside the loop works on shownHero and
// uses neither `hero` nor `i`.
void PopupCharacter::setLeftTab(int hero) {
    for (int i = 0; i < kHeroes; ++i) {
        const bool on = i == hero;
        heroTabLabel[i]->setTextColor(on ? eng::Color4B::WHITE : kDimCaption);
        heroTabButton[i]->loadTextureNormal(on ? kHeroTabImageSelected : kHeroTabImage, kFrame);
        heroPage[i]->setVisible(on);
        statBox[i]->setVisible(on);
        setTab(0);
    }
}

void PopupCharacter::setTab(int tab) {
    C_DATA_MANAGER* dm = sdm();
    const int h = shownHero;
    // Returns quietly when the page tabs do not exist yet, so an early call during construction
    // does no harm.
    if (h < 0 || h >= kHeroes || !pageTabButton[h][0]) return;
    const int guide = dm->getQuest_Tutorial_AchieveNum();
    // The pointing marks belong to the warrior's stats tab, and show while tutorial number 10 is
    // current and its reward has not been taken. Any other tab or hero hides them.
    const bool marks = h == 0 && tab == 0 && guide == 10 && !dm->getIsReward_Quest_Tutorial(10);
    for (eng::SkeletonNode* m : statTutorialMark)
        if (m) m->setVisible(marks);
    // A tab number that matches no index, such as 5, leaves every tab dim and every list hidden.
    for (int i = 0; i < pageTabCount[h]; ++i) {
        const bool on = i == tab;
        pageTabButton[h][i]->loadTextureNormal(on ? kTabImageSelected : kTabImage, kFrame);
        pageTabLabel[h][i]->setTextColor(on ? eng::Color4B::WHITE : kDimCaption);
        if (tabScroll[h][i]) tabScroll[h][i]->setVisible(on);
    }
    // Tab 1 is the skills tab. Its detail box and preset buttons lie outside the scroll list, so
    // hiding the list does not hide them.
    showSkillControls(tab == 1);
}

void PopupCharacter::updateText(float) { m_currency.refresh(); }

// ------------------------------------------------------------------------------ touches, results, closing

bool PopupCharacter::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (clickEffect && touch) {
        // The touch arrives in screen coordinates, while the effect is a child of this layer and
        // needs the layer's own.
        clickEffect->setPosition(convertToNodeSpace(touch->getLocation()));
        clickEffect->setVisible(true);
        clickEffect->setAnimation(0, "click", false);
    }
    return true;
}

void PopupCharacter::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type == eng::ui::TouchEventType::ENDED) reportTagOf(sender);
}

void PopupCharacter::popCallback_Ok(eng::Ref* popup) {
    auto* child = dynamic_cast<Custom_Pop*>(popup);
    // The tag is read before deletePopup, as the popup may not outlive that call. A sender that is
    // not a Custom_Pop counts as 0, which resets nothing.
    const int tag = child ? child->getTagNum() : 0;
    eng::log("TagNum %d", tag);
    if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance()) pm->deletePopup(child);
    if (tag == 11) resetStats(0);
    if (tag == 13) resetStats(1);
}

void PopupCharacter::closeScreen() {
    if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance()) pm->deletePopup(this);
}

void PopupCharacter::closePopup() {
    if (C_DATA_MANAGER* dm = sdm()) {
        dm->setSkillSlotChange(true);
        // Pending points go first, so the recalculation below works from confirmed values.
        for (int h = 0; h < kHeroes; ++h) {
            dm->initCharacterStatPoint(h);
            for (int s = 0; s < kStats; ++s) dm->initCharacterStat(h, s);
        }
        // The totals still held the dropped points: both heroes again, the played one last so
        // the item lists end on the hero the hub shows, and the hub redraws.
        const int played = dm->getCharacterType();
        // 1 - played names the other hero, 1 for 0 and 0 for 1, which holds only while there are
        // exactly two.
        dm->setStateAll(1 - played);
        dm->setStateAll(played);
        dm->setStatChange(true);
    }
    if (C_SKIN_MGR* skins = C_SKIN_MGR::getInstance()) skins->deleteAll();
    if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance())
        if (eng::Node* lobby = pm->getLobbyLayer()) lobby->setVisible(true);
    Custom_Pop::closePopup();
}

// ------------------------------------------------------------------------------ tutorial

eng::SkeletonNode* PopupCharacter::makeTutorialMark(const eng::Vec2& at, float scale, bool loop) {
    eng::SkeletonNode* mark =
        eng::SkeletonNode::createWithFiles("ui/spine/mark/btn_mark_01.json", "ui/spine/mark/btn_mark_01.atlas");
    mark->setTimeScale(2);
    mark->setScale(scale);
    // `loop` picks the animation track, 1 or 0. The animation repeats in both cases, because the
    // last argument is fixed to true.
    mark->setAnimation(loop ? 1 : 0, "btn_mark", true);
    mark->setPosition(at);
    mark->setName("tutorial_mark");
    addChild(mark, INT_MAX);
    // Registers the mark with the popup, so that the skills tab can fetch it through
    // getEffectSkeleton to move or hide it.
    setEffectSkeleton(mark);
    return mark;
}

void PopupCharacter::setTutorial(int step) {
    C_DATA_MANAGER* dm = sdm();
    if (step < 0 || step > 2) return;
    // Steps 0, 1 and 2 become tutorial types 9, 10 and 11. A type already shown returns on the
    // next line without opening anything.
    const int type = 9 + step;
    if (dm->getIsTutorialPop(type)) return;
    dm->setTutorialPopNow(type);
    openChild(C_POPUP_MGR::POPUP_TUTORIAL, dm->getMainSceneLayer(), this);
}
