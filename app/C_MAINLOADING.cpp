/*
 * Runs the title from its first frame to the hand-over to the next scene. init() starts the
 * managers, builds the picture and the bar, and sets one timer per atlas; each timer requests a
 * texture, whose arrival registers the frames and raises the counter that the bar and
 * readinessCheck() read. When the counter is full and the first-run flag is set, readinessCheck()
 * ends the loading state, puts up the buttons and stops itself. After that, taps, sign-in or guest
 * play change the scene, and the stored name and the language decide which scene comes next.
 */
#include "app/C_MAINLOADING.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "app/SaveDamageNotice.h"
#include "core/C_JSON_MGR.h"
#include "core/C_SOUND_MGR.h"
#include "core/C_STATIC_CLASS.h"
#include "core/C_TEXT_MGR.h"
#include "core/C_XML_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/core/Log.h"
#include "engine/input/Touch.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ParticleSystem.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/SpriteFrameCache.h"
#include "engine/visuals/TextureCache.h"
#include "items/C_ITEM_MGR.h"
#include "items/C_STONE_MGR.h"
#include "items/RecordFormat.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "platform/PlayServices.h"
#include "scenes/boot/Intro_Scene.h"
#include "scenes/boot/Loading_Scene.h"
#include "scenes/boot/Nick_Scene.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SIMPLEPOP_MGR.h"
#include "ui/Custom_Pop.h"

using namespace eng;

namespace {

// One list for the whole process, built on first use. startManagers() clears and refills it, so it
// describes the latest title only.
std::vector<std::string>& startupLog() {
    static std::vector<std::string> log;
    return log;
}

// One row per atlas: `at` is the delay in seconds counted from init(), and the frames file is read
// once the texture has arrived. The row index is the step number given to atlasStep() and
// atlasDone(), which treats rows 0, 11 and the last one specially, so moving rows moves those jobs
// too.
struct AtlasStep {
    float at;
    const char* texture;
    const char* frames;
};
// The last step reuses the previous page: its frames are cut from the same texture.
const AtlasStep kAtlasSteps[C_MAINLOADING::kAtlasCount] = {
    {2.00f, "ui/plist/thornwick_sample.pkm", "ui/plist/thornwick_sample.plist"},
    {2.05f, "ui/plist/thornwick_sample_02.pkm", "ui/plist/thornwick_sample_02.plist"},
    {2.10f, "ui/plist/thornwick_equip_01.pkm", "ui/plist/thornwick_equip_01.plist"},
    {2.15f, "ui/plist/thornwick_equip_02.pkm", "ui/plist/thornwick_equip_02.plist"},
    {2.20f, "ui/plist/thornwick_character_01.pkm", "ui/plist/thornwick_character_01.plist"},
    {2.25f, "ui/plist/thornwick_character_02.pkm", "ui/plist/thornwick_character_02.plist"},
    {2.30f, "ui/plist/thornwick_item_01.pkm", "ui/plist/thornwick_item_01.plist"},
    {2.35f, "ui/plist/thornwick_gacha_01.pkm", "ui/plist/thornwick_gacha_01.plist"},
    {2.40f, "ui/plist/thornwick_gacha_02.pkm", "ui/plist/thornwick_gacha_02.plist"},
    {2.45f, "ui/plist/thornwick_card_01.pkm", "ui/plist/thornwick_card_01.plist"},
    {2.50f, "ui/plist/thornwick_rune_01.pkm", "ui/plist/thornwick_rune_01.plist"},
    {2.55f, "ui/plist/thornwick_shop_01.pkm", "ui/plist/thornwick_shop_01.plist"},
    {2.60f, "ui/plist/thornwick_item_02.pkm", "ui/plist/thornwick_item_02.plist"},
    {2.65f, "ui/plist/thornwick_enter_result.pkm", "ui/plist/thornwick_enter_result.plist"},
    {2.70f, "ui/plist/thornwick_enter_result.pkm", "ui/plist/thornwick_lobby_building.plist"},
};

const char* kPlainImages[] = {"images/black-100x100.png", "images/white-128x128.png", "images/gray-100x100.png",
                              "images/low_hp_bottom.png", "images/low_hp_top.png"};
// Pictures only the title shows: dropped when it leaves.
const char* kTitlePictures[] = {"bg/intro/intro_06.jpg", "bg/title.png", "mainloading/01.Main_LOGO.png",
                                "mainloading/01.Main_Thorn_Wick.png"};

const char* kIllustration = "bg/ThornWickIllust.png";
const char* kTitleMusic = "sounds/bg_boss.mp3";

}  // namespace

// Hands out the live list, not a copy: its contents change when another title starts.
const std::vector<std::string>& C_MAINLOADING::startupOrder() { return startupLog(); }

// If the layer can't be made, the caller still gets a scene, only without a title in it.
Scene* C_MAINLOADING::scene() {
    Scene* s = Scene::create();
    if (C_MAINLOADING* layer = create()) s->addChild(layer);
    return s;
}

C_MAINLOADING* C_MAINLOADING::create() { return createWithInit<C_MAINLOADING>(); }

C_MAINLOADING::~C_MAINLOADING() = default;

// Asks the store on each call instead of keeping a copy, so gotoGame() and the touch handler see a
// name that was stored after init() ran.
bool C_MAINLOADING::isNameStored() const { return C_JSON_MGR::init()->getBoolForKey("is_name"); }

// A null font name is replaced by an empty string, and an outline of 0 or less leaves the text
// without one. The font comes from C_DATA_MANAGER, so labels can be made only after
// startManagers().
Label* C_MAINLOADING::makeLabel(const std::string& text, float size, int outline) const {
    const char* font = C_DATA_MANAGER::getInstance()->getFontList();
    Label* l = Label::createWithTTF(text, font ? font : "", size);
    if (outline > 0) l->enableOutline(Color4B::BLACK, outline);
    return l;
}

// Each name is logged before its call runs, so a start-up that hangs or crashes leaves the culprit
// as the last entry. The save is read in the third step, ahead of the managers made after it.
void C_MAINLOADING::startManagers() {
    auto& order = startupLog();
    order.clear();
    auto step = [&order](const char* name, const std::function<void()>& call) {
        order.emplace_back(name);
        call();
    };
    step("C_STATIC_CLASS::init", [] { C_STATIC_CLASS::init(); });
    step("C_XML_MGR::init", [] { C_XML_MGR::init(); });
    step("C_JSON_MGR::init", [] {
        // The records' format mover first: a save from before the format mark moves to the
        // current scales as it is read, whichever manager the launch happened to make before.
        RecordFormat::install();
        C_JSON_MGR* store = C_JSON_MGR::init();
        store->readJson(false);
        store->readTimeJson();
    });
    step("C_SERVER_DATA_MANAGER::init", [] { C_SERVER_DATA_MANAGER::init(); });
    step("C_DATA_MANAGER::init", [] { C_DATA_MANAGER::init(); });
    step("C_SOUND_MGR::init", [] { C_SOUND_MGR::getInstance()->init(); });
    step("C_ITEM_MGR::init", [] { C_ITEM_MGR::init(); });
    step("C_STONE_MGR::init", [] { C_STONE_MGR::init(); });
    step("C_SIMPLEPOP_MGR::init", [] { C_SIMPLEPOP_MGR::init(); });
    // This name enters the log twice: it is both entry 7 and entry 10 of the 17, so code that
    // searches the list by name meets the earlier one first.
    step("C_ITEM_MGR::init", [] { C_ITEM_MGR::init(); });
    step("C_DATA_MANAGER::initLangType", [] { C_DATA_MANAGER::getInstance()->initLangType(); });
    step("C_XML_MGR::loadXmlDataAll", [] { C_XML_MGR::getInstance()->loadXmlDataAll(); });
    step("C_TEXT_MGR::init", [] { C_TEXT_MGR::init(); });
    step("C_POPUP_MGR::init", [] { C_POPUP_MGR::init(); });
    step("C_SERVER_DATA_MANAGER::onPostGameSetting", [] { C_SERVER_DATA_MANAGER::getInstance()->onPostGameSetting(); });
    step("C_DATA_MANAGER::setPlayServicesListener", [] { C_DATA_MANAGER::getInstance()->setPlayServicesListener(); });
    step("C_DATA_MANAGER::initBackupCode", [] { C_DATA_MANAGER::getInstance()->initBackupCode(); });
}

// The managers come first because everything below leans on them: loadData() and isNameStored()
// read the store, and makeLabel() asks the data manager for its font.
bool C_MAINLOADING::init() {
    if (!Layer::init()) return false;
    setName("C_MAINLOADING");
    startManagers();
    // A damaged save set aside while the store loaded is told at the first frame, before the
    // title writes anything.
    scheduleOnce([](float) { SaveDamageNotice::showIfAny(); }, 0.0f, "save_damage_notice");

    static const char* kNames[10] = {"English", "한국어", "English", "日本語", "中国語(簡体字)", "中国語(繁体字)",
                                     "Español", "Deutsch", "Русский", "Français"};
    // The index is the language number used by setLangType() and setLanText(): 1 is Korean and 2
    // is English, the two that setLanList() offers. Entries 0 and 2 both read "English".
    for (int i = 0; i < 10; ++i) m_strLanName[i] = kNames[i];
    eng::csrand(static_cast<unsigned>(std::time(nullptr)));

    Director* director = Director::getInstance();
    m_visibleSize = director->getVisibleSize();
    m_visibleOrigin = director->getVisibleOrigin();
    m_winSize = director->getWinSize();
    // The middle of the visible area, which differs from half the window size when that area is
    // inset. With an origin of (0, 20) and a visible size of 480 x 280 it is (240, 160).
    m_center = m_visibleOrigin + Vec2(m_visibleSize.width / 2, m_visibleSize.height / 2);
    m_nAtlasCount = 0;
    m_bLoading = true;
    loadData();
    // The values writeFirstRunDefaults() stores on a fresh install. The music one is also used
    // earlier, by soundLoding().
    m_bBgmDefault = true;
    m_bEffectDefault = true;
    m_bVibrateDefault = false;

    // Added before the pictures, so it lies behind them and gives the fade-ins a black ground.
    addChild(LayerColor::create(Color4B::BLACK, m_winSize.width, m_winSize.height));

    m_pIllust = Sprite::create(kIllustration);
    m_pIllust->setPosition(m_center);
    m_pIllust->setScale(1.35f);
    m_pIllust->setOpacity(0);
    m_pIllust->setName("illustration");
    addChild(m_pIllust);
    // Both actions run together: the picture is fully opaque after 1 s while it goes on shrinking
    // from 1.35 to 1.25 for another second.
    m_pIllust->runAction(Spawn::create(ScaleTo::create(2.0f, 1.25f), FadeIn::create(1.0f)));

    m_pLogo = Sprite::create("mainloading/01.Main_LOGO.png");
    m_pLogo->setPosition(m_center);
    m_pLogo->setScale(1.5f);
    m_pLogo->setOpacity(0);
    m_pLogo->setName("logo");
    addChild(m_pLogo);
    // Stays invisible for 2 s and is fully shown at 3.5 s.
    m_pLogo->runAction(Sequence::create(DelayTime::create(2.0f), FadeIn::create(1.5f)));

    m_pLoadingLabel = makeLabel(stringFormat("Loading(%.0f%%)", 0.0), 7, 0);
    m_pLoadingLabel->setTextColor(Color4B::WHITE);
    m_pLoadingLabel->setPosition(m_center + Vec2(0, -85));
    m_pLoadingLabel->setVisible(false);
    m_pLoadingLabel->setName("loading_label");
    addChild(m_pLoadingLabel, INT_MAX);

    m_pBarBack = Sprite::create("ui/popup/01_main_loading_01.png");
    m_pBarBack->setPosition(m_center + Vec2(0, -85));
    m_pBarBack->setVisible(false);
    m_pBarBack->setName("loading_bar_back");
    addChild(m_pBarBack);
    m_pBarFill = ProgressTimer::create(Sprite::create("ui/popup/01_main_loading_02.png"));
    m_pBarFill->setType(ProgressTimer::Type::BAR);
    // A midpoint at the left edge and a change rate of 1 across and 0 up make the fill grow from
    // left to right at full height.
    m_pBarFill->setMidpoint(Vec2(0, 0.5f));
    m_pBarFill->setBarChangeRate(Vec2(1, 0));
    m_pBarFill->setPosition(m_pBarBack->getPosition());
    m_pBarFill->setVisible(false);
    // The full value isn't seen: the bar is hidden here, and atlasDone() sets the real percentage
    // in the same call that first shows it.
    m_pBarFill->setPercentage(100);
    m_pBarFill->setName("loading_bar");
    addChild(m_pBarFill);

    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    // A player known to use the platform sign-in is signed in again without pressing a button.
    if (dm->getIsGoogleSignIn()) platform::PlayServices::instance().signIn();

    if (isNameStored()) {
        dm->initUserNumber();
        dm->initUUID();
        dm->initBackupId();
    } else {
        // Only a player without a stored name gets these two. They are made now but stay hidden
        // until readinessCheck() reveals them.
        m_pSignInButton = makeButton("signin_button", "images/btn_google_signin_on_02.png",
                                     ui::TextureResType::LOCAL, [this] { onSignInButton(); });
        m_pGuestButton = makeButton("guest_button", "images/btn_guest_signin_01.png", ui::TextureResType::LOCAL,
                                    [this] { onGuestButton(); });
        if (m_pSignInButton) {
            m_pSignInButton->setPosition(m_center + Vec2(-47, -80));
            m_pSignInButton->setScale(2.0f);
            addChild(m_pSignInButton, INT_MAX);
        }
        if (m_pGuestButton) {
            m_pGuestButton->setPosition(m_center + Vec2(47, -80));
            addChild(m_pGuestButton);
        }
        // Hiding and disabling go together. onGuestButton() doesn't test m_bLoading itself, so
        // this is what keeps a guest from leaving before the atlases are in.
        for (C_Button* b : {m_pSignInButton, m_pGuestButton}) {
            if (!b) continue;
            b->setVisible(false);
            b->setTouchEnabled(false);
        }
    }

    // Each step has its own timer and its own key, atlas_step_01 to atlas_step_15. The requests
    // start 0.05 s apart, from 2.00 s to 2.70 s, when the opening zoom of the illustration has
    // ended.
    for (int i = 0; i < kAtlasCount; ++i)
        scheduleOnce([this, i](float) { atlasStep(i); }, kAtlasSteps[i].at, stringFormat("atlas_step_%02d", i + 1));
    // Polls until its conditions hold, then removes itself. On a fresh install it may go on after
    // the last atlas, waiting for the first-run flag.
    schedule(&C_MAINLOADING::readinessCheck, 0.01f);

    // Reads the flag again after the account calls above. The first atlas to finish as step 0
    // decides by this value whether the defaults get written.
    loadData();
    C_SERVER_DATA_MANAGER::getInstance()->onHttpPost();

    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

// In the store "first" is true once the first-run defaults have been written, so true means an
// install that has been set up, not a first launch.
void C_MAINLOADING::loadData() { m_bFirstRunDone = C_JSON_MGR::init()->getBoolForKey("first"); }

// Returns null when the button can't be made, and callers must check for that. Only a release on
// the button runs `onTap`; the other touch events are ignored. The handlers passed in hold a bare
// `this`, which is sound as long as the button is a child of this layer.
C_Button* C_MAINLOADING::makeButton(const std::string& name, const std::string& image, ui::TextureResType type,
                                    std::function<void()> onTap) {
    C_Button* b = C_Button::create(image, "", "", type);
    if (!b) return nullptr;
    b->setName(name);
    b->addTouchEventListener([onTap](Ref*, ui::TouchEventType t) {
        if (t == ui::TouchEventType::ENDED) onTap();
    });
    return b;
}

// ------------------------------------------------------------------------------------ loading

void C_MAINLOADING::atlasStep(int step) {
    // The load may finish after the title has been replaced. The weak handle then gives null and
    // the result is dropped, where a captured `this` would point to a destroyed layer.
    WeakHandle<C_MAINLOADING> self(this);
    TextureCache::getInstance()->addImageAsync(kAtlasSteps[step].texture, [self, step](Texture*) {
        if (C_MAINLOADING* layer = self.get()) layer->atlasDone(step);
    });
}

// Runs once per table row, in the order the textures arrive, which need not be the table order.
// The percentage therefore counts finished loads and not the step number: after any 3 of the 15 it
// is 20.
void C_MAINLOADING::atlasDone(int step) {
    // The frames are cut from the texture, so they can be registered only now that it has been
    // loaded.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kAtlasSteps[step].frames);
    // These load in place, before the counter goes up, so a full counter means that they have been
    // requested as well.
    if (step == kAtlasCount - 1)
        for (const char* image : kPlainImages) TextureCache::getInstance()->addImage(image);
    if (step != 0) logDebug("%s", TextureCache::getInstance()->getCachedTextureInfo().c_str());
    ++m_nAtlasCount;
    const float percent = static_cast<float>(m_nAtlasCount) / kAtlasCount * 100.0f;
    if (step == 0) {
        // Starts the first-run chain: the defaults are written 1 s from now and the marker follows
        // 0.2 s later. readinessCheck() can't pass before that, even with all atlases loaded.
        if (!m_bFirstRunDone) scheduleOnce(&C_MAINLOADING::writeFirstRunDefaults, 1.0f);
        soundLoding();
        m_pBarFill->setVisible(true);
        setLoadingBar();
    } else if (step == 11) {
        // This row updates text and fill but leaves their visibility alone. If the loads finish in
        // table order the counter is 12 here, which gives 80%.
        m_pLoadingLabel->setString(stringFormat("Loading(%.0f%%)", percent));
        m_pBarFill->setPercentage(percent);
    } else {
        setLoadingBar();
    }
}

void C_MAINLOADING::setLoadingBar() {
    m_pLoadingLabel->setVisible(true);
    m_pBarBack->setVisible(true);
    m_pBarFill->setVisible(true);
    // With nothing loaded yet, only the visibility changes. The first atlas gives 1 / 15, shown as
    // "6.7%" here; draw() then rewrites the text in whole percents, as "7%".
    if (m_nAtlasCount >= 1) {
        const float percent = static_cast<float>(m_nAtlasCount) / kAtlasCount * 100.0f;
        m_pLoadingLabel->setString(stringFormat("Loading(%.1f%%)", percent));
        m_pBarFill->setPercentage(percent);
    }
}

void C_MAINLOADING::soundLoding() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    // The defaults writer runs a second later, so on a first run the music switch is stored here,
    // ahead of the sound work below. The last argument makes it a flushing write.
    if (!m_bFirstRunDone) C_JSON_MGR::init()->setBoolForKey("bgsound", m_bBgmDefault, true);
    dm->initXmlSoundData();
    // Rows count from 1 and the bound is included, with the file name in column 1. The bound is
    // fixed here and not taken from the table: a sound added as row 165 is not preloaded until it
    // is raised.
    for (int row = 1; row <= 164; ++row) {
        const std::string name = dm->getXmlSoundData("soundlist", row, 1);
        C_SOUND_MGR::getInstance()->preloadAudioFile("sounds/" + name);
    }
}

void C_MAINLOADING::draw(DrawContext& ctx) {
    Layer::draw(ctx);
    // Covers a layer whose init() returned before the label was made.
    if (!m_pLoadingLabel) return;
    if (m_bLoading) {
        if (m_nAtlasCount >= 1)
            m_pLoadingLabel->setString(
                stringFormat("Loading(%.0f%%)", static_cast<float>(m_nAtlasCount) / kAtlasCount * 100.0f));
    } else {
        // readinessCheck() hides the bar but not the label; the label goes here, at the first draw
        // after loading ends.
        m_pLoadingLabel->setVisible(false);
    }
}

void C_MAINLOADING::readinessCheck(float) {
    // All three must hold: every atlas counted, the switch-over not done yet, and the first-run
    // defaults marked as written. The middle one makes the rest of this method run a single time.
    if (m_nAtlasCount != kAtlasCount || !m_bLoading || !m_bFirstRunDone) return;
    m_pBarBack->setVisible(false);
    m_pBarFill->setVisible(false);
    C_TEXT_MGR::init()->loadTextDataAll();
    C_SERVER_DATA_MANAGER::getInstance()->onPostCheckVersion(this);
    // From here gotoGame() and onTouchEnded() act on input; until now both ignored it.
    m_bLoading = false;

    if (isNameStored()) {
        // The button is the visible invitation, but onTouchEnded() accepts a tap elsewhere on the
        // title too.
        m_pTapButton = makeButton("tap_to_play", "01_Main_TABTOPLAY.png", ui::TextureResType::PLIST,
                                  [this] { gotoGame(); });
        if (m_pTapButton) {
            m_pTapButton->setPosition(Vec2(m_winSize.width / 2, m_winSize.height / 2 - 85));
            m_pTapButton->setScale(1.0f);
            m_pTapButton->setOpacity(0);
            addChild(m_pTapButton);
            // One pulse takes 1.8 s: 0.5 s in, 0.3 s held, 1 s out. It starts from the zero
            // opacity set above.
            m_pTapButton->runAction(RepeatForever::create(
                Sequence::create(FadeIn::create(0.5f), DelayTime::create(0.3f), FadeOut::create(1.0f))));
        }
    } else {
        for (C_Button* b : {m_pSignInButton, m_pGuestButton}) {
            if (!b) continue;
            b->setVisible(true);
            b->setTouchEnabled(true);
        }
    }
    C_SOUND_MGR::getInstance()->playBgm(kTitleMusic, true, true, 1.0f);
    unschedule(&C_MAINLOADING::readinessCheck);

    // The last slow zoom takes 1.3 s and the pause 1 s, so titleAnimationEnd() runs 2.3 s after
    // the title became ready. The callback belongs to an action on a child of this layer, which is
    // why a bare `this` will do.
    m_pIllust->runAction(Sequence::create(EaseIn::create(ScaleTo::create(1.3f, 1.2f), 3.0f), DelayTime::create(1.0f),
                                          CallFunc::create([this] { titleAnimationEnd(); })));
    setLanList();

    m_pLanButton = makeButton("language_button", "box_select_blue.png", ui::TextureResType::PLIST,
                              [this] { openLanList(); });
    if (m_pLanButton) {
        m_pLanButton->setPosition(Vec2(m_winSize.width - 50, 20));
        addChild(m_pLanButton);
        // The remainder keeps a language number of 10 or more inside the ten names: 12 would show
        // entry 2.
        m_pLanLabel = makeLabel(m_strLanName[C_DATA_MANAGER::getInstance()->getLangType() % 10], 8, 1);
        m_pLanLabel->setAnchorPoint(Vec2(0.5f, 0.5f));
        // A child's position is measured in its parent's own space, so half the content size
        // centres the text on the button.
        m_pLanLabel->setPosition(m_pLanButton->getContentSize().width / 2, m_pLanButton->getContentSize().height / 2);
        m_pLanButton->addChild(m_pLanLabel);
    }

    // Only a player with a stored name is offered the backup popup.
    if (isNameStored()) {
        m_pBackupButton = makeButton("backup_button", "box_select_01.png", ui::TextureResType::PLIST, [this] {
            if (Custom_Pop* popup = C_POPUP_MGR::getInstance()->createPopup(C_POPUP_MGR::POPUP_BACKUP))
                popup->showPopup(this);
        });
        if (m_pBackupButton) {
            m_pBackupButton->setPosition(Vec2(50, 20));
            m_pBackupButton->setOpacity(255);
            addChild(m_pBackupButton);
            Sprite* icon = Sprite::createWithSpriteFrameName("option_btn_save.png");
            icon->setPosition(m_pBackupButton->getContentSize().width / 2, m_pBackupButton->getContentSize().height / 2);
            icon->setScale(0.3f);
            icon->setOpacity(150);
            m_pBackupButton->addChild(icon);
        }
    }
}

void C_MAINLOADING::titleAnimationEnd() {
    // The particles are a child of the illustration, so they are placed in its space and follow
    // its later bobbing and zooming.
    ParticleSystem* sparkle = ParticleSystem::create("images/effects/particle_gacha_effect_01.plist");
    sparkle->setScale(1.0f);
    sparkle->setPosition(m_pIllust->getContentSize().width / 2, m_pIllust->getContentSize().height / 2 - 100);
    sparkle->setName("title_particles");
    m_pIllust->addChild(sparkle);
    // 5 points up in 2.5 s and 5 down in 5 s end where they began, so the endless loop doesn't
    // drift.
    m_pIllust->runAction(RepeatForever::create(
        Sequence::create(MoveBy::create(2.5f, Vec2(0, 5)), MoveBy::create(5.0f, Vec2(0, -5)))));
}

void C_MAINLOADING::zoomTitlePicture() {
    // Scaling can run beside the endless bobbing because one changes the size and the other the
    // position.
    m_pIllust->runAction(EaseIn::create(ScaleTo::create(1.2f, 1.3f), 3.0f));
}

// ------------------------------------------------------------------------------------ languages

void C_MAINLOADING::setLanList() {
    static const char* kEntries[2] = {"한국어", "English"};
    for (int i = 0; i < 2; ++i) {
        // Entry 0 is language 1 and entry 1 is language 2. The number is copied into the handler,
        // since the loop variable is gone by the time of a tap.
        const int language = i + 1;
        C_Button* entry = makeButton(i == 0 ? "language_entry_ko" : "language_entry_en", "box_select_01.png",
                                     ui::TextureResType::PLIST, [this, language] {
            // The new language is set before the texts are loaded again at the end of this
            // handler. Keep that order.
            C_DATA_MANAGER::getInstance()->setLangType(static_cast<NAMEINFO::E_LANGUAGE>(language));
            closeLanList();
            setLanText(language);
            C_TEXT_MGR::init()->loadTextDataAll();
        });
        if (!entry) continue;
        // Stacks the entries above the language button, which sits at y = 20, with 21 points
        // between them.
        entry->setPosition(Vec2(m_winSize.width - 50, i == 0 ? 41 : 62));
        entry->setScale(1.0f);
        entry->setVisible(false);
        addChild(entry);
        Label* text = makeLabel(kEntries[i], 8, 1);
        text->setAnchorPoint(Vec2(0.5f, 0.5f));
        text->setPosition(entry->getContentSize().width / 2, entry->getContentSize().height / 2);
        entry->addChild(text);
        // An entry that couldn't be made leaves its slot null, which openLanList() and
        // closeLanList() skip.
        m_pLanEntry[i] = entry;
    }
}

void C_MAINLOADING::openLanList() {
    for (C_Button* e : m_pLanEntry)
        if (e) e->setVisible(true);
}

void C_MAINLOADING::closeLanList() {
    for (C_Button* e : m_pLanEntry)
        if (e) e->setVisible(false);
}

void C_MAINLOADING::setLanText(int language) {
    // The label exists only once readinessCheck() has built the language button. Numbers outside 0
    // to 9 are ignored and the old text stays.
    if (m_pLanLabel && language >= 0 && language < 10) m_pLanLabel->setString(m_strLanName[language]);
}

// ------------------------------------------------------------------------------------ leaving

void C_MAINLOADING::gotoGame() {
    log("gotoGame : true");
    if (m_bLoading) return;
    log("isloading : true");
    zoomTitlePicture();
    Director* director = Director::getInstance();
    // Three ways out: a stored name goes to the loading scene, a nameless player with language 1
    // goes to the nickname scene, and any other nameless player goes to the intro.
    if (isNameStored()) {
        director->replaceSceneWithFade(Loading_Scene::scene(), 1.8f);
        log("is_name : true");
    } else if (C_DATA_MANAGER::getInstance()->getLangType() == 1) {
        director->replaceSceneWithFade(Nick_Scene::scene(), 1.2f);
    } else {
        // The account request goes out before the scene changes. The nickname branch sends none
        // here, because that scene deals with the account itself.
        C_SERVER_DATA_MANAGER::getInstance()->onPostNameAndUuid();
        director->replaceSceneWithFade(Intro_Scene::scene(), 1.2f);
    }
    // The title lives on during the fade, so its own touches are turned off to keep a second tap
    // from starting another change.
    setTouchEnabled(false);
}

void C_MAINLOADING::onSignInButton() {
    // Removes a poll left by an earlier press, so repeated presses leave a single one. The result
    // of signIn() is not taken here; signInPoll() watches for it.
    unschedule(&C_MAINLOADING::signInPoll);
    platform::PlayServices::instance().signIn();
    schedule(&C_MAINLOADING::signInPoll);
}

void C_MAINLOADING::signInPoll(float) {
    if (platform::PlayServices::instance().isSignedIn()) {
        // Stopped before gotoGame(), or the next tick would ask for the scene change again while
        // the fade is running.
        unschedule(&C_MAINLOADING::signInPoll);
        // init() reads this flag to decide whether to sign in by itself.
        C_DATA_MANAGER::getInstance()->setIsGoogleSignIn(true);
        gotoGame();
        log("checksignin : true");
    } else {
        log("checksignin : false");
    }
}

void C_MAINLOADING::onGuestButton() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    // Set before either way out, so the flag is in place when the next scene is built.
    dm->setIsGuest(true);
    zoomTitlePicture();
    if (dm->getLangType() == 1) {
        // The nickname scene makes the guest's account when the terms are agreed to.
        Director::getInstance()->replaceSceneWithFade(Nick_Scene::scene(), 1.5f);
        return;
    }
    // A guest plays on an account of its own, as a signed-in player does: the first-login
    // request makes it (its reply restarts the intro), so the hub's identity checks find it.
    C_SERVER_DATA_MANAGER::getInstance()->onPostNameAndUuid();
    Director::getInstance()->replaceSceneWithFade(Intro_Scene::scene(), 1.5f);
}

// Polls kept for the account flows that schedule them.
void C_MAINLOADING::secondSignInPoll(float) {
    if (platform::PlayServices::instance().isSignedIn()) {
        // Unlike signInPoll(), this one doesn't leave the title: it asks the server about the
        // backup id and passes this layer along.
        unschedule(&C_MAINLOADING::secondSignInPoll);
        C_DATA_MANAGER::getInstance()->setIsGoogleSignIn(true);
        C_SERVER_DATA_MANAGER::getInstance()->onPostBackupidCheckFirst(this);
    } else {
        log("checksignin : false");
    }
}

void C_MAINLOADING::newAccountPoll(float) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    // Does nothing until the new-account flag is raised, then stops itself and acts once.
    if (!dm->getIsNewAccount()) return;
    unschedule(&C_MAINLOADING::newAccountPoll);
    zoomTitlePicture();
    // Language 1 moves on to the nickname scene; for the others only the account request is sent,
    // with no scene change from here.
    if (dm->getLangType() == 1) Director::getInstance()->replaceSceneWithFade(Nick_Scene::scene(), 1.2f);
    else C_SERVER_DATA_MANAGER::getInstance()->onPostNameAndUuid();
}

void C_MAINLOADING::recoveryPoll(float) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (!dm->getIsRecover()) return;
    // The flag is taken down before the request is sent, so one recovery leads to one download.
    dm->setIsRecover(false);
    unschedule(&C_MAINLOADING::recoveryPoll);
    C_SERVER_DATA_MANAGER::getInstance()->onPostUserDataBackup(this, dm->getBackupCode());
}

void C_MAINLOADING::showGreeting() {
    autoDeleteTextbox("Welcome to Thornwick!", m_winSize.width / 2, m_winSize.height / 2 - 100);
}

void C_MAINLOADING::autoDeleteTextbox(const std::string& text, float x, float y) {
    Label* l = makeLabel(text, 24, 0);
    l->setName("textbox");
    l->setPosition(x, y);
    l->setScale(0);
    addChild(l, INT_MAX);
    // The group lasts as long as its longest part, the 0.5 s rise, though the text is full-sized
    // after 0.2 s. With the 3 s wait the label removes itself after 3.5 s.
    l->runAction(Sequence::create(
        Spawn::create(ScaleTo::create(0.2f, 1.0f), FadeIn::create(0.2f), MoveTo::create(0.5f, Vec2(x, y + 10))),
        DelayTime::create(3.0f), RemoveSelf::create()));
}

void C_MAINLOADING::autoDeleteTextbox(const std::string& text, float x, float y, float seconds, float fontSize,
                                      uint8_t r, uint8_t g, uint8_t b) {
    // The frame comes from the sprite frame cache, so the atlas that holds it must be loaded
    // before this is called.
    Sprite* box = Sprite::createWithSpriteFrameName("textbox_s.png");
    box->setName("textbox");
    box->setPosition(x, y);
    box->setScale(0);
    addChild(box, INT_MAX);
    Label* l = makeLabel(text, fontSize, 0);
    l->setTextColor(Color4B(r, g, b, 255));
    l->setAnchorPoint(Vec2(0.5f, 0.5f));
    l->setPosition(box->getContentSize().width / 2, box->getContentSize().height / 2);
    box->addChild(l);
    // `seconds` counts from the end of the 0.5 s entrance: a value of 2 keeps the box for 2.5 s in
    // all. The label is a child of the box, so it moves and goes with it.
    box->runAction(Sequence::create(
        Spawn::create(ScaleTo::create(0.2f, 1.0f), FadeIn::create(0.2f), MoveTo::create(0.5f, Vec2(x, y + 10))),
        DelayTime::create(seconds), RemoveSelf::create()));
    C_SOUND_MGR::getInstance()->playEffect("sounds/success.mp3");
}

void C_MAINLOADING::onExit() {
    // A picture's path is its key in both caches. Both entries are removed before the sweep of
    // unused textures below.
    for (const char* picture : kTitlePictures) {
        TextureCache::getInstance()->removeTextureForKey(picture);
        SpriteFrameCache::getInstance()->removeSpriteFrameByName(picture);
    }
    TextureCache::getInstance()->removeUnusedTextures();
    Layer::onExit();
}

// ------------------------------------------------------------------------------------ touches

bool C_MAINLOADING::onTouchBegan(Touch*, Event*) {
    log("touch");
    // Claims the touch, so that onTouchEnded() is called for it.
    return true;
}

void C_MAINLOADING::onTouchMoved(Touch*, Event*) {}
void C_MAINLOADING::onTouchCancelled(Touch*, Event*) {}

void C_MAINLOADING::onTouchEnded(Touch* touch, Event*) {
    // A tap on the bare title starts the game for a returning player only; a new player has to
    // choose a button.
    if (!m_bLoading && isNameStored()) {
        // Turned off before leaving, so a second finger lifted right after can't call gotoGame()
        // again.
        setTouchEnabled(false);
        gotoGame();
    }
}

void C_MAINLOADING::describe(std::vector<std::pair<std::string, std::string>>& out) const {
    // Written as done/total, for example "7/15". "first" below is true once the defaults are
    // stored.
    out.emplace_back("atlases", std::to_string(m_nAtlasCount) + "/" + std::to_string(kAtlasCount));
    out.emplace_back("loading", m_bLoading ? "true" : "false");
    out.emplace_back("first", m_bFirstRunDone ? "true" : "false");
}
