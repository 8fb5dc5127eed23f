// The arenas' set-up and fight loop: layers, the VS introduction, the fighters, the slide-in, the
// schedules of the fight, the per-frame update and the one-second timer.
#include "scenes/arena/C_ARENA_SCENE.h"

#include <algorithm>
#include <climits>

#include "battle/effects/C_BULLETMGR.h"
#include "battle/effects/C_EFFECT_ARMATURES.h"
#include "battle/effects/C_MON_SKILLMGR.h"
#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_BATTLE_FIELD.h"
#include "battle/units/C_SKILLMGR.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_JSON_MGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/SpriteFrameCache.h"
#include "engine/visuals/TextureCache.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "scenes/battle/C_BATTLE_PARTY.h"
#include "scenes/battle/C_SKILL_SWEEP.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"

using namespace eng;

namespace {
C_DATA_MANAGER* store() { return C_DATA_MANAGER::init(); }

// Reads a number that may have come as a number or as text: 37 and "37" both give 37. A missing
// key, a value of another type, text without leading digits or a `v` that is no object gives 0, so
// callers need no checks of their own.
int intOf(const Json::Value& v, const char* key) {
    if (!v.isObject()) return 0;
    const Json::Value& x = v[key];
    return x.isNumeric() ? x.asInt() : x.isString() ? std::atoi(x.asCString()) : 0;
}
// The element `i` of an array field, under the same rules as intOf(). The test for a negative
// index has to come before the cast, which would turn -1 into a huge unsigned index. A list that
// is too short reads as 0.
int intAt(const Json::Value& v, const char* key, int i) {
    if (!v.isObject() || !v[key].isArray() || i < 0 || static_cast<Json::ArrayIndex>(i) >= v[key].size()) return 0;
    const Json::Value& x = v[key][static_cast<Json::ArrayIndex>(i)];
    return x.isNumeric() ? x.asInt() : x.isString() ? std::atoi(x.asCString()) : 0;
}
}  // namespace

const char* C_ARENA_SCENE::phaseName(Phase p) {
    switch (p) {
        case ENTRANCE: return "entrance";
        case FIGHTING: return "fighting";
        case WON: return "won";
        case HERO_DYING: return "hero_dying";
        case BEATEN: return "beaten";
        case RESULT: return "result";
        case LEFT: return "left";
    }
    return "";
}

// Builds the whole arena in one pass and leaves it waiting. The fight begins only when the HUD's
// fade-in, started by setInAnimation(), calls gameStart().
bool C_ARENA_SCENE::init() {
    if (!Layer::init()) return false;
    setName(row().name);
    C_DATA_MANAGER* dm = store();
    // The data is read back only after a successful save; if the save fails, the values in memory
    // stay as they are.
    if (C_JSON_MGR* json = C_JSON_MGR::init(); json->saveJson()) json->readJson(false);
    m_fAutoSkillTimer = 0;
    C_SERVER_DATA_MANAGER* server = C_SERVER_DATA_MANAGER::init();
    // Must come before loadOpponentPotions(), setStart() and setHero(), which all read m_copy. The
    // mirror fetches no copy, since its opponent is made from the player's own data.
    if (!row().mirror) m_copy = row().ranked ? server->getJsonPvpCopy() : server->getJsonPvpInfinityCopy();
    setKeyboardEnabled(true);
    m_bFightRunning = false;
    m_nWaveNum = 0;
    m_bSkillCooling = {};
    m_potions.load();
    loadOpponentPotions();
    // Clears the units left by an earlier fight, and so has to run before setHero() creates the
    // new ones.
    C_UNITMGR::init()->deleteAll();
    C_BULLETMGR::init();
    C_SKILLMGR::init();
    C_MON_SKILLMGR::init();
    C_SOUND_MGR* sound = C_SOUND_MGR::getInstance();
    sound->stopAllBgms("");
    sound->playBgm("sounds/bg_pvp.mp3", true, true, 1.0f);
    dm->setNowPosition(4);
    server->onHttpPost();
    if (row().ranked)
        dm->setIsPvpBattle(true);
    else
        dm->setIsPvpInfinityBattle(true);
    // The six effects every arena fight plays (electric, general, heal, hit, burst, spark).
    C_EFFECT_ARMATURES::registerAll();
    dm->setStateAll(dm->getCharacterType());
    // The arenas record no game speed of their own: the units' restores bring 1.0 back.
    C_BATTLE_CLOCK::resetNormalSpeed();
    C_BATTLE_CLOCK::restoreNormalSpeed();
    // The order matters from here on. setBG() makes the layers that the later steps add to;
    // markField() needs the top bar and the skill backs; drawHudUnderFighters() needs the HUD
    // parts already built.
    setBG();
    setTopUI();
    setStart();
    setHero();
    setHpMpBar();
    setSkill();
    markField();
    setBtn();
    drawHudUnderFighters();
    setInAnimation();
    // Fills the texts once now, because their schedule starts only in gameStart().
    updateText(0);
    // The store gets plain pointers to this scene's layers; onExit() takes them out again.
    dm->setUILayer(m_pUiLayer);
    dm->setBgLayer(m_pBattleLayer);
    dm->setGamePlayScene(0);
    return true;
}

// Fills a count and an effect for each of the six potions. The mirror takes both from the player's
// stock. The other arenas take the count from the copy, never below 0, and work out the effect
// from the copy's potion level.
void C_ARENA_SCENE::loadOpponentPotions() {
    C_DATA_MANAGER* dm = store();
    for (int n = 0; n < 6; ++n) {
        if (row().mirror) {
            m_opponentCount[static_cast<size_t>(n)] = dm->getPotionEa(n);
            m_opponentEffect[static_cast<size_t>(n)] = dm->getPotionEffectValue(n);
        } else {
            m_opponentCount[static_cast<size_t>(n)] = std::max(0, intAt(m_copy, "potion_ea", n));
            m_opponentEffect[static_cast<size_t>(n)] = dm->getPvpPotionEffectValue(n, intAt(m_copy, "potion_level", n));
        }
    }
    if (!row().mirror) return;
    // The mirror comes with a stock of its own: ten HP potions and one of each buff at least.
    m_opponentCount[0] = std::max(m_opponentCount[0], 10);
    // Starts at 2, so potion 1 gets no minimum. An own stock of 3, 0, 0, 2, 0, 0 becomes 10, 0, 1,
    // 2, 1, 1 for the mirror.
    for (size_t n = 2; n < 6; ++n) m_opponentCount[n] = std::max(m_opponentCount[n], 1);
}

// Everything that belongs to the field hangs under the world layer, while the HUD is its sibling.
// The zoom below can therefore scale the field without touching the HUD.
void C_ARENA_SCENE::setBG() {
    const Director* d = Director::getInstance();
    const Vec2 origin = d->getVisibleOrigin();
    const Size win = d->getWinSize();
    m_pBgLayer = createWithInit<Layer>();
    m_pFrontLayer = createWithInit<Layer>();
    m_pBattleLayer = createWithInit<Layer>();
    m_pSkillLayer = createWithInit<Layer>();
    m_pWorldLayer = createWithInit<Layer>();
    // The HUD fades in with the slide-in: a plain layer, since a fill of its own would fade in
    // as a black sheet over the whole field.
    m_pUiLayer = createWithInit<Layer>();
    m_pUiLayer->setCascadeOpacityEnabled(true);
    m_pUiLayer->setContentSize(win);
    // Added from back to front: the background first, the skill layer last.
    for (Node* n : {m_pBgLayer, m_pFrontLayer, m_pBattleLayer, m_pSkillLayer}) m_pWorldLayer->addChild(n);
    // The fighters keep the tables' line 260 and stand, as in the automatic fights, on the field's
    // earth under the top bar (on the line itself they stood behind it).
    C_BATTLE_PARTY::lowerToField(m_pBattleLayer, m_pSkillLayer);
    m_pWorldLayer->setName("world_layer");
    m_pBattleLayer->setName("battle_layer");
    m_pUiLayer->setName("ui_layer");
    addChild(m_pWorldLayer);
    C_SKILLMGR::init()->setShakeLayer(m_pWorldLayer);
    C_MON_SKILLMGR::init()->setShakeLayer(m_pWorldLayer);
    addChild(m_pUiLayer);
    // The picture may fail to load. m_pBgSprite then stays null, and bringOntoPicture() and
    // onExit() skip their work on it.
    m_pBgSprite = Sprite::create(row().background);
    if (m_pBgSprite) {
        m_pBgSprite->setName("arena_background");
        m_pBgSprite->setScale(2.2f);
        m_pBgSprite->setAnchorPoint(Vec2(0.5f, 0));
        // The picture's earth under the fighters, as in the automatic fights.
        m_pBgSprite->setPosition(origin.x + m_pBgLayer->getContentSize().width / 2,
                                 origin.y + C_BATTLE_PARTY::kBackdropFoot);
        m_pBgLayer->addChild(m_pBgSprite);
        m_fBgWidth = m_pBgSprite->getContentSize().width;
    }
    // The field starts at half size and reaches full size after 2 + 3 = 5 seconds. The fight
    // starts before that, so code that measures the field early has to allow for the smaller
    // scale.
    m_pWorldLayer->setScale(0.5f);
    // Fighters that came in during the zoom were measured small: the field is marked again at its end.
    m_pWorldLayer->runAction(Sequence::create(DelayTime::create(2.0f),
                                              EaseOut::create(ScaleTo::create(3.0f, 1.0f), 1.0f),
                                              CallFunc::create([this] { markField(); })));
}

// A half-dark sheet above everything else, with both fighters' names and strengths sliding in from
// the sides. It only displays: the fight's start does not wait for it.
void C_ARENA_SCENE::setStart() {
    C_DATA_MANAGER* dm = store();
    const Size win = Director::getInstance()->getWinSize();
    LayerColor* intro = LayerColor::create(Color4B(0, 0, 0, 150), win.width, win.height);
    intro->setName("vs_intro");
    addChild(intro, INT_MAX);
    m_pIntro = intro;
    const float cx = win.width / 2, cy = win.height / 2;
    const int c = dm->getCharacterType();
    // One text of the introduction. `x`, `y` and `toX` are offsets from the middle of the window,
    // and `size` picks both the font size and its horizontal scale. There is no target height, as
    // the texts move only sideways.
    struct Line {
        std::string text;
        int size;
        float x, y, toX;
        const char* name;
    };
    const bool ranked = row().ranked;
    const std::string me = stringFormat("Lv.%d %s", dm->getLevel(c), dm->getUserName().c_str());
    const std::string myPower = stringFormat("ATK_Power:%d", static_cast<int>(dm->getAttackPower(c)));
    const std::string them = row().mirror ? me
                                          : stringFormat("Lv.%d %s", intOf(m_copy, "user_level"),
                                                         m_copy.isObject() ? m_copy.get("user_name", "").asString().c_str() : "");
    const std::string theirPower =
        row().mirror ? myPower : stringFormat("ATK_Power:%d", intOf(m_copy, "attack_power"));
    // Ranked fights have a third line at 55, so the power moves down to 45, giving 65, 55 and 45.
    // Without that line the power itself takes 55.
    const float lowY = ranked ? 45.0f : 55.0f;
    std::vector<Line> lines = {{me, 3, -230, 65, -120, "vs_left_name"},
                               {myPower, 2, -230, lowY, -120, "vs_left_power"},
                               {them, 3, 150, 65, 40, "vs_right_name"},
                               {theirPower, 2, 150, lowY, 40, "vs_right_power"}};
    if (ranked) {
        lines.push_back({stringFormat("RankPoint:%d", dm->getPvpRankPoint()), 2, -230, 55, -120, "vs_left_rank"});
        lines.push_back({stringFormat("RankPoint:%d", intOf(m_copy, "rank_point")), 2, 150, 55, 40, "vs_right_rank"});
    }
    for (const Line& l : lines) {
        Label* label = Label::createWithTTF(l.text, dm->getFontList(), dm->getFontSize()[l.size]);
        label->setName(l.name);
        label->setScaleX(dm->getFontScaleX()[l.size]);
        label->setTextColor(Color4B::WHITE);
        label->enableOutline(Color4B::BLACK, 1);
        label->setAnchorPoint(Vec2(0, 0.5f));
        label->setOpacity(0);
        label->setPosition(cx + l.x, cy + l.y);
        intro->addChild(label, INT_MAX);
        // Both sides travel 110 points inwards, the left from -230 to -120 and the right from 150
        // to 40. After the half-second wait the move takes 0.4 seconds, so the texts stand still
        // at 0.9 seconds.
        label->runAction(Sequence::create(
            DelayTime::create(0.5f),
            Spawn::create(FadeIn::create(0.3f), EaseIn::create(MoveTo::create(0.4f, Vec2(cx + l.toX, cy + l.y)), 2.5f))));
    }
    Sprite* vs = Sprite::createWithSpriteFrameName("result_vs.png");
    vs->setName("vs");
    vs->setPosition(cx, cy + 55);
    vs->setScale(4);
    vs->setOpacity(0);
    intro->addChild(vs);
    // Starts while the texts are still moving and shrinks from four times its size to normal, done
    // at 1.1 seconds.
    vs->runAction(Sequence::create(DelayTime::create(0.8f),
                                   Spawn::create(FadeIn::create(0.3f), EaseIn::create(ScaleTo::create(0.3f, 1), 2.5f))));
    // The texts and the VS picture are children of the sheet, so removing it takes them along.
    intro->runAction(Sequence::create(DelayTime::create(3.0f), RemoveSelf::create()));
    C_SOUND_MGR::getInstance()->playEffect("sounds/pvp_start.mp3", false, 1.0f);
}

// Creates both sides outside the window with a target near its middle: the player's pets, the
// hero, the opponent's pets, the opponent. Each result is kept in a handle whose get() can give
// null, so every later use checks it.
void C_ARENA_SCENE::setHero() {
    using C_BATTLE_PARTY::petRowY;
    C_DATA_MANAGER* dm = store();
    C_UNITMGR* units = C_UNITMGR::init();
    const float W = Director::getInstance()->getWinSize().width;
    m_nPetCount = 0;
    m_nPetIndex = {};
    // Packs the chosen pets to the front in number order and stops at five. With 2, 7 and 9
    // chosen, m_nPetIndex begins 2, 7, 9 and m_nPetCount is 3.
    for (int n = 0; n <= 15 && m_nPetCount < 5; ++n)
        if (dm->getPetSelectBtn(n)) m_nPetIndex[static_cast<size_t>(m_nPetCount++)] = n;
    for (int j = 0; j < m_nPetCount; ++j) {
        const float fj = static_cast<float>(j);
        // The pets stand in a slanted row, 30 points further right and 30 higher for each one. The
        // third keeps the x of that row (-100 + 60 = -40) but uses height 340 where the rule would
        // give 390, which takes it out of the line.
        const Vec2 at = j == 2 ? Vec2(-40, petRowY(340)) : Vec2(-100 + 30 * fj, petRowY(330 + 30 * fj));
        const Vec2 to = j == 2 ? Vec2(W / 2 - 35, petRowY(340)) : Vec2(W / 2 - 95 + 30 * fj, petRowY(330 + 30 * fj));
        m_pets[static_cast<size_t>(j)] = units->createHero(m_pBattleLayer, at, to, m_nPetIndex[static_cast<size_t>(j)], 0,
                                                           0, 4, 1, Rect(0, 0, 60, 50), 1.5f, 1.5f, true, 150, 0);
    }
    // An edited save may carry a negative costume: the hero is still made, in costume 0, since the
    // panel, the gauges and every check read it.
    const int costume = std::max(0, dm->getCostumeSelectedNum(0));
    // Hero and opponent are both sent to the middle of the window, one from 100 points beyond the
    // left edge and one from 100 beyond the right, so they walk into each other.
    m_hero = units->createHero(m_pBattleLayer, Vec2(-100, kGround), Vec2(W / 2, kGround), costume, 0, 0, 2, 0,
                               Rect(0, 0, 130, 100), 2.5f, 2.5f, false, 0, 0);
    // The count in the copy comes from outside, so the loop also stops at five, the number of
    // places in m_opponentPets. A copy without the field gives 0 and no pets.
    auto petCount = [&] { return row().mirror ? m_nPetCount : intOf(m_copy, "select_pet_count"); };
    for (int j = 0; j < 5 && j < petCount(); ++j) {
        const float fj = static_cast<float>(j);
        // The player's row seen in a mirror: the steps go to the left, and again only the third
        // pet's height leaves the rule. At the target the spacing is 25 points instead of 30.
        const Vec2 at = j == 2 ? Vec2(W + 65, petRowY(340)) : Vec2(W + 125 - 30 * fj, petRowY(330 + 30 * fj));
        const Vec2 to = j == 2 ? Vec2(W / 2 - 25, petRowY(330)) : Vec2(W / 2 + 25 - 25 * fj, petRowY(330 + 25 * fj));
        const int number = row().mirror ? m_nPetIndex[static_cast<size_t>(j)] : intAt(m_copy, "pet_type", j);
        const int level = row().mirror ? 0 : intAt(m_copy, "pet_level", j);
        m_opponentPets[static_cast<size_t>(j)] = units->createMon(m_pBattleLayer, at, to, number, level, 0,
                                                                  row().petType, 1, Rect(0, 0, 60, 50), 2.5f, 2.5f,
                                                                  true, 150, 0);
    }
    m_opponent = units->createMon(m_pBattleLayer, Vec2(W + 100, kGround), Vec2(W / 2, kGround), 0, 0, 0,
                                  row().opponentType, 0, Rect(0, 0, 130, 100), 2.5f, 2.5f, false, 0, 0);
    if (C_UNIT* h = m_hero.get()) h->setSkillAttack();
    if (C_UNIT* o = m_opponent.get()) o->setSkillAttack();
    // Empty places go into the lists as null; bringOntoPicture() passes over them.
    std::vector<C_UNIT*> mine{m_hero.get()}, theirs{m_opponent.get()};
    for (size_t j = 0; j < 5; ++j) {
        mine.push_back(m_pets[j].get());
        theirs.push_back(m_opponentPets[j].get());
    }
    bringOntoPicture(mine);
    bringOntoPicture(theirs);
}

// Moves a whole side by one common distance until it stands on the background picture, so the
// spacing within the side is kept. The reach starts as the picture's own edges, and only fighters
// that stick out widen it.
void C_ARENA_SCENE::bringOntoPicture(const std::vector<C_UNIT*>& side) {
    if (!m_pBgSprite) return;
    const Rect picture = m_pBgSprite->getWorldBoundingBox();
    float lo = picture.getMinX(), hi = picture.getMaxX();
    for (C_UNIT* u : side) {
        if (!u || !u->getSprite()) continue;
        const Rect shown = C_BATTLE_FIELD::shownBox(u);
        lo = std::min(lo, shown.getMinX());
        hi = std::max(hi, shown.getMaxX());
    }
    // With a picture from 0 to 960 and a fighter reaching to -140, the shift is +140; one reaching
    // to 1000 gives -40. If a side sticks out at both ends, the left edge decides.
    const float shift = lo < picture.getMinX() ? picture.getMinX() - lo : hi > picture.getMaxX() ? picture.getMaxX() - hi : 0;
    if (shift == 0) return;
    // The shift in the fighters' own points (the world is drawn smaller).
    const float local = m_pBattleLayer->convertToNodeSpace(Vec2(shift, 0)).x - m_pBattleLayer->convertToNodeSpace(Vec2()).x;
    // With the world at half scale, a shift of 140 on the screen is 280 in the layer's own points.
    // Adding the unconverted value would move the fighters only half the way.
    for (C_UNIT* u : side)
        if (u && u->getSprite()) u->getSprite()->setPositionX(u->getSprite()->getPositionX() + local);
}

// Called from init(), while the world is still at half size, and once more at the end of the zoom.
// Both times it measures at full scale.
void C_ARENA_SCENE::markField() {
    // Measured as the field stands once the world has zoomed in.
    const float scale = m_pWorldLayer->getScale();
    m_pWorldLayer->setScale(1.0f);
    C_BATTLE_PARTY::markField(m_pBattleLayer, m_top.bar, m_pSkillBack);
    // Gives back the scale of before, so that the call in init() does not jump ahead of the zoom.
    m_pWorldLayer->setScale(scale);
}

void C_ARENA_SCENE::drawHudUnderFighters() {
    C_BATTLE_PARTY::drawUnderFighters({m_pBgLayer, m_pFrontLayer, m_top.bar, m_panel.autoLabel()});
    for (const char* caption : {"arena_title", "arena_battle", "arena_entries"})
        C_BATTLE_PARTY::drawUnderFighters({m_pUiLayer->getChildByName(caption)});
    for (size_t i = 0; i < 3; ++i)
        C_BATTLE_PARTY::drawUnderFighters({m_pSkillBack[i], m_pSkillButton[i], m_pSkillCoolLabel[i]});
    // The running buffs' icons stand on the field too, under the top bar.
    for (int j = 0; j < C_POTION_BAR::kBuffs; ++j) C_BATTLE_PARTY::drawUnderFighters({m_potions.buffIcon(j)});
}

// Backgrounds drop in from above and are in place after 0.7 seconds; the HUD fades in and is
// complete after 1.6.
void C_ARENA_SCENE::setInAnimation() {
    const float h = m_pUiLayer->getContentSize().height;
    for (Node* l : {m_pBgLayer, m_pFrontLayer}) {
        l->setPosition(l->getPositionX(), h);
        l->runAction(Sequence::create(DelayTime::create(0.2f),
                                      EaseInOut::create(MoveTo::create(0.5f, Vec2(l->getPositionX(), 0)), 5.0f)));
    }
    m_pUiLayer->setOpacity(0);
    // This sequence is what starts the fight. Stopping the HUD layer's actions before it ends
    // would leave the arena in its entrance, since gameStart() is its last step.
    m_pUiLayer->runAction(Sequence::create(DelayTime::create(0.6f), EaseInOut::create(FadeIn::create(1.0f), 5.0f),
                                           CallFunc::create([this] { gameStart(); })));
}

// Brings the gauges and skill buttons in line with the hero at every drawing, so code that changes
// HP or MP need not tell the HUD. 250 of 1000 HP sets the gauge to 25.
void C_ARENA_SCENE::draw(DrawContext&) {
    if (C_UNIT* h = m_hero.get()) {
        const double hp = h->getHp(), maxHp = h->getMaxHp(), mp = h->getMp(), maxMp = h->getMaxMp();
        // An empty maximum shows an empty gauge.
        if (ProgressTimer* b = m_panel.hpBar()) b->setPercentage(maxHp > 0 ? static_cast<float>(hp * 100 / maxHp) : 0.0f);
        if (ProgressTimer* b = m_panel.mpBar()) b->setPercentage(maxMp > 0 ? static_cast<float>(mp * 100 / maxMp) : 0.0f);
        if (Label* t = m_panel.hpText()) t->setString(stringFormat("%.0f/%.0f", hp, maxHp));
        if (Label* t = m_panel.mpText()) t->setString(stringFormat("%.0f/%.0f", mp, maxMp));
        for (size_t i = 0; i < 3; ++i) {
            if (!m_pSkillButton[i] || !m_pSkillBack[i]) continue;
            // Until update2() sets the flag the buttons stay hidden, so no skill can be tapped
            // during the entrance.
            if (!m_bFightRunning) {
                m_pSkillButton[i]->setVisible(false);
                continue;
            }
            // Button and back are shown in turn, never together. A hero that is dead or short of
            // MP for this skill leaves only the back visible.
            const bool usable = !h->isDie() && h->isEnoughMp(m_nSkillId[i]);
            m_pSkillBack[i]->setVisible(!usable);
            m_pSkillButton[i]->setVisible(usable);
        }
    } else {
        // The hero is gone (swept after its death): nothing to cast with.
        for (size_t i = 0; i < 3; ++i) {
            if (m_pSkillButton[i]) m_pSkillButton[i]->setVisible(false);
            if (m_pSkillBack[i] && m_bFightRunning) m_pSkillBack[i]->setVisible(true);
        }
    }
    for (size_t i = 0; i < 3; ++i) C_SKILL_SWEEP::showSecondsLeft(m_pSkillCoolLabel[i], m_fSkillCoolLeft[i], m_pSkillButton[i]);
}

// --- The fight

void C_ARENA_SCENE::gameStart() {
    // The guard keeps a second call from setting up the fight again.
    if (m_bStarted) return;
    m_bStarted = true;
    m_ePhase = FIGHTING;
    eng::log("arena %s start", row().name);
    schedule(&C_ARENA_SCENE::deleteDeadUnit, 1.0f, kRepeatForever, 1.0f);
    schedule(&C_ARENA_SCENE::setBgPosition, 10.0f);
    schedule(&C_ARENA_SCENE::updateText, 0.1f);
    // Interval 0 means every frame, here after a first wait of half a second. This is the schedule
    // that moves units and projectiles and counts the cooldowns.
    schedule(&C_ARENA_SCENE::update1, 0, kRepeatForever, 0.5f);
    scheduleOnce(&C_ARENA_SCENE::update2, 1.0f);
    schedule(&C_ARENA_SCENE::update3, 1.0f);
    // Mode 1 uses potions by itself, mode 2 potions and skills, any other value neither. The mode
    // is read once here.
    const int mode = store()->getAutoType();
    if (mode == 1 || mode == 2) schedule(&C_ARENA_SCENE::autoPotion, 0.05f);
    if (mode == 2) schedule(&C_ARENA_SCENE::autoSkill, 1.0f, kRepeatForever, 3.0f);
    // The opponent always plays by itself, whatever the player's mode. Its timings equal the
    // player's automatic ones, with the first skill check after 3 seconds.
    schedule(&C_ARENA_SCENE::autoPvpPotion, 0.05f);
    schedule(&C_ARENA_SCENE::autoPvpSkill, 1.0f, kRepeatForever, 3.0f);
    // The mirror's second projectile schedule is left out: it ran the projectiles twice a frame,
    // at double speed and half life in that one arena. bulletUpdate stays for the checks.
}

// One step of the fight: units first, then projectiles, then the player's skills and buffs. The
// hero is looked up only after units and projectiles have moved, so the rest works with the state
// they left.
void C_ARENA_SCENE::update1(float dt) {
    m_fFightClock += dt;
    C_UNITMGR::init()->update1(dt);
    C_BULLETMGR::init()->update1(dt);
    C_UNIT* h = m_hero.get();
    setSkillLock(h && h->getIsStun());
    for (size_t k = 0; k < 3; ++k) {
        if (!m_bSkillCooling[k]) continue;
        m_fSkillCoolLeft[k] -= dt;
        if (m_fSkillCoolLeft[k] > 0) continue;
        if (m_pSkillCoolLabel[k]) m_pSkillCoolLabel[k]->setVisible(false);
        m_bSkillCooling[k] = false;
        // When a cooldown has run out, the field is loaded with the skill's full time again and
        // does not stay at 0. Whether a slot is cooling must therefore be asked of
        // m_bSkillCooling. With 0.01 seconds left, a step of 0.016 ends the cooldown.
        m_fSkillCoolLeft[k] = h ? h->getCoolTime(m_nSkillId[k]) : 0;
    }
    m_potions.refreshBuffs(h, [this] { setStat(); });
}

void C_ARENA_SCENE::bulletUpdate(float dt) { C_BULLETMGR::init()->update1(dt); }

void C_ARENA_SCENE::update2(float) {
    // The checks for victory and defeat wait one more second, while the fight counts as running at
    // once.
    runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] { setWaveBoss(1); })));
    m_bFightRunning = true;
}

// Starts the two checks that can end the fight; before this call neither victory nor defeat is
// looked for. The parameter is not used.
void C_ARENA_SCENE::setWaveBoss(float) {
    schedule(&C_ARENA_SCENE::checkFailed, 0.5f);
    schedule(&C_ARENA_SCENE::checkClear, 0.5f, kRepeatForever, 0.5f);
}

// Runs once a second during the fight. After it the handle of a dead fighter can give null, which
// is why draw() and update1() test the hero.
void C_ARENA_SCENE::deleteDeadUnit(float) { C_UNITMGR::init()->deleteDeadUnit(); }

// Stops only update1(), which halts units, projectiles, cooldowns and buffs together. The other
// schedules, such as the automatic skills and the end checks, are not touched here.
void C_ARENA_SCENE::setUnSchedule() {
    if (C_UNIT* h = m_hero.get()) h->setIdle();
    unschedule(&C_ARENA_SCENE::update1);
}

// Scrolls a layer left at an even pace, with `speed` in points per frame at 60 frames a second. A
// width of 480 gives a span of 959, and speed 2 covers it in 959 / 120, about 8 seconds. Speeds of
// 0 or less are refused because of the division. Other actions of the layer, the slide-in
// included, are stopped.
void C_ARENA_SCENE::setBgMove(Node* layer, float speed) {
    if (!layer || speed <= 0) return;
    layer->stopAllActions();
    const float span = 2 * m_fBgWidth - 1;
    layer->runAction(MoveTo::create(span / (speed * 60), Vec2(-span, 0)));
}

void C_ARENA_SCENE::setWave1(float) {
    setWaveLabel(stringFormat("WAVE %d", m_nWaveNum));
    C_SOUND_MGR::getInstance()->playEffect("sounds/boss2.mp3", false, 1.0f);
    // A remainder of 0 to 29 plus 1 gives monsters 1 to 30. The level below is the endless stage's
    // number plus 0 to 4, so stage 12 gives levels 12 to 16.
    const int number = eng::crand() % 30 + 1;
    eng::log("monster number = %d", number);
    const int level = store()->getStageInfinityNum() + eng::crand() % 5;
    const float W = Director::getInstance()->getWinSize().width;
    C_UNITMGR::init()->createMon(m_pBattleLayer, Vec2(W / 2 + 250, kGround), Vec2(W / 2 + 20, kGround), number, level, 0,
                                 10, 0, Rect(0, 0, 120, 120), 3.5f, 3.5f, false, 0, 0);
}

void C_ARENA_SCENE::setWaveLabel(const std::string& text) {
    C_DATA_MANAGER* dm = store();
    const Size u = m_pUiLayer->getContentSize();
    // Entry and exit height are chosen separately by the arena's row. With a HUD 640 high the
    // choices are 552 and 472; at 480 both come to 392.
    const float yIn = row().bannerInHigh ? u.height - 88 : 152 + u.height / 2;
    const float yOut = row().bannerOutHigh ? u.height - 88 : 152 + u.height / 2;
    Label* l = Label::createWithTTF(text, dm->getFontList(), dm->getFontSize()[3]);
    l->setName("wave_label");
    l->setScaleX(dm->getFontScaleX()[3]);
    l->setTextColor(Color4B::WHITE);
    l->enableOutline(Color4B::BLACK, 1);
    l->setPosition(u.width / 2 + 30, yIn);
    l->setOpacity(0);
    m_pUiLayer->addChild(l, INT_MAX);
    C_BATTLE_PARTY::drawUnderFighters({l});
    // Slides in for 0.4 seconds, stays for 1 and leaves for 0.4, then removes itself after 1.8
    // seconds. Each fade is 0.1 shorter than the move beside it.
    l->runAction(Sequence::create(
        Spawn::create(FadeIn::create(0.3f), EaseIn::create(MoveTo::create(0.4f, Vec2(u.width / 2, yIn)), 2.5f)),
        DelayTime::create(1.0f),
        Spawn::create(FadeOut::create(0.3f), EaseIn::create(MoveTo::create(0.4f, Vec2(-30, yOut)), 2.5f)),
        RemoveSelf::create()));
}

void C_ARENA_SCENE::setWaveBossText() {
    const Size u = m_pUiLayer->getContentSize();
    Sprite* b = Sprite::createWithSpriteFrameName("text_boss.png");
    b->setScale(4);
    b->setPosition(u.width + 200, u.height / 2 + 80);
    m_pUiLayer->addChild(b);
    // The same passage as the wave label, but from 200 points beyond the right edge to 200 beyond
    // the left, with a stay of 1.5 seconds: 2.3 in all.
    b->runAction(Sequence::create(
        Spawn::create(FadeIn::create(0.3f), EaseIn::create(MoveTo::create(0.4f, Vec2(u.width / 2, u.height / 2 + 80)), 2.5f)),
        DelayTime::create(1.5f),
        Spawn::create(FadeOut::create(0.3f), EaseIn::create(MoveTo::create(0.4f, Vec2(-200, u.height / 2 + 80)), 2.5f)),
        RemoveSelf::create()));
}

void C_ARENA_SCENE::onExit() {
    if (m_pBgSprite) {
        // The background's path is its cache key. Dropping it here keeps the large picture from
        // staying in memory after the fight.
        TextureCache::getInstance()->removeTextureForKey(row().background);
        SpriteFrameCache::getInstance()->removeSpriteFrameByName(row().background);
    }
    C_DATA_MANAGER* dm = store();
    // Each pointer is cleared only while it is still this scene's own. The next scene can be
    // built, and can register its layers, before this one exits; clearing without the test would
    // wipe those.
    if (dm->getUILayer() == m_pUiLayer) dm->setUILayer(nullptr);
    if (dm->getBgLayer() == m_pBattleLayer) dm->setBgLayer(nullptr);
    Layer::onExit();
    dm->setIsBattle(true);
    dm->setIsBattle1(true);
    dm->setIsBattle2(true);
}
