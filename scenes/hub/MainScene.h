#pragma once
// The second hub: the screen a restored account lands on. A layered backdrop that follows the
// story, the dressed hero with up to five pets, a top bar with the currencies, profile and small
// buttons, a bottom menu of fourteen buttons, and (built on demand) the middle menus and the
// ability panel. It keeps the ad cool-down, the boost timers and the energy recharge, polls the
// mail count and the version, answers the back key with the exit box, and hears the ad and
// games-services plugins while it is the running hub.
//
// One class in several sources: MainScene.cpp (start-up, schedules, timers, teardown),
// _Display (backdrop, hero, pets, entry and exit motion), _Bars (top bar and bottom menu),
// _Results (popup results, back key, boxes, ad rewards, cloud saves, the data file check),
// _Middle (middle menus and ability panel).
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "platform/AdMob.h"
#include "platform/PlayServices.h"
#include "scenes/SceneMakers.h"
#include "scenes/lobby/C_ENERGY_CLOCK.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_CURRENCY_BAR.h"

class C_Button;
class Custom_Pop;
namespace eng {
class Label;
class LayerColor;
class ProgressTimer;
class SkeletonNode;
class Sprite;
}  // namespace eng

class MainScene : public eng::Layer,
                  public platform::AdMobListener,
                  public platform::PlayServicesListener,
                  public C_HUB_SCENE,
                  public C_LEAVABLE_SCENE {
public:
    static constexpr int kAdPeriod = 600;           // seconds between two rewarded ads
    static constexpr int kChargeInterval = C_ENERGY_CLOCK::kInterval;
    static constexpr double kChargeStep = C_ENERGY_CLOCK::kStep;
    static constexpr double kChargeCap = C_ENERGY_CLOCK::kCap;
    static constexpr int kBoostTimeLimit = 18000000;
    static constexpr int kDailyAdLimit = 25;
    static constexpr int kRollingNoticeCount = 25;
    static constexpr int kPetSlots = 5;
    static constexpr int kResetStones = 20;
    static constexpr int kFreePlacesForPackage = 12;
    // The leaderboard's score is a signed 32-bit number.
    static constexpr double kScoreLimit = 2147483647.0;

    // Result tags of the boxes and popups that report back to the hub.
    enum Tag {
        TAG_ENDLESS_SAVE_START = 100,
        TAG_ENDLESS_RESET = 200,
        TAG_ENDLESS_START = 1000,
        TAG_EXIT = 2000,
        TAG_EXIT_CANCEL = 2001,
        TAG_AD = 3000,
        TAG_AD_CANCEL = 3001,
        TAG_PACKAGE = 4000,
        TAG_PACKAGE_CANCEL = 4001,
    };

    // An empty scene holding a new hub.
    static eng::Scene* createScene();
    static MainScene* create();
    // The princess screens' shop shortcut: only marks the hero's stats for the next refresh.
    static void viewPopup(int tab, int kind, bool over);
    static void viewPopupDefault() {}

    ~MainScene() override;
    bool init() override;
    void onExit() override;
    void draw(eng::DrawContext&) override {}
    void onAcceleration(eng::Acceleration* acc, eng::Event* event) override;
    // The back key: closes the newest popup, or asks whether to leave the game.
    void onKeyReleased(eng::KeyCode code, eng::Event* event) override;

    // --- What other screens reach through the main-scene slot.
    // Recomputes the ad cool-down (after a battle, a reward).
    void setStat() override;
    // This hub has no shake layer of its own.
    void resetLayer() override {}
    void setVipTimeCheck() override;
    void setExpTimeCheck() override;
    // `scene pop` over a pushed hub: hands the store's registrations back and pops.
    void leaveScene() override;

    // --- Schedules and timers.
    void updateText(float dt);
    void update(float dt) override;
    void update1(float dt);
    // Counts the ad cool-down down and gives the ad button back at 0.
    void updateAds(float dt);
    void notificationAutoRolling(float dt);
    void setGamePlaySceneType(float dt);
    void checkPostCount(float dt);
    void setAdsTimeCheck();
    // Saves and pushes the endless stage over the hub.
    void setTest(float dt);

    // --- Backdrop, hero, pets and the display groups' motion.
    void setBg();
    void changeBG();
    void setFog(float dt);
    void setUiCharacter();
    void setSpineChar();
    void setCharacterEquipmentChange();
    void setSpinePet();
    void setSpineCharAni(float dt);
    void setSpineCharAniDefault();
    void setUiAnimationIn() override;
    void setUiAnimationOut();
    static void setAniIn(eng::Node* layer, const eng::Vec2& offset, float time, float delay);
    static void setAniOut(eng::Node* layer, const eng::Vec2& offset, float time, float delay);

    // --- Top bar and bottom menu.
    void setUiTop();
    // Writes the player's name, narrowed while the rename button is up so it ends before it.
    void showUserName();
    // The boost indicators, the soul-stone count and the last episode's title under the top bar.
    void setUiIndicators();
    void showSoulStones();
    void setUiBottom();

    // --- Middle menus and ability panel (no start-up step builds them).
    void setUiMiddle1();
    void setUiMiddle2();

    // --- Popup results, boxes, keys and steps other screens start.
    void popCallback_Ok(eng::Ref* sender);
    void setPausePopup();
    void packageOpen(int n);
    void setSamplePopup();
    void setResetEffect1();
    void setResetEffect2();
    void addSoulStone();
    void saveSoulStone();
    void setTutorial() override;
    void setEpisodeScene();
    void menuCloseCallback(eng::Ref* sender);
    // Logs the size of every game data table file, in the fixed list's order.
    void checkGameFileSize();
    // The 88 table files the check reads, in order.
    static const std::vector<std::string>& gameFileList();

    // --- Ad plugin.
    void adViewDidReceiveAd(const std::string&) override {}
    void adViewDidFailToReceiveAdWithError(const std::string&, const std::string&) override {}
    void adViewWillPresentScreen(const std::string&) override {}
    void adViewDidDismissScreen(const std::string&) override {}
    void adViewWillDismissScreen(const std::string&) override {}
    void adViewWillLeaveApplication(const std::string&) override {}
    // A watched ad's grant, by the store's ad reward type.
    void reward(const std::string& name, const std::string& currency, double amount) override;

    // --- Games-services plugin.
    void onConnectionStatusChanged(int) override {}
    void onScoreSubmitted(const std::string&, long, bool) override {}
    void onIncrementalAchievementUnlocked(const std::string&, bool) override {}
    void onIncrementalAchievementStep(const std::string&, bool) override {}
    void onAchievementUnlocked(const std::string&, bool) override {}
    void onSaveGameData(bool success, const std::string& error) override;
    void onLoadGameData(const platform::SavedGame* game, const std::string& error) override;

    // --- Read-outs for the harness and tests.
    int getAdCoolDown() const { return adCoolDown; }
    void setAdCoolDown(int s) { adCoolDown = s; }
    int getVipTimeLeft() const { return vipTimeLeft; }
    void setVipTimeLeft(int s) { vipTimeLeft = s; }
    int getExpTimeLeft() const { return expTimeLeft; }
    int getEnergyTimer() const { return energyClock.timeLeft(); }
    void setEnergyTimer(int s) { energyClock.setTimeLeft(s); }
    int getRollingNoticeIndex() const { return rollingNoticeIndex; }
    double getResetSoulStoneValue() const { return resetSoulStoneValue; }
    int getPackageValue(int n) const { return packageValues[static_cast<size_t>(n - 1)]; }
    int getSelectedPet(int j) const { return selectedPets[static_cast<size_t>(j)]; }
    int getSelectedPetCount() const { return selectedPetCount; }
    eng::SkeletonNode* getHero() const { return hero; }
    eng::SkeletonNode* getPet(int j) const { return pets[static_cast<size_t>(j)]; }
    eng::Sprite* getMainPicture() const { return mainPicture; }
    eng::Sprite* getMiddlePicture() const { return middlePicture; }
    eng::Sprite* getBackPicture() const { return backPicture; }
    eng::Sprite* getFarPicture() const { return farPicture; }
    eng::Layer* getHeroLayer() const { return heroLayer; }
    eng::Layer* getTopLayer() const { return topLayer; }
    eng::Layer* getBottomLayer() const { return bottomLayer; }
    eng::Layer* getMiddleLayer() const { return middleLayer; }
    eng::Layer* getStatLayer() const { return statLayer; }
    eng::LayerColor* getBlackCover() const { return blackCover; }
    eng::Label* getEnergyLabel() const { return currencyBar.energyLabel; }
    eng::Label* getEnergyTimerLabel() const { return energyTimerLabel; }
    eng::Label* getGuildNameLabel() const { return guildNameLabel; }
    eng::Sprite* getGuildMark() const { return guildMark; }
    eng::Label* getTicketLabel() const { return ticketLabel; }
    eng::Label* getAdCountLabel() const { return adCountLabel; }
    eng::Label* getStatValueLabel(int cell) const { return statValues[static_cast<size_t>(cell)]; }
    eng::Label* getEndlessLabel() const { return endlessLabel; }
    eng::Label* getMpLabel() const { return mpLabel; }
    eng::Sprite* getVipIcon() const { return vipIcon; }
    eng::Label* getVipTimeLabel() const { return vipTimeLabel; }
    eng::Sprite* getExpIcon() const { return expIcon; }
    eng::Label* getExpTimeLabel() const { return expTimeLabel; }
    eng::Sprite* getSoulStoneIcon() const { return soulStoneIcon; }
    eng::Label* getSoulStoneLabel() const { return soulStoneLabel; }
    eng::Label* getEpisodeLabel() const { return episodeLabel; }
    const C_CURRENCY_BAR& getCurrencyBar() const { return currencyBar; }
    Custom_Pop* getChatWindow() const { return chatWindow; }
    // Buttons by their names ("questButton", "adButton" ...), null for another name.
    C_Button* getButton(const std::string& name) const;
    // The last leaderboard score handed to the games-services plugin.
    long getLastSubmittedScore() const { return lastSubmittedScore; }
    void describe(std::vector<std::pair<std::string, std::string>>& out) const override;

    // What the ability panel's cell (0..14) shows for its value (the attack cell: minimum and
    // maximum), and the power value's x-scale.
    static std::string statText(int cell, double value, double second = 0);
    static float powerScaleX(double attackPower);
    // The endless-stage number on the start button, two digits at least.
    static std::string endlessText(int stage);
    void setResetSoulStoneValue(double v) { resetSoulStoneValue = v; }
    // The leaderboard score of a total experience: truncated, kept inside 32 bits.
    static long leaderboardScore(double totalExp);

private:
    // The store's layer slots as they were before this hub took them.
    struct Registrations {
        eng::WeakHandle<eng::Node> mainScene, background, gameScene, ui, lobbyUi, lobbyCharacter;
    };
    void keepRegistrations();
    void forgetSoulStoneIcon();
    void giveBackRegistrations();
    void startManagers();
    // The head image's frame of the warrior's worn helmet: `format` with its look number (1 bare).
    static std::string headFrame(const char* format);
    void showEnergy();
    // A timed boost's tick: counts it down, or switches it on or off as its time says.
    void boostTick(int& left, bool on, void (C_DATA_MANAGER::*set)(bool), eng::Node* icon, eng::Label* label);
    // The centre message box of this layer (200 x 40, text size 8).
    void showMessage(const std::string& key, float hold, float delay = 0, int size = 8);
    void showMessageText(const std::string& text, float hold, float delay = 0, int size = 8);
    // A timed message on a layer other than the hub (the main-scene layer).
    void showMessageOn(eng::Node* layer, const std::string& key, float hold, int size = 8);
    // The material toast of the ad rewards: icon of the material and the format with its name.
    void materialToast(int material, const char* formatKey);
    void openExitBox(float buttonsY);
    // The shared confirmation box (popup 42 over "00_box_L.png").
    Custom_Pop* openBox(const std::vector<std::pair<std::string, int>>& buttons, float buttonsY, const std::string& title,
                        const std::string& message, const std::string& message1);
    void startEndlessStage();
    void showAdOffer();
    void startAdCoolDown();
    void offerAd();
    C_Button* makeButton(const char* frame, const char* name);
    void toast(const std::string& text);
    void onPackageButton();
    void onArenaButton();

    eng::Size visibleSize;
    eng::Vec2 visibleOrigin;
    eng::Size winSize;

    // Timers.
    int vipTimeLeft = 0;
    int expTimeLeft = 0;
    int adCoolDown = 0;
    int adPeriod = kAdPeriod;
    int rollingNoticeIndex = 1;
    int rollingNoticeCount = kRollingNoticeCount;
    double resetSoulStoneValue = 0;
    C_ENERGY_CLOCK energyClock;
    std::array<int, 10> packageValues{};
    int packageIndex = 0;
    long lastSubmittedScore = -1;
    eng::LayerColor* blackCover = nullptr;

    // Backdrop, hero and pets.
    eng::Sprite* mainPicture = nullptr;
    eng::Sprite* middlePicture = nullptr;
    eng::Sprite* backPicture = nullptr;
    eng::Sprite* farPicture = nullptr;
    eng::Sprite* sunshineA = nullptr;
    eng::Sprite* sunshineB = nullptr;
    eng::Layer* heroLayer = nullptr;
    eng::SkeletonNode* hero = nullptr;
    std::array<eng::SkeletonNode*, kPetSlots> pets{};
    std::array<int, kPetSlots> selectedPets{};
    int selectedPetCount = 0;

    // Top bar.
    eng::Layer* topLayer = nullptr;
    C_CURRENCY_BAR currencyBar;
    eng::Label* energyTimerLabel = nullptr;
    eng::Sprite* profileFrame = nullptr;
    eng::Sprite* headImage = nullptr;
    eng::ProgressTimer* expBar = nullptr;
    eng::Label* expLabel = nullptr;
    eng::Label* levelLabel = nullptr;
    eng::Label* userNameLabel = nullptr;
    float userNameScaleX = 1;
    C_Button* nameChangeButton = nullptr;
    eng::Label* guildNameLabel = nullptr;
    eng::Sprite* guildMark = nullptr;
    C_Button* settingsButton = nullptr;
    C_Button* vipButton = nullptr;
    C_Button* attendanceButton = nullptr;
    C_Button* mailButton = nullptr;
    C_Button* chatButton = nullptr;
    Custom_Pop* chatWindow = nullptr;
    C_Button* ticketButton = nullptr;
    eng::Label* ticketLabel = nullptr;
    // The boost indicators, shown while their boost runs.
    eng::Sprite* vipIcon = nullptr;
    eng::Label* vipTimeLabel = nullptr;
    eng::Sprite* expIcon = nullptr;
    eng::Label* expTimeLabel = nullptr;
    // The soul stones (the reset payout's stones fly to the icon) and the last episode's title.
    eng::Sprite* soulStoneIcon = nullptr;
    eng::Label* soulStoneLabel = nullptr;
    eng::Label* episodeLabel = nullptr;

    // Bottom menu.
    eng::Layer* bottomLayer = nullptr;
    std::vector<std::pair<std::string, C_Button*>> bottomButtons;

    // Middle menus.
    eng::Layer* middleLayer = nullptr;
    std::vector<std::pair<std::string, C_Button*>> middleButtons;
    C_Button* adButton = nullptr;
    C_Button* packageButton = nullptr;
    C_Button* questMiddleButton = nullptr;
    eng::Label* adCountLabel = nullptr;

    // Ability panel.
    eng::Layer* statLayer = nullptr;
    eng::Sprite* statPanel = nullptr;
    std::array<C_Button*, 15> statIcons{};
    std::array<C_Button*, 15> statPlates{};
    std::array<eng::Label*, 15> statValues{};
    eng::ProgressTimer* mpBar = nullptr;
    eng::Label* mpLabel = nullptr;
    eng::Label* endlessLabel = nullptr;
    std::vector<std::pair<std::string, C_Button*>> statButtons;

    // The reset payout.
    eng::LayerColor* resetDim = nullptr;
    eng::Sprite* resetStone = nullptr;

    Registrations kept;
    bool gaveBack = false;
};
