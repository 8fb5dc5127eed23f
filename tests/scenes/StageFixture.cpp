/*
 * Puts the game into a repeatable state for a stage test, records what the battle asks of its
 * units, and takes the global changes back afterwards. SetUp hooks the unit registry so that it
 * builds StageUnit, whose overrides note requests in plain fields that tests read through hero()
 * and enemies(). enterStage starts the hub if needed, pushes the stage and keeps it in stage,
 * which addEnemy needs and hero() reads. Tables edited through setTableCell are remembered by
 * name, and TearDown reloads them after reporting look-ups that missed the data. The last helpers
 * leave fights early and check that the hub gets its back key again.
 */
#include "tests/scenes/StageFixture.h"
#include "tests/support/BuildPaths.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "battle/units/C_UNITMGR.h"
#include "core/C_JSON_MGR.h"
#include "core/C_SOUND_MGR.h"
#include "core/C_XML_MGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/InputInjector.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "scenes/battle/TEST_SCENE.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/Custom_Pop.h"

namespace scenes_test {

// Stands in for the base set-up without calling it: it copies the arguments for tests to compare
// and fills the base fields itself. The unnamed parameters are ignored. position and target stay
// as given here, while x() reads the sprite, which moves.
void StageUnit::setUnit(eng::Node* layer, eng::Vec2 pos, eng::Vec2 pos2, int unitNumber, int lv, int, int typeCode,
                        int fifth, eng::Rect hitBox, float f1, float, bool, float, float f4) {
    position = pos;
    target = pos2;
    number = unitNumber;
    level = lv;
    variant = fifth;
    box = hitBox;
    scale = f1;
    size = f4;
    m_nUnitType = typeCode;
    m_nUnitNum = unitNumber;
    m_nLevel = lv;
    // The arenas' opponent pets (ranked, mirror, endless) cannot be hurt, as the real ones.
    m_isGod = typeCode == 17 || typeCode == 42 || typeCode == 52;
    // The same for every level and type, so a test can reckon damage from 100 without looking at
    // tables.
    m_dHp = m_dMaxHp = 100;
    m_dMp = m_dMaxMp = 100;
    m_fMoveSpeed = 120;
    m_pBgLayer = layer;
    // The sprite is cut to the hit box, 80 by 60 for the monsters from addEnemy. A side of zero is
    // raised to 1 so that the sprite keeps an area.
    m_pSprite = eng::Sprite::create("images/white-128x128.png",
                                    eng::Rect(0, 0, std::max(1.0f, hitBox.size.width), std::max(1.0f, hitBox.size.height)));
    m_pSprite->setPosition(pos);
    m_pSkeleton = eng::createWithInit<eng::SkeletonNode>();
    // Enemy types start mirrored: type 70 gets -1, the pet's type 4 gets 1.
    m_pSkeleton->setScaleX(typeCode > 9 ? -1.0f : 1.0f);
    m_pSprite->addChild(m_pSkeleton);
    // The sprite and the unit become siblings on the layer, and the skeleton hangs under the
    // sprite. Moving a unit therefore means moving its sprite, as setX and setY do.
    layer->addChild(m_pSprite);
    layer->addChild(this);
}

// Counted before the base class decides, so attacks also includes requests that it refuses. Jumps
// and dashes are counted only once accepted.
bool StageUnit::setAttack(C_UNIT* target) {
    ++attacks;
    return C_UNIT::setAttack(target);
}

bool StageUnit::setJumpAttack() {
    ++jumpAttacks;
    return C_UNIT::setJumpAttack();
}

bool StageUnit::setJump() {
    if (!C_UNIT::setJump()) return false;
    ++jumps;
    m_isJump = true;
    return true;
}

// Asks the state rules directly whether JUMP2 may follow the present state and skips the base
// method. It shares the counter with setJump, so a full double jump adds 2.
bool StageUnit::setJump2() {
    if (!C_UNITSTATE::changeState(getUnitState(), C_UNITSTATE::JUMP2)) return false;
    changeState(C_UNITSTATE::JUMP2);
    ++jumps;
    m_isJump2 = true;
    return true;
}

bool StageUnit::setDash() {
    if (!C_UNIT::setDash()) return false;
    ++dashes;
    m_isDash = true;
    return true;
}

// Records the type and reports success without calling the base class: no effect is built here and
// no MP is taken.
bool StageUnit::setSkillAttack(eng::Node*, int type, float, int) {
    casts.push_back(type);
    return true;
}

bool StageUnit::setStun1(float seconds) {
    stunSeconds = seconds;
    return C_UNIT::setStun1(seconds);
}

// Undoes both flags that bury() sets and refills HP to the current maximum, which a test may have
// changed. MP is left as it was.
void StageUnit::setResurrection() {
    m_isDie = false;
    m_isDead = false;
    m_dHp = m_dMaxHp;
    changeState(C_UNITSTATE::IDLE);
}

// Leaves m_isDead alone, so the unit is dying but not yet marked for the registry's sweep; bury()
// adds that mark.
void StageUnit::die() {
    m_dHp = 0;
    m_isDie = true;
    C_UNIT::changeState(C_UNITSTATE::DIE);
}

float StageUnit::x() const { return m_pSprite->getPositionX(); }
void StageUnit::setX(float x) { m_pSprite->setPositionX(x); }
void StageUnit::setY(float y) { m_pSprite->setPositionY(y); }

// The base set-up comes first because save and dm are used right after it. The defaults must then
// be stored before initDataAll reads them.
void StageFixture::SetUp() {
    LobbyFixture::SetUp();
    // The game's design frame: the stage's bounds and positions are laid out for it.
    eng::View& view = eng::Director::getInstance()->getView();
    // Frame and design size share one shape, so the fixed height of 270 gives a width of 270 * 960
    // / 540 = 480 and each design unit covers two pixels.
    view.setFrameSize(eng::Size(960, 540));
    view.setDesignResolutionSize(480, 270, eng::ResolutionPolicy::FIXED_HEIGHT);
    eng::lockRandomSeed(7);
    // Every class number yields a fresh StageUnit. The hook is global, so TearDown has to remove
    // it.
    C_UNITMGR::setBattleClassHook([](int) -> C_UNIT* { return new StageUnit(); });
    // The first start's defaults that the stage reads: the game speed and the control layout.
    save->setDoubleForKey("game_speed", 1.0, false);
    const float x[10] = {90, 390, 422, 443, 342, 336, 359, 301, 220, 260};
    const float y[10] = {50, 50, 95, 57, 24, 63, 95, 24, 50, 50};
    // Entry n of both arrays makes one control's position: n = 2 stores joystick_pos_2_x = 422 and
    // joystick_pos_2_y = 95.
    for (int n = 0; n < 10; ++n) {
        save->setDoubleForKey(("joystick_pos_" + std::to_string(n) + "_x").c_str(), x[n], false);
        save->setDoubleForKey(("joystick_pos_" + std::to_string(n) + "_y").c_str(), y[n], false);
    }
    save->setDoubleForKey("power_roll", 50, false);
    save->setIntegerForKey("selected_pet_number", -1, false);
    save->setBoolForKey("bgsound", true, false);
    save->setBoolForKey("effectsound", true, false);
    save->setDoubleForKey("bg_volum", 1.0, false);
    save->setDoubleForKey("effect_volum", 1.0, false);
    save->setBoolForKey("is_intro_tutorial", true, true);
    dm->initDataAll();
    standIn({C_POPUP_MGR::POPUP_CLEAR_RESULT, C_POPUP_MGR::POPUP_DEFEAT});
    // Strictness starts after initDataAll and with an empty record, so TearDown reports only
    // look-ups made from here on.
    C_XML_MGR::getInstance()->clearStrictRecords();
    C_XML_MGR::getInstance()->setStrictLookups(true);
}

// The records are read before they are cleared. ADD_FAILURE does not return, so the clean-up below
// runs even when look-ups are reported.
void StageFixture::TearDown() {
    C_XML_MGR* x = C_XML_MGR::getInstance();
    // One-row stubs stand for tables whose owners have not filled them yet.
    for (const auto& r : x->strictRecords())
        if (x->rowCount(x->getXmlGameDataFileName(r.table)) > 1)
            ADD_FAILURE() << "table look-up outside the data: " << r.table << " row " << r.row << " column " << r.column
                          << " (" << r.reason << ")";
    x->setStrictLookups(false);
    x->clearStrictRecords();
    C_UNITMGR::setBattleClassHook(nullptr);
    eng::unlockRandomSeed();
    LobbyFixture::TearDown();
    // The tables stay loaded for the whole run: put the shipped ones back.
    for (const std::string& t : m_overridden) {
        std::ifstream in(testing_support::sourceDir() + "/data/game_data/" + t + ".xml", std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        const std::string xml = bytes.str();
        // Loading under the id that belongs to the name replaces the edited copy for the tests
        // that follow.
        x->loadDocument(x->getXmlGameDataFileName(t), xml.data(), xml.size());
    }
    m_overridden.clear();
}

// The selection must be in dm before TEST_SCENE::scene() runs, because the stage is built from it.
// Later calls in one test reuse the running hub.
TEST_SCENE* StageFixture::enterStage(int type, int number, int difficulty) {
    if (!lobby) runLobby();
    dm->setSelectStageType(type);
    dm->setSelectStageNum(number);
    dm->setStageDifficulty(type, difficulty);
    eng::Scene* s = TEST_SCENE::scene();
    stage = dynamic_cast<TEST_SCENE*>(s->getChildByName("TEST_SCENE"));
    eng::Director::getInstance()->pushScene(s);
    // Cleared after construction and before the first frame, so opened() leaves out anything that
    // the hub or the building of the stage logged.
    StandInPopup::log().clear();
    step(1);
    return stage;
}

void StageFixture::startBattle() { advance(1.2); }

// Includes startBattle(), so call it straight after enterStage and not after a separate
// startBattle().
void StageFixture::reachRoom1() {
    startBattle();
    advance(0.9);  // the room machine's first call, 0.8 s after the start
}

StageUnit* StageFixture::hero() const { return dynamic_cast<StageUnit*>(stage ? stage->getHero() : nullptr); }

// Returns a separate list, so a caller may kill units while walking it. Empty slots in the
// registry are skipped.
std::vector<StageUnit*> StageFixture::enemies() const {
    std::vector<StageUnit*> out;
    for (C_UNIT* u : C_UNITMGR::getInstance()->getUnitList())
        if (u && C_UNITMGR::isEnemyType(u->getUnitType()) && C_UNITMGR::isLive(u))
            if (auto* s = dynamic_cast<StageUnit*>(u)) out.push_back(s);
    return out;
}

// All are marked first and then removed in one sweep. Do not use pointers from an earlier
// enemies() call afterwards.
void StageFixture::killEnemies() {
    for (StageUnit* u : enemies()) u->bury();
    C_UNITMGR::getInstance()->deleteDeadUnit();
}

// Needs an entered stage. Type 70 makes it count as an enemy, and start and target are the same
// point.
StageUnit* StageFixture::addEnemy(float x, float y) {
    return dynamic_cast<StageUnit*>(C_UNITMGR::getInstance()->createMon(stage->getLayerCha(), eng::Vec2(x, y),
                                                                        eng::Vec2(x, y), 1, 1, 0, 70, 0,
                                                                        eng::Rect(0, 0, 80, 60), 1, 1, false, 0, 0));
}

// The type is padded to two digits: 1 names thorn_wick_stage_01 and 12 names thorn_wick_stage_12.
void StageFixture::setStageCell(int type, int row, int column, const std::string& value) {
    setTableCell(eng::stringFormat("thorn_wick_stage_%02d", type), row, column, value);
}

// Writes the whole table out again as XML with one cell exchanged and loads it under the same id.
// Rows count from 1 and columns from 0; a cell outside the table matches nothing. The value goes
// in as raw XML text, so it must not hold & or <.
void StageFixture::setTableCell(const std::string& name, int row, int column, const std::string& value) {
    C_XML_MGR* x = C_XML_MGR::getInstance();
    const int doc = x->getXmlGameDataFileName(name);
    // The table as this test left it: its cells read back through the reader (strictly off).
    const bool strict = x->strictLookups();
    x->setStrictLookups(false);
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<table>\n";
    for (int r = 1; r <= x->rowCount(doc); ++r) {
        xml += "<r>";
        for (int c = 0; c < x->cellCount(doc, r); ++c)
            xml += "<c>" + (r == row && c == column ? value : x->getXmlGameData(name, r, c)) + "</c>";
        xml += "</r>\n";
    }
    // Puts back whatever setting was found, so the helper's own reading leaves no strict records
    // and the test's look-ups are checked as before.
    x->setStrictLookups(strict);
    xml += "</table>\n";
    ASSERT_TRUE(x->loadDocument(doc, xml.data(), xml.size()));
    if (std::find(m_overridden.begin(), m_overridden.end(), name) == m_overridden.end()) m_overridden.push_back(name);
}

// The log holds popup values as text and whole entries are compared, so opened(3) does not count a
// "13".
int StageFixture::opened(int value) const {
    const std::string v = std::to_string(value);
    return static_cast<int>(std::count(StandInPopup::log().begin(), StandInPopup::log().end(), v));
}

Custom_Pop* StageFixture::topPopup() const {
    C_POPUP_MGR* p = C_POPUP_MGR::getInstance();
    return p && !p->getPopupList().empty() ? p->getPopupList().back() : nullptr;
}

// The tag is set before the callback so that the callback finds it. A null popup ends this helper
// only, not the calling test.
void StageFixture::report(Custom_Pop* popup, int tag) {
    ASSERT_NE(popup, nullptr);
    popup->setTagNum(tag);
    popup->onCallBackFunc();
}

// A scene without children adds an empty string, so each entry keeps its place in the stack.
std::vector<std::string> StageFixture::stack() {
    std::vector<std::string> out;
    for (eng::Scene* s : eng::Director::getInstance()->getSceneStack())
        out.push_back(s->getChildren().empty() ? "" : s->getChildren().front()->className());
    return out;
}

std::vector<StageFixture::UnseenRoad> StageFixture::unseenRoads() {
    eng::Director* director = eng::Director::getInstance();
    return {
        {"pushed and popped within one frame",
         [director](eng::Scene* s) {
             director->pushScene(s);
             director->popScene();
         }},
        {"popped while its entry fades in",
         [this, director](eng::Scene* s) {
             director->pushSceneWithFade(s, 1.0f);
             step(2);
             // A failed assertion here leaves just the lambda. The caller has to look at
             // HasFatalFailure() to stop as well.
             ASSERT_TRUE(director->isTransitionRunning());
             director->popScene();
         }},
        {"replaced while its entry fades in",
         [this, director](eng::Scene* s) {
             director->pushSceneWithFade(s, 1.0f);
             step(2);
             // The empty scene takes the fight's place on the stack, so the later pop removes that
             // scene and uncovers the hub.
             director->replaceScene(eng::Scene::create());
             step(2);
             director->popScene();
         }},
    };
}

void StageFixture::quietHub() {
    if (!lobby) runLobby();
    C_POPUP_MGR* popups = C_POPUP_MGR::getInstance();
    dm->setIsTutorialPop(true, 1);
    advance(4);
    settle();
    // Walks a copy, because deletePopup changes the manager's own list. The chat window is spared,
    // which leaves a popup count of 1.
    for (Custom_Pop* p : std::vector<Custom_Pop*>(popups->getPopupList()))
        if (p != popups->getChattingPopup()) popups->deletePopup(p);
    step(1);
}

void StageFixture::expectHubTakesTheBackKey() {
    advance(1.5);
    settle();
    // Fatal, because with another scene still on top the key presses below would not be testing
    // the hub.
    ASSERT_EQ(eng::Director::getInstance()->getSceneStack().size(), 1u) << "the hub alone";
    EXPECT_FALSE(dm->getBackKeyLock());
    C_POPUP_MGR* popups = C_POPUP_MGR::getInstance();
    eng::InputInjector::pressKey(eng::KeyCode::KEY_BACK);
    Custom_Pop* top = popups->getLastPopup();
    EXPECT_TRUE(top && top->getName() == "exit_popup") << "the hub's leave box";
    eng::InputInjector::pressKey(eng::KeyCode::KEY_BACK);
    EXPECT_EQ(popups->getPopupNowCount(), 1) << "closed again, the chat left";
}

// Runs every pairing, so two fights over three roads make six rounds. Each round calls make() for
// a new scene, and the hub is quieted once, before the first.
void StageFixture::expectUnseenLeavingFreesTheBackKey(const std::vector<NamedFight>& fights) {
    quietHub();
    for (const NamedFight& f : fights)
        for (const UnseenRoad& r : unseenRoads()) {
            SCOPED_TRACE(std::string(f.name) + ", " + r.name);
            r.leave(f.make());
            // Fatal failures inside the helpers end only those helpers. Stopping here keeps one
            // stuck road from spoiling the rounds after it.
            if (HasFatalFailure()) return;
            expectHubTakesTheBackKey();
            if (HasFatalFailure()) return;
        }
}

// Compares the file behind each music id that the sound manager holds, so the name must match the
// full path as it was played.
bool StageFixture::bgmPlaying(const std::string& file) const {
    for (int id : C_SOUND_MGR::getInstance()->bgmIds())
        if (eng::AudioEngine::getFile(id) == file) return true;
    return false;
}

std::vector<std::string> StageFixture::effects() const {
    std::vector<std::string> out;
    for (int id : C_SOUND_MGR::getInstance()->effectIds()) out.push_back(eng::AudioEngine::getFile(id));
    return out;
}

bool StageFixture::played(const std::string& file) const {
    const auto e = effects();
    return std::find(e.begin(), e.end(), file) != e.end();
}

}  // namespace scenes_test
