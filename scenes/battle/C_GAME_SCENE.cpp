/*
 * Builds the timing-bar battle's screen, slides it in and keeps its display current. `init` loads
 * the atlas pages and then builds the layers, top bar, heroes, gauges and buttons in that order,
 * because later steps use what earlier ones leave in the members. The entry animation ends by
 * calling `gameStart`. From then on `draw` copies the data manager's amounts and the hero's values
 * into the stored labels, bars and buttons. The heroes are held through weak handles, so code
 * reading them tests for null, and `onExit` stops the callbacks before it lets the units go.
 */
#include "scenes/battle/C_GAME_SCENE.h"

#include <algorithm>
#include <climits>
#include <ctime>

#include "battle/effects/C_BULLETMGR.h"
#include "battle/units/C_BATTLE_REGISTRIES.h"
#include "battle/units/C_SKILLMGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_JSON_MGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/SpriteFrameCache.h"
#include "engine/visuals/Texture.h"
#include "scenes/battle/C_BATTLE_PARTY.h"
#include "state/C_DATA_MANAGER.h"

using namespace eng;

namespace {
// The largest scale the gold and diamond counts take; `fitCount` only goes below it.
constexpr float kCountScale = 1.5f;
// The gauges' words: the counter font's doubled 5 x 7 glyphs at one point a pattern pixel, 7
// points high in the 12-point gauge. The widest value the short form writes ("999.99 K/999.99 K",
// 94 points) then stands, centred on its place 9 right of the gauge's middle, between "HP" at the
// gauge's left end and the gauge's right end; at three quarters of the font the caption and a
// value in thousands met inside the gauge.
constexpr float kGaugeText = 0.5f;

// The part of a top-bar frame right of its icon, a point inside the frame's other edges.
Rect countRoom(const Size& frame, const Node* icon) {
    // The icon's box is read in the frame's own points, so the icon must be placed before this is
    // called. With an 80 x 16 frame and an icon ending at 25, the room starts at 26 and is 52 wide
    // and 14 high. An icon that fills the frame gives a width of 0, not a negative one.
    const float left = icon ? icon->getBoundingBox().getMaxX() + 1 : 1;
    return Rect(left, 1, std::max(0.0f, frame.width - 2 - left), std::max(0.0f, frame.height - 2));
}

// A count keeps its full scale (`most`) when it fits its room and shrinks evenly when a long
// amount would run past the frame; it stands in the room's middle.
void fitCount(Label* l, const Rect& room, float most = kCountScale) {
    // The scale is worked out afresh from the label's content size, so calling this again after
    // each text change doesn't shrink the label step by step. In a room 52 wide, a text 30 wide
    // could take 1.73 and is held at 1.5, while one 60 wide gets 0.87. An empty text skips the
    // divisions and keeps `most`.
    if (!l) return;
    const Size n = l->getContentSize();
    float s = most;
    if (n.width > 0) s = std::min(s, room.size.width / n.width);
    if (n.height > 0) s = std::min(s, room.size.height / n.height);
    l->setScale(s);
    l->setPosition(room.getMidX(), room.getMidY());
}

// The room of a plate that carries one line of text: a point inside each edge.
Rect plateRoom(const Node* plate) {
    const Size p = plate->getContentSize();
    return Rect(1, 1, std::max(0.0f, p.width - 2), std::max(0.0f, p.height - 2));
}

// Pixel art: the texture is sampled without smoothing.
void crisp(Sprite* s) {
    if (s && s->getTexture()) s->getTexture()->setAliasTexParameters();
}

// Null when the image can't be loaded, so callers test the result and leave that piece out. With
// the anchor in the corner, x and y stay the picture's lower left whatever the scale, which lets
// the backdrop loops place pieces by plain multiples of a step.
Sprite* lowerLeft(const std::string& file, float x, float y, float scale) {
    Sprite* s = Sprite::create(file);
    if (!s) return nullptr;
    s->setAnchorPoint(Vec2(0, 0));
    s->setPosition(x, y);
    s->setScale(scale);
    return s;
}

Label* fontLabel(const std::string& text, float scale, bool sharp) {
    Label* l = Label::createWithBMFont("fonts/font.fnt", text);
    l->setScale(scale);
    if (sharp && l->getTexture()) l->getTexture()->setAliasTexParameters();
    return l;
}

// The midpoint at the left edge and a change rate in x alone make the bar empty towards its left
// end while keeping its height. It starts full; `draw` sets the real share.
ProgressTimer* leftBar(const char* frame) {
    ProgressTimer* bar = ProgressTimer::create(Sprite::createWithSpriteFrameName(frame));
    bar->setType(ProgressTimer::Type::BAR);
    bar->setMidpoint(Vec2(0, 0.5f));
    bar->setBarChangeRate(Vec2(1, 0));
    bar->setPercentage(100);
    return bar;
}

// The four button places along the bottom.
constexpr float kButtonDx[4] = {-117, -39, 39, 117};
// The shared pages the battle's top bar, gauges, buttons and boxes are cut from. The title loads
// them a little after it opens, so a battle entered before that (or from a test) loads them here.
const char* const kPages[] = {"ui/plist/thornwick_sample.plist", "ui/plist/thornwick_sample_02.plist"};

// The display's rows. A frame 320 high or more takes the rows as they were laid out: the gauges
// at y 179, the buttons at 125 drawn twice their size, the floor and wave rows at their scales.
// Those rows were laid for a counter font half as tall as ours; in a lower frame they would
// cover each other, so there the labels of the floor and wave rows are drawn at two thirds or
// half their scale, the wave counter 4 points lower, the gauges just under the lowest row and
// the buttons, at 1.5, under the gauges.
struct HudLine {
    float gaugeY, buttonY, buttonScale;
    float floorScale, rangeScale, waveTitleScale, counterScale, counterDrop;
};
// At 320 and above the gauge and button heights are fixed numbers, whatever the frame's height.
// Below that they hang from the top: a frame 270 high puts the gauges at 150 and the buttons at
// 113. `setTopUI`, `setHpMpBar` and `setBtn` all ask here, so a row changed in one branch should
// be checked against its neighbours in that branch.
HudLine hudLine(float H) {
    if (H >= 320) return {179, 125, 2, 3, 1.5f, 2, 3, 0};
    return {H - 120, H - 157, 1.5f, 2, 1, 1, 2, 4};
}
}  // namespace

// If the layer can't be created the caller still gets a scene, with nothing in it.
Scene* C_GAME_SCENE::scene() {
    Scene* s = Scene::create();
    if (C_GAME_SCENE* g = createWithInit<C_GAME_SCENE>()) s->addChild(g);
    return s;
}

// The order of the calls matters. The atlas pages must be loaded before sprites are made by frame
// name, since most of those are used without a null test. The window size must be known before
// `setBG`, which makes the layers the rest attach to. `setHero` comes before the gauges and
// buttons because they read the hero's HP, MP and cool times, and `setInAnimation` comes last as
// it moves the finished layers.
bool C_GAME_SCENE::init() {
    if (!Layer::init()) return false;
    setName("C_GAME_SCENE");
    csrand(static_cast<unsigned>(std::time(nullptr)));
    setTouchMode(TouchMode::ONE_BY_ONE);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    m_bCool = {};
    m_bBattle = false;
    m_nWave = 0;
    m_nBtnType = C_JSON_MGR::init()->getIntegerForKey("btnType");
    m_bChosen = {};
    C_UNITMGR::init();
    C_BULLETMGR::init();
    C_SKILLMGR::init();
    C_SOUND_MGR* sound = C_SOUND_MGR::getInstance();
    sound->stopAllBgms("");
    sound->playBgm("sounds/bg2.mp3", true, true, 1.0f);
    C_BATTLE_PARTY::registerArmatures();
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    // A page that is already in the cache is not loaded a second time.
    for (const char* page : kPages)
        if (!frames->isSpriteFramesWithFileLoaded(page)) frames->addSpriteFramesWithFile(page);
    const Size win = Director::getInstance()->getWinSize();
    m_fW = win.width;
    m_fH = win.height;
    setBG();
    setTopUI();
    setHero();
    setHpMpBar();
    setBtn();
    setInAnimation();
    return true;
}

void C_GAME_SCENE::setBG() {
    const int S = C_DATA_MANAGER::init()->getNowStage();
    // Picks one of ten looks, changing every ten floors and starting over after a hundred: floors
    // 1 to 10 give 0, floor 37 gives 3, floor 100 gives 9 and floor 101 gives 0 again. Floors
    // divisible by 100 use the boss images instead, so there P goes unused.
    const int P = ((S - 1) / 10) % 10;
    const bool boss = S % 100 == 0;
    m_pFarLayer = createWithInit<Layer>();
    m_pObjectLayer = createWithInit<Layer>();
    m_pNearLayer = createWithInit<Layer>();
    m_pUnitLayer = createWithInit<Layer>();
    m_pEffectLayer = createWithInit<Layer>();
    m_pGroundLayer = createWithInit<Layer>();
    m_pBattleLayer = createWithInit<Layer>();
    m_pUiLayer = createWithInit<Layer>();
    // Without this the fade in `setInAnimation` would change only the layer's own opacity and not
    // reach its children. Frames that carry children of their own need the same setting, as the
    // top bar's do.
    m_pUiLayer->setCascadeOpacityEnabled(true);
    m_pFarLayer->setName("far_layer");
    m_pObjectLayer->setName("object_layer");
    m_pNearLayer->setName("near_layer");
    m_pUnitLayer->setName("unit_layer");
    m_pEffectLayer->setName("effect_layer");
    m_pGroundLayer->setName("ground_layer");
    m_pBattleLayer->setName("battle_layer");
    m_pUiLayer->setName("ui_layer");
    m_pUiLayer->setContentSize(Size(m_fW, m_fH));

    const std::string wall = boss ? "images/Stage_extra_boss.png" : stringFormat("images/Stage_extra_%02d.png", P);
    // Twenty columns of 91 reach 1820 points, twice the 910 given as the layer's content width
    // below, so the wall pattern stands there two times side by side. The five rows start at 200 -
    // 180 = 20 and end at 475.
    for (int c = 0; c < 20; ++c)
        for (int r = 0; r < 5; ++r)
            if (Sprite* s = lowerLeft(wall, 91.0f * c, 200 - kBackdropDrop + 91.0f * r, 8)) {
                crisp(s);
                m_pFarLayer->addChild(s);
            }
    for (int k = 0; k < 10; ++k) {
        if (Sprite* s = lowerLeft("images/game_bg_light_02.png", 192.0f * k, 380 - kBackdropDrop, 8)) {
            crisp(s);
            m_pFarLayer->addChild(s);
        }
        // The windows stand one a strip far apart, as the floor was drawn.
        if (Sprite* s = lowerLeft("images/game_window_01.png", 104 + 31924.0f * k, 430 - kBackdropDrop, 8)) {
            crisp(s);
            m_pFarLayer->addChild(s);
        }
    }
    const std::string object = boss ? "images/game_bg_object_boss.png" : stringFormat("images/game_bg_object_%02d.png", P);
    // The strip starts one step of 192 left of the layer's edge, so its pieces begin at -192, 0,
    // 192 and on to 1536.
    for (int k = 0; k < 10; ++k)
        if (Sprite* s = lowerLeft(object, -192 + 192.0f * k, 220 - kBackdropDrop, 3)) {
            s->setOpacity(200);
            crisp(s);
            m_pObjectLayer->addChild(s);
        }
    for (int i = 0; i < 20; ++i)
        if (Sprite* s = lowerLeft("images/game_bg4_01.png", 91.0f * i, 250 - kBackdropDrop, 8)) {
            crisp(s);
            m_pNearLayer->addChild(s);
        }
    // The size is set by hand to ten columns by five rows of 91, half of what the wall and near
    // strips really cover; it is not measured from the children.
    for (Node* l : {m_pFarLayer, m_pObjectLayer, m_pNearLayer}) l->setContentSize(Size(910, 455));
    const std::string tile = boss ? "images/game_tile_boss.png" : stringFormat("images/game_tile_%02d.png", P);
    float tileWidth = 0;
    // Sprites here keep their centre anchor, hence the half width added to x. Ten tiles are laid
    // but the layer's content width below counts four: with a tile 200 wide the strip is 2000 long
    // and the width 800. If the image is missing nothing is added and the width stays 0.
    for (int i = 0; i < 10; ++i) {
        Sprite* s = Sprite::create(tile);
        if (!s) continue;
        const float w = s->getContentSize().width;
        if (i == 0) tileWidth = w;
        s->setPosition(w * i + w / 2, -5);
        m_pGroundLayer->addChild(s);
    }
    m_pGroundLayer->setContentSize(Size(4 * tileWidth, m_fH));
    // Added from back to front: the backdrops, then the units, their effects over them, and the
    // ground last, in front of the fighters.
    for (Node* l : {m_pFarLayer, m_pObjectLayer, m_pNearLayer, m_pUnitLayer, m_pEffectLayer, m_pGroundLayer})
        m_pBattleLayer->addChild(l);
    addChild(m_pBattleLayer);
    // The skill manager gets the battle layer, which holds the six scenery and fighter layers. The
    // UI layer is added beside it and not inside, so moving the battle layer leaves the counts and
    // buttons where they are.
    C_SKILLMGR::init()->setShakeLayer(m_pBattleLayer);
    addChild(m_pUiLayer);
}

// Leaves the labels that change later in members for `draw`. Gems appear from floor 11 and keys
// from floor 101; on lower floors those pointers stay null, and `draw` uses the same two limits
// and also tests each pointer.
void C_GAME_SCENE::setTopUI() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const int S = dm->getNowStage();
    const float W = m_fW, H = m_fH;
    Sprite* banner = Sprite::createWithSpriteFrameName("ui_main_Stagebg.png");
    banner->setName("stage_banner");
    banner->setCascadeOpacityEnabled(true);
    banner->setPosition(W / 2 - 127, H - 10);
    m_pUiLayer->addChild(banner);

    Sprite* goldBar = Sprite::createWithSpriteFrameName("ui_main_bar_long.png");
    goldBar->setCascadeOpacityEnabled(true);
    goldBar->setPosition(W / 2 - 32, H - 20);
    m_pUiLayer->addChild(goldBar);
    const Size gb = goldBar->getContentSize();
    Sprite* goldIcon = Sprite::createWithSpriteFrameName("ui_main_gold1.png");
    // The blink sprite is a child of the icon, so the icon has to pass the fade on as well as the
    // bar.
    goldIcon->setCascadeOpacityEnabled(true);
    goldIcon->setPosition(15, gb.height / 2);
    goldBar->addChild(goldIcon);
    Sprite* blink = Sprite::createWithSpriteFrameName("ui_main_gold_blink.png");
    blink->setPosition(5 + goldIcon->getContentSize().width / 2, 5 + goldIcon->getContentSize().height / 2);
    goldIcon->addChild(blink);
    m_pGoldLabel = fontLabel(dm->setBigNum2(dm->getGold()), kCountScale, false);
    m_pGoldLabel->setName("gold_label");
    m_pGoldLabel->setColor(Color3B(255, 200, 0));
    // The room is kept because `draw` rewrites the count each frame and must fit the new text to
    // the same space.
    m_goldRoom = countRoom(gb, goldIcon);
    fitCount(m_pGoldLabel, m_goldRoom);
    goldBar->addChild(m_pGoldLabel);

    Sprite* diaBar = Sprite::createWithSpriteFrameName("ui_main_bar_short.png");
    diaBar->setCascadeOpacityEnabled(true);
    diaBar->setPosition(W / 2 + 77, H - 20);
    m_pUiLayer->addChild(diaBar);
    const Size db = diaBar->getContentSize();
    Sprite* diaIcon = Sprite::createWithSpriteFrameName("ui_main_dia1.png");
    diaIcon->setPosition(7, db.height / 2);
    diaBar->addChild(diaIcon);
    m_pDiaLabel = fontLabel(dm->setBigNum2(dm->getDia()), kCountScale, false);
    m_pDiaLabel->setName("dia_label");
    m_pDiaLabel->setColor(Color3B(150, 255, 255));
    m_diaRoom = countRoom(db, diaIcon);
    fitCount(m_pDiaLabel, m_diaRoom);
    diaBar->addChild(m_pDiaLabel);

    // The pause button is shown and does nothing.
    Sprite* pause = Sprite::createWithSpriteFrameName("game_pause.png");
    pause->setName("pause_button");
    pause->setPosition(W / 2 + 140, H - 20);
    m_pUiLayer->addChild(pause);

    if (S > 10) {
        for (int i = 0; i < 5; ++i) {
            Sprite* gem = Sprite::createWithSpriteFrameName(stringFormat("quest_gem_%02d.png", i + 1));
            gem->setName(stringFormat("gem_icon_%d", i));
            gem->setScale(3);
            crisp(gem);
            gem->setPosition(W / 2 - 80 + 22.0f * i, H - 40);
            m_pUiLayer->addChild(gem);
            Label* l = fontLabel(stringFormat("x%d", dm->getGemEa(i)), 1, true);
            l->setName(stringFormat("gem_label_%d", i));
            l->setPosition(W / 2 - 80 + 22.0f * i, H - 51);
            m_pUiLayer->addChild(l);
            m_pGemLabel[static_cast<size_t>(i)] = l;
        }
    }
    if (S > 100) {
        const struct {
            const char* frame;
            float dx;
            int count;
        } keys[3] = {{"key_silver.png", 50, dm->getKeySilver()}, {"key_gold.png", 75, dm->getKeyGold()},
                     {"key_red.png", 100, dm->getKeyRed()}};
        for (size_t i = 0; i < 3; ++i) {
            Sprite* key = Sprite::createWithSpriteFrameName(keys[i].frame);
            key->setName(stringFormat("key_icon_%zu", i));
            key->setScale(4);
            crisp(key);
            key->setPosition(W / 2 + keys[i].dx, H - 80);
            m_pUiLayer->addChild(key);
            Label* l = fontLabel(stringFormat("x%02d", keys[i].count), 1, false);
            l->setName(stringFormat("key_label_%zu", i));
            l->setPosition(W / 2 + keys[i].dx, H - 51);
            m_pUiLayer->addChild(l);
            m_pKeyLabel[i] = l;
        }
    }
    const HudLine line = hudLine(H);
    // The stage plate at the top left carries the floor; the range and the wave rows stand on
    // plates of their own, so none of them reads against the moving background.
    Label* floor = fontLabel(stringFormat("%dF", S), line.floorScale, true);
    floor->setName("floor_label");
    fitCount(floor, plateRoom(banner), line.floorScale);
    banner->addChild(floor);
    Sprite* divider = Sprite::create("images/white-128x128.png", Rect(0, 0, 160, 2));
    if (divider) {
        divider->setColor(Color3B(240, 240, 240));
        divider->setOpacity(50);
        divider->setPosition(W / 2, H - 86);
        m_pUiLayer->addChild(divider);
    }
    // Puts a line of text on a plate of its own. The text is scaled and centred in the plate's own
    // points and becomes its child, so it moves and fades with the plate. `most` is a ceiling: a
    // text too large for the plate is drawn smaller than the row's scale.
    const auto onPlate = [this](const char* frame, const char* name, Label* text, float x, float y, float most) {
        Sprite* plate = Sprite::createWithSpriteFrameName(frame);
        plate->setName(name);
        plate->setCascadeOpacityEnabled(true);
        plate->setPosition(x, y);
        m_pUiLayer->addChild(plate);
        fitCount(text, plateRoom(plate), most);
        plate->addChild(text);
    };
    // The top floor of the current hundred: floors 1 to 100 give 100, floor 137 gives 200, and
    // floor 200 still gives 200 because of the subtracted one.
    Label* range = fontLabel(stringFormat("%dF/%s", ((S - 1) / 100) * 100 + 100, "test"), line.rangeScale, true);
    range->setName("floor_range_label");
    onPlate("ui_main_bar_long.png", "floor_range_plate", range, W / 2, H - 97, line.rangeScale);
    Label* waveTitle = fontLabel("WAVE", line.waveTitleScale, true);
    waveTitle->setName("wave_title");
    onPlate("ui_main_bar_short.png", "wave_title_plate", waveTitle, W / 2 + 130, H - 72, line.waveTitleScale);
    // Reads "0/4" until a wave starts; the four are the three waves and the boss.
    m_pWaveCounter = fontLabel(stringFormat("%d/4", m_nWave), line.counterScale, true);
    m_pWaveCounter->setName("wave_counter");
    onPlate("ui_main_bar_short.png", "wave_counter_plate", m_pWaveCounter, W / 2 + 130, H - 92 - line.counterDrop,
            line.counterScale);
}

// Both heroes are created left of the window, at x -50 and -110, each with a second point short of
// the middle: in a window 480 wide these are 185 and 130. The results go into weak handles, which
// the gauges, the buttons and `draw` read.
void C_GAME_SCENE::setHero() {
    C_UNITMGR* units = C_UNITMGR::init();
    const float W = m_fW;
    m_pHero = units->createHero(m_pUnitLayer, Vec2(-50, kHeroLine), Vec2(W / 2 - 55, kHeroLine), 0, 0, 0, 0, 0,
                                Rect(0, 0, 50, 50),
                                1.5f, 1.5f, false, 0, 0);
    m_pCompanion = units->createHero(m_pUnitLayer, Vec2(-110, kHeroLine), Vec2(W / 2 - 110, kHeroLine), 1, 0, 0, 1, 1,
                                     Rect(0, 0, 50, 50), 1.5f, 1.5f, true, 175, 0);
    // The armature's data has to be registered before `create` can find "fairy01" by name. If the
    // armature still can't be made, the battle goes on without the fairy.
    ArmatureDataManager::getInstance()->addArmatureFileInfo("images/armature/fairy/fairy01/fairy010.png",
                                                            "images/armature/fairy/fairy01/fairy010.plist",
                                                            "images/armature/fairy/fairy01/fairy01.ExportJson");
    Director* d = Director::getInstance();
    const Vec2 o = d->getVisibleOrigin();
    const Size v = d->getVisibleSize();
    if (Armature* fairy = Armature::create("fairy01")) {
        fairy->setName("fairy");
        fairy->setPosition(o.x + v.width / 2 - 50, o.y + v.height / 2 + 100);
        if (fairy->getAnimation()) fairy->getAnimation()->playWithIndex(0, -1, 1);
        // The highest order there is keeps the fairy in front of the fighters sharing this layer.
        m_pUnitLayer->addChild(fairy, INT_MAX);
        fairy->runAction(MoveTo::create(2.0f, Vec2(o.x + v.width / 2, o.y + v.height / 2 + 100)));
    }
}

// Both gauges are built by one loop over a small table. The table holds the addresses of the
// member pointers, so the last two lines of the loop fill the bar and label members that `draw`
// updates.
void C_GAME_SCENE::setHpMpBar() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const HudLine line = hudLine(m_fH);
    const struct {
        const char* back;
        const char* fill;
        const char* caption;
        float side;
        ProgressTimer** bar;
        Label** label;
    } gauges[2] = {{"ui_game_hp_bg.png", "ui_game_hp.png", "HP", -1, &m_pHpBar, &m_pHpLabel},
                   {"ui_game_mp_bg.png", "ui_game_mp.png", "MP", 1, &m_pMpBar, &m_pMpLabel}};
    for (const auto& g : gauges) {
        Sprite* back = Sprite::createWithSpriteFrameName(g.back);
        const Size b = back->getContentSize();
        // `side` mirrors the gauges about the window's middle with 2 points left free on each
        // side. For a gauge 120 wide the centres lie 62 left and 62 right of the middle.
        back->setPosition(m_fW / 2 + g.side * (b.width / 2 + 2), line.gaugeY);
        m_pUiLayer->addChild(back);
        ProgressTimer* bar = leftBar(g.fill);
        bar->setName(stringFormat("%s_bar", g.caption));
        bar->setPosition(b.width / 2, b.height / 2);
        back->addChild(bar);
        Label* caption = fontLabel(g.caption, kGaugeText, false);
        caption->setName(stringFormat("%s_caption", g.caption));
        // The word starts at the gauge's left end, inside it: centred there it stood half over
        // the neighbouring gauge.
        caption->setAnchorPoint(Vec2(0, 0.5f));
        caption->setPosition(b.width / 2 - 58, b.height / 2);
        back->addChild(caption);
        const bool hp = g.side < 0;
        // Without a hero the text shows zero of zero rather than reading through a null handle.
        const double now = m_pHero ? (hp ? m_pHero->getHp() : m_pHero->getMp()) : 0;
        const double most = m_pHero ? (hp ? m_pHero->getMaxHp() : m_pHero->getMaxMp()) : 0;
        Label* value = fontLabel(dm->setBigNum2(now) + "/" + dm->setBigNum2(most), kGaugeText, false);
        value->setName(stringFormat("%s_label", g.caption));
        value->setPosition(9 + b.width / 2, b.height / 2);
        back->addChild(value);
        *g.bar = bar;
        *g.label = value;
    }
}

// Needs the hero for the cool times, so it runs after `setHero`. Each place gets three nodes at
// one point: the button, a faint shade of the same picture, and the cool time's label.
void C_GAME_SCENE::setBtn() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const int c = dm->getCharacterType();
    // Four places: a quick bar marking more skills than that fills the first four.
    size_t next = 0;
    // Marked skills are packed to the left in rising order. With skills 2, 5 and 6 marked the
    // places hold 2, 5, 6 and 0, since a place that isn't filled keeps its starting value of 0.
    for (int n = 0; n < 8 && next < m_nSkill.size(); ++n)
        if (dm->getSkillSelectBtn(c, n, 0)) m_nSkill[next++] = n;
    const HudLine line = hudLine(m_fH);
    for (size_t k = 0; k < 4; ++k) {
        m_fCool[k] = m_pHero ? m_pHero->getCoolTime(m_nSkill[k]) : 0;
        const std::string frame = stringFormat("ui_game_btn_%02d.png", m_nSkill[k]);
        const Vec2 at(m_fW / 2 + kButtonDx[k], line.buttonY);
        Sprite* b = Sprite::createWithSpriteFrameName(frame);
        b->setName(stringFormat("skill_button_%zu", k));
        b->setScale(line.buttonScale);
        b->setPosition(at);
        m_pUiLayer->addChild(b);
        Sprite* shade = Sprite::createWithSpriteFrameName(frame);
        shade->setName(stringFormat("skill_shade_%zu", k));
        shade->setScale(line.buttonScale);
        shade->setPosition(at);
        // The shade stands in for the button when the skill can't be used: `draw` shows one of the
        // two and hides the other, so they never lie over each other once it has run with a hero.
        shade->setOpacity(30);
        shade->setVisible(false);
        m_pUiLayer->addChild(shade, INT_MAX);
        Label* cool = fontLabel(stringFormat("%.1f", static_cast<double>(m_fCool[k])), 1, true);
        cool->setName(stringFormat("cool_label_%zu", k));
        cool->setPosition(at);
        cool->setVisible(false);
        m_pUiLayer->addChild(cool, INT_MAX);
        m_pBtn[k] = b;
        m_pShade[k] = shade;
        m_pCoolLabel[k] = cool;
    }
}

// The parts come in overlapping. The ground rises from 0 to 0.5 seconds, the backdrops drop from
// one window height above between 0.2 and 0.7, the units rise between 0.4 and 0.9, and the UI
// fades in from 0.6 to 1.6. `gameStart` hangs on the end of the UI's sequence, the longest one, so
// the battle starts with the layers at rest. If a time here grows, that sequence must stay the
// last to finish.
void C_GAME_SCENE::setInAnimation() {
    for (Node* l : {m_pFarLayer, m_pObjectLayer, m_pNearLayer}) {
        l->setPosition(l->getPositionX(), m_fH);
        l->runAction(Sequence::create(DelayTime::create(0.2f),
                                      EaseInOut::create(MoveTo::create(0.5f, Vec2(l->getPositionX(), 0)), 5.0f)));
    }
    m_pGroundLayer->setPosition(m_pGroundLayer->getPositionX(), -550);
    m_pGroundLayer->runAction(EaseInOut::create(MoveTo::create(0.5f, Vec2(m_pGroundLayer->getPositionX(), 0)), 5.0f));
    m_pUnitLayer->setPosition(0, -550);
    m_pUnitLayer->runAction(
        Sequence::create(DelayTime::create(0.4f), EaseInOut::create(MoveTo::create(0.5f, Vec2(0, 0)), 5.0f)));
    m_pUiLayer->setOpacity(0);
    m_pUiLayer->runAction(Sequence::create(DelayTime::create(0.6f), EaseInOut::create(FadeIn::create(1.0f), 5.0f),
                                           CallFunc::create([this] { gameStart(); })));
}

// Draws nothing itself; it only brings the nodes' texts, bars and visibility up to date.
// Everything is read anew each frame, so code that changes an amount has no label to tell.
void C_GAME_SCENE::draw(DrawContext&) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const int S = dm->getNowStage();
    if (m_pDiaLabel) {
        m_pDiaLabel->setString(dm->setBigNum2(dm->getDia()));
        fitCount(m_pDiaLabel, m_diaRoom);
    }
    if (m_pGoldLabel) {
        // Shows the stored gold and the gold won in this battle as one sum, so the count grows
        // before the winnings are banked.
        m_pGoldLabel->setString(dm->setBigNum2(dm->getGold() + dm->getInGameGold()));
        fitCount(m_pGoldLabel, m_goldRoom);
    }
    if (S > 10)
        for (int i = 0; i < 5; ++i)
            if (Label* l = m_pGemLabel[static_cast<size_t>(i)]) l->setString(stringFormat("x%02d", dm->getGemEa(i)));
    if (S > 100) {
        const int keys[3] = {dm->getKeySilver(), dm->getKeyGold(), dm->getKeyRed()};
        for (size_t i = 0; i < 3; ++i)
            if (m_pKeyLabel[i]) m_pKeyLabel[i]->setString(stringFormat("x%02d", keys[i]));
    }
    // Once the hero's handle reads null this block is skipped, and the gauges and buttons stay as
    // they were last set.
    if (C_UNIT* h = m_pHero.get()) {
        const double maxHp = h->getMaxHp(), maxMp = h->getMaxMp();
        // A maximum of 0 gives an empty bar instead of a division by zero; 30 HP of 120 gives 25
        // percent.
        if (m_pHpBar) m_pHpBar->setPercentage(static_cast<float>(maxHp > 0 ? h->getHp() * 100 / maxHp : 0));
        if (m_pMpBar) m_pMpBar->setPercentage(static_cast<float>(maxMp > 0 ? h->getMp() * 100 / maxMp : 0));
        if (m_pHpLabel) m_pHpLabel->setString(dm->setBigNum2(h->getHp()) + "/" + dm->setBigNum2(maxHp));
        if (m_pMpLabel) m_pMpLabel->setString(dm->setBigNum2(h->getMp()) + "/" + dm->setBigNum2(maxMp));
        for (size_t k = 0; k < 4; ++k) {
            if (!m_pBtn[k] || !m_pShade[k]) continue;
            // A skill is usable while the battle runs, the hero lives and its MP covers the cost.
            // Cooling down is not part of this test, so a button that is cooling can still be the
            // visible one.
            const bool usable = m_bBattle && !h->isDie() && h->isEnoughMp(m_nSkill[k]);
            m_pShade[k]->setVisible(!usable);
            m_pBtn[k]->setVisible(usable);
        }
    }
    for (size_t k = 0; k < 4; ++k)
        if (m_pCoolLabel[k]) m_pCoolLabel[k]->setString(stringFormat("%.1f", static_cast<double>(m_fCool[k])));
}

// Callbacks are stopped first, so no scheduled step of this scene runs once the units are gone.
// The registries are emptied only if `m_bReleased` doesn't already mark that as done, and the
// three handles are cleared before the base class finishes the exit.
void C_GAME_SCENE::onExit() {
    unscheduleAllCallbacks();
    // A scene left by another way than its own release still empties the registries (not of the
    // scene below, shown again by now).
    if (!m_bReleased) sparingOthers([] { C_BATTLE_REGISTRIES::deleteAll(); });
    m_pHero = m_pCompanion = m_pRescued = nullptr;
    Layer::onExit();
}
