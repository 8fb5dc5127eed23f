// The town lobby's start-up, its banner and timers, and how it leaves.
#include "scenes/town/LOBBY_SCENE.h"

#include <climits>
#include <ctime>

#include "battle/units/C_BATTLE_CLOCK.h"
#include "core/C_COLOUR_SHADERS.h"
#include "core/C_JSON_MGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/input/Touch.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "platform/AdMob.h"
#include "platform/Analytics.h"
#include "scenes/lobby/LOBBY_SCENE_01.h"
#include "state/C_BOOST_TIME.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/Custom_Pop.h"
#include "ui/PopupOpen.h"

using namespace eng;

namespace {
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }
C_SERVER_DATA_MANAGER* server() { return C_SERVER_DATA_MANAGER::init(); }
}  // namespace

// A scene comes back even when createWithInit yields no layer; it is then empty, so a caller can't
// take a non-null scene as proof that the town started.
Scene* LOBBY_SCENE::scene() {
    Scene* s = Scene::create();
    if (auto* layer = createWithInit<LOBBY_SCENE>()) s->addChild(layer);
    return s;
}

// Covers a town destroyed without passing through leaveScene or restartTown. After either of those
// m_bGaveBack is set and this call does nothing.
LOBBY_SCENE::~LOBBY_SCENE() { giveBackRegistrations(); }

// Must run before init writes its first layer slot; a slot read later would already name this
// town, and giving it back would leave the hub with the town's layers. The handles are weak, so a
// layer freed while the town stands comes back as null and not as a dangling pointer.
void LOBBY_SCENE::keepRegistrations() {
    C_DATA_MANAGER* dm = store();
    m_kept.mainScene = dm->getMainSceneLayer();
    m_kept.background = dm->getBgLayer();
    m_kept.gameScene = dm->getGameSceneLayer();
    m_kept.ui = dm->getUILayer();
    m_kept.lobbyUi = dm->getLobbyUILayer();
    m_kept.lobbyCharacter = dm->getLobbyCharacterLayer();
    m_kept.lobbyBg = dm->getLobbyBgLayer();
    m_kept.lobbyParallax = dm->getLobbyParallaxNode();
    m_kept.inGameCharacter = dm->getInGameCharacterLayer();
    m_kept.inGameBg = dm->getInGameBgLayer();
    m_kept.inGameParallax = dm->getInGameParallaxNode();
    m_kept.skill2 = dm->getSkill2Layer();
    m_kept.popupLobby = C_POPUP_MGR::init()->getLobbyLayer();
}

void LOBBY_SCENE::giveBackRegistrations() {
    // One hand-back per town. In a restart the fresh town fills these slots while the old one may
    // still await destruction; without the flag the old destructor would write the hub's layers
    // over the fresh town's.
    if (m_bGaveBack) return;
    m_bGaveBack = true;
    // Asks for the existing store and accepts null, because the destructor can also bring control
    // here; the popup manager below is treated the same way.
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (!dm) return;
    dm->setMainSceneLayer(m_kept.mainScene.get());
    dm->setBgLayer(m_kept.background.get());
    dm->setGameSceneLayer(m_kept.gameScene.get());
    dm->setUILayer(m_kept.ui.get());
    dm->setLobbyUILayer(m_kept.lobbyUi.get());
    dm->setLobbyCharacterLayer(m_kept.lobbyCharacter.get());
    dm->setLobbyBgLayer(m_kept.lobbyBg.get());
    dm->setLobbyParallaxNode(m_kept.lobbyParallax.get());
    dm->setInGameCharacterLayer(m_kept.inGameCharacter.get());
    dm->setInGameBgLayer(m_kept.inGameBg.get());
    dm->setInGameParallaxNode(m_kept.inGameParallax.get());
    dm->setSkill2Layer(m_kept.skill2.get());
    if (C_POPUP_MGR* popups = C_POPUP_MGR::getInstance()) popups->setLobbyLayer(m_kept.popupLobby.get());
}

// Builds the town in an order that later steps depend on: slots remembered first, then the store
// and server set up, then the field, the top bar and menu that stand on it, and the timers last,
// since their callbacks use what was built before.
bool LOBBY_SCENE::init() {
    if (!Layer::init()) return false;
    setName("LOBBY_SCENE");
    // Comes before keepRegistrations, which reaches the store through getInstance without a null
    // test.
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    keepRegistrations();

    C_JSON_MGR::init()->saveAndKeep();
    eng::csrand(static_cast<unsigned>(std::time(nullptr)));
    setKeypadEnabled(true);
    // onKeyReleased drops the back key while this lock is set, so a lock left from an earlier
    // screen would make the town ignore it.
    dm->setBackKeyLock(false);
    server()->onPostUserDataUpdate(this);
    server()->onPostWeekInfo();
    platform::AdMob::instance().init();
    platform::Analytics::instance().start();
    dm->setInGameWaveLeftNum(1);
    dm->setInGameWaveRightNum(1);
    C_COLOUR_SHADERS::compile();
    LOBBY_SCENE_01::startManagers();

    LOBBY_SCENE_01::startVisit(this);

    setBgSound();
    dm->setGameSceneLayer(this);
    // Needed before setTopUI, whose developer panel takes its size from m_winSize; autoSell
    // centres its message with it too.
    m_winSize = Director::getInstance()->getWinSize();
    const int type = dm->getCharacterType();
    // The format still holds %02d for the skill number. Type 0 takes the first name and type 1 the
    // archer's; another type leaves it empty.
    m_strSkillIcon = type == 0 ? "04_character_skill_%02d.png" : type == 1 ? "04_character_archer_skill_%02d.png" : "";

    // The hooks capture this town by raw pointer. The field that receives them belongs to m_field,
    // so it goes when the town does.
    C_TOWN_FIELD::Hooks hooks;
    // The clear goes straight to its sequence: the reward show is not one of the mode's steps.
    hooks.clear = [this] { setClearPop(); };
    hooks.failed = [this] { setFailedPop(); };
    hooks.skillsChanged = [this] { refreshProfile(); };
    // Asks for the week data and attendance again and lets the energy clock catch up.
    hooks.battleFlag = [this] {
        server()->onPostWeekInfo();
        setAttendancePopup();
        checkChargeTime();
    };
    // The field has to exist before the slots below can be filled, as they take its layers. Both
    // UI slots, the lobby's and the general one, get the same layer.
    m_field = std::make_unique<C_TOWN_FIELD>(this, C_TOWN_FIELD::Variant{}, hooks);
    m_field->setBG();
    dm->setSkill2Layer(m_field->getSkillLayer());
    dm->setLobbyUILayer(m_field->getUILayer());
    dm->setUILayer(m_field->getUILayer());
    setTopUI();
    // Comes before the pointer loop, which hangs both pointers on the menu's layer.
    m_quickMenu.build(this);
    // Walks over the addresses of the two members, so one body builds both and the address decides
    // the name. They start hidden in the middle of the control layer; placeTutorialPointers shows
    // and moves them from the one-second tick.
    for (SkeletonNode** pointer : {&m_pPointerA, &m_pPointerB}) {
        SkeletonNode* p = SkeletonNode::createWithFiles("ui/spine/mark/btn_mark_01.json", "ui/spine/mark/btn_mark_01.atlas");
        p->setName(pointer == &m_pPointerA ? "tutorial_pointer_1" : "tutorial_pointer_2");
        p->setTimeScale(2.0f);
        p->setScale(0.2f);
        p->setAnimation(1, "btn_mark", true);
        const Size c = m_field->getControlLayer()->getContentSize();
        p->setPosition(c.width / 2, c.height / 2);
        p->setVisible(false);
        m_quickMenu.layer->addChild(p, INT_MAX);
        *pointer = p;
    }
    m_field->setHero();
    m_field->setSkill();
    m_field->setInAnimation();
    m_field->initJoystick();
    setTownEnterEffect();
    dm->setGamePlayScene(1);
    dm->initAd();

    // The town's one-second tick counts real seconds whatever the game speed.
    schedule(&LOBBY_SCENE::update3, 1.0f, kRepeatForever, 1.1f);
    schedule(&LOBBY_SCENE::pausePopupCheck, 1.0f, kRepeatForever, 1.0f);
    schedule(&LOBBY_SCENE::checkRedDot1, 1.0f, kRepeatForever, 1.0f);
    schedule(&LOBBY_SCENE::checkRedDot2, 60.0f, kRepeatForever, 1.0f);
    schedule(&LOBBY_SCENE::checkPostNotification, 60.0f, kRepeatForever, 2.0f);
    // The tutorial is tried half a second before attendance is asked for. Both waits run as
    // actions on this layer, so the captured pointer is used while the layer is there to run them.
    runAction(Sequence::create(DelayTime::create(3.0f), CallFunc::create([this] { setTutorial(); }), nullptr));
    runAction(Sequence::create(DelayTime::create(3.5f), CallFunc::create([this] { setAttendancePopup(); }), nullptr));
    return true;
}

void LOBBY_SCENE::setBgSound() {
    C_SOUND_MGR* sound = C_SOUND_MGR::getInstance();
    // Stopping comes first; the other way round the town's own tune would be stopped as well.
    sound->stopAllBgms("");
    sound->playBgm("sounds/bg_kingdom.mp3", true, true, 1.0f);
}

void LOBBY_SCENE::setTownEnterEffect() {
    if (m_field) m_field->setTownEnterEffect();
}

// Picks at most one box. Flag 1 unset gives box 1; with 1 and 6 set and 2 unset it is box 2; with
// 1 set and 6 unset nothing opens yet. The answer arrives in popCallback_Ok, where the two end
// tags close the box.
void LOBBY_SCENE::setTutorial() {
    C_DATA_MANAGER* dm = store();
    int box = 0;
    if (!dm->getIsTutorialPop(1)) box = 1;
    else if (dm->getIsTutorialPop(6) && !dm->getIsTutorialPop(2)) box = 2;
    if (!box) return;
    // The box number travels through the store, since openPopupOn is given just the popup kind and
    // the layer; it must be set before the popup is made.
    dm->setTutorialPopNow(box);
    if (Custom_Pop* popup = openPopupOn(C_POPUP_MGR::POPUP_TUTORIAL, this))
        popup->setCallBackFunc2([this](Ref* sender, int) { popCallback_Ok(sender); });
}

// Opens no box itself; it sends two requests. The first names this town, the second whatever layer
// holds the main-scene slot at that moment.
void LOBBY_SCENE::setAttendancePopup() {
    server()->onPostAttendance(this);
    server()->onPostAttendanceRemainingTime(store()->getMainSceneLayer());
}

void LOBBY_SCENE::update3(float dt) {
    C_DATA_MANAGER* dm = store();
    if (m_field) m_field->addPlayTime(dt);
    dm->updateServerTime(dt);
    dm->updatePlayTime(dt);
    const int level = dm->getLevel(dm->getCharacterType());
    // Both ends count: levels 20 and 30 prompt, 19 and 31 don't. The flag is set before the
    // two-second wait, otherwise the next tick would queue a second prompt.
    if (!dm->getIsReview() && level >= 20 && level <= 30) {
        dm->setIsReview(true);
        runAction(Sequence::create(DelayTime::create(2.0f), CallFunc::create([this] {
                                       openPopupOn(C_POPUP_MGR::POPUP_REVIEW, this);
                                   }),
                                   nullptr));
    }
    // Halts this layer's scheduled callbacks, this one included, so the town can't resume itself
    // from here. The current tick still runs to its end and places the pointers once more.
    if (dm->getIsVersionPopup() || dm->getBlockType() == 4 || dm->getIsNeedUpdate() || dm->getIsNetworkConnect())
        Director::getInstance()->getScheduler()->pauseTarget(this);
    placeTutorialPointers();
}

// Polls the store's pause flag 2. It is cleared after setPausePopup returns, so one request makes
// one attempt at a box, and a request raised during that call is dropped with it.
void LOBBY_SCENE::pausePopupCheck(float) {
    C_DATA_MANAGER* dm = store();
    if (!dm->getIsPause(2)) return;
    setPausePopup();
    dm->setIsPause(2, false);
}

void LOBBY_SCENE::onTouchEnded(Touch* touch, Event*) {
    if (!touch) return;
    SkeletonNode* click = SkeletonNode::createWithFiles("effect/click/click.json", "effect/click/click.atlas");
    click->setTimeScale(1.0f);
    click->setScale(0.2f);
    click->setAnimation(0, "click", false);
    click->setPosition(touch->getLocation());
    addChild(click, INT_MAX);
    // Each lifted finger adds a node; removing it after a second keeps them from piling up on the
    // layer.
    click->runAction(Sequence::create(DelayTime::create(1.0f), RemoveSelf::create(), nullptr));
}

void LOBBY_SCENE::resetLayer() {
    if (m_field) m_field->resetLayer();
}

void LOBBY_SCENE::setVipTimeCheck() {
    C_DATA_MANAGER* dm = store();
    m_nVipTimeLeft = C_BOOST_TIME::secondsLeft(this, dm->getIsVip(), dm->getVipTime(), "TEXT_MAIN_132", "TEXT_MAIN_131");
}

void LOBBY_SCENE::setExpTimeCheck() {
    C_DATA_MANAGER* dm = store();
    m_nExpTimeLeft = C_BOOST_TIME::secondsLeft(this, dm->getIsExp(), dm->getExpTime(), "TEXT_MAIN_305", "TEXT_MAIN_306");
}

// Ends the field's battle but keeps the field object, so code that runs between this and the
// town's destruction still finds one.
void LOBBY_SCENE::gameOver() {
    if (m_field) m_field->gameOver();
}

// The battle is torn down before the scene is popped. The slots are handed back before
// restoreHubLayers so that it starts from the hub's registrations. giveBackRegistrations reads
// members of this town after popScene, so the town must outlive that call.
void LOBBY_SCENE::leaveScene() {
    C_DATA_MANAGER* dm = store();
    dm->setNowPosition(0);
    gameOver();
    setVipTimeCheck();
    // The clock's scale is shared static state; left alone, a battle speed would carry over into
    // the hub.
    C_BATTLE_CLOCK::setTimeScale(1.0f);
    C_SOUND_MGR* sound = C_SOUND_MGR::getInstance();
    sound->stopAllBgms("");
    sound->playBgm("sounds/bg_boss.mp3", true, true, 1.0f);
    Director::getInstance()->popScene();
    giveBackRegistrations();
    dm->restoreHubLayers();
}

// Runs while the town is being constructed, as the initialiser of m_results, when m_field is still
// null. The field is therefore passed as a function that looks it up at each call and not as a
// pointer.
C_TOWN_RESULTS::Host LOBBY_SCENE::resultsHost() {
    C_TOWN_RESULTS::Host host;
    host.layer = this;
    host.field = [this] { return m_field.get(); };
    host.answer = [this](Ref* sender) { popCallback_Ok(sender); };
    host.restart = [this] { restartTown(); };
    return host;
}

void LOBBY_SCENE::restartTown() {
    gameOver();
    // The fresh town keeps what the hub below registered, not this town's layers.
    giveBackRegistrations();
    Director* director = Director::getInstance();
    // The old town goes first, so the stack keeps a single town over the hub however often the
    // player restarts.
    director->popScene();
    // The argument is evaluated first: scene() runs the fresh town's whole init, keepRegistrations
    // included, before the push. The slots must therefore be handed back by now.
    director->pushSceneWithFade(LOBBY_SCENE::scene(), 1.0f);
}

// Adds nothing when there is no field; a missing "room" entry means that and not room 0.
void LOBBY_SCENE::describe(std::vector<std::pair<std::string, std::string>>& out) const {
    if (!m_field) return;
    out.emplace_back("room", std::to_string(m_field->getRoomIndex()));
    out.emplace_back("battle", m_field->isBattleRunning() ? "1" : "0");
    out.emplace_back("interact_npc", std::to_string(m_field->getInteractNpc()));
}
