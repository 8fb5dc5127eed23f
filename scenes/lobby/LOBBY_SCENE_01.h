#pragma once
// The hub: the scene the loading scene opens and that stays alive under every screen and every
// battle pushed over it. It keeps the currencies, badges, guide markers and timers up to date,
// recharges energy, opens every feature screen from its top bar and menus, carries the developer
// panel in game mode 2 and asks before the back key ends the game.
//
// One class in several sources: LOBBY_SCENE_01.cpp (start-up and timers), _Display (background,
// hero and pets), _TopBar (currencies, profile, energy recharge, side buttons), _Menu (banners
// and bottom menu), _DevPanel (developer panel), _Results (back key and popup results).
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "scenes/battle/C_BATTLE_LAYER.h"
#include "scenes/lobby/C_ENERGY_CLOCK.h"
#include "scenes/town/C_TOWN_FIELD.h"
#include "scenes/town/C_TOWN_QUICK_MENU.h"
#include "scenes/town/C_TOWN_RESULTS.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_CURRENCY_BAR.h"

class PopupOk;

class C_Button;
class C_Quest_Tutorial_Slot;
class Custom_Pop;
namespace eng {
class Label;
class LayerColor;
class ProgressTimer;
class SkeletonNode;
class Sprite;
}

class LOBBY_SCENE_01 : public C_BATTLE_LAYER, public C_HUB_SCENE {
public:
    static constexpr int kChargeInterval = C_ENERGY_CLOCK::kInterval;
    static constexpr int kChargeStep = C_ENERGY_CLOCK::kStep;
    static constexpr double kChargeCap = C_ENERGY_CLOCK::kCap;
    static constexpr int kGuideStartCount = 8;    // guide quests a player has at least in the hub
    static constexpr int kDevButtonCount = 24;

    static eng::Scene* scene();
    // The managers a hub (this one or the town) starts, in their order.
    static void startManagers();
    // What every hub visit (this one or the town) resets and asks the server, once the managers run.
    static void startVisit(eng::Node* hub);
    // The back key's first duty in a hub: close the top popup, the kept chat window aside (shown
    // or hidden, it is counted but never answers the key); closing the last brings the lobby
    // layer back. False when nothing was open.
    static bool closeTopPopup();
    // The open popups as the back key counts them: the hidden chat window is one of them from the
    // hub's first frame, also after a closing of every popup freed it (the chat button makes it
    // again only when it is next used).
    static int openLayerCount();
    // The "leave the game?" box shown over `owner`, tags 2000 (leave) and 2001 (stay).
    static PopupOk* openExitBox(eng::Node* owner, const std::function<void(eng::Ref*)>& onTap);
    // The box's leave, for either hub: the save written and the user data sent, and the game
    // ends once the server has answered or a few seconds passed without an answer.
    static void leaveGame(eng::Node* hub);
    ~LOBBY_SCENE_01() override;
    bool init() override;
    void draw(eng::DrawContext&) override {}
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    // A click effect where the finger left (the hub registers no listener of its own for it).
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}
    void onKeyPressed(eng::KeyCode, eng::Event*) override {}
    // The back key: closes the newest screen, or asks whether to leave the game.
    void onKeyReleased(eng::KeyCode code, eng::Event* event) override;

    // --- Operations other scenes reach through the main-scene slot.
    // Redraw after rewards or a battle: this hub redraws on its own timers.
    void setStat() override {}
    // Hands the hub's shake layer (none in this hub) to the skill registries.
    void resetLayer() override;
    void setVipTimeCheck() override;
    void setExpTimeCheck() override;

    // --- Start-up steps and timers.
    void setBgSound();
    void setTutorial() override;
    void setAttendancePopup();
    void setReviewPopup();
    void checkPostNotification(float dt);
    void checkRedDot1(float dt);
    void checkRedDot2(float dt);
    void updateText(float dt);
    void update1(float dt);
    void update3(float dt);
    void setCharacterEquipmentChange();

    // --- Background, hero and pets.
    void setBG1();
    void setSpineChar();
    void setUiCharacter();
    void setSpinePet();
    void setSpineCharAni(float dt);
    void setSpineCharAniDefault();
    void setFogAnimation1();
    void setFogAnimation2();
    void setShaderTest() {}

    // --- Top bar and energy recharge.
    void setTopUI();
    void checkChargeTime();
    void updateTime(float dt);
    void onGuideSlideOut();
    void onGuideSlideIn();
    void slideGuide(bool out);
    void onChatButton();

    // --- Banners and bottom menu.
    void setBanner();
    void setUiBottom();
    // The shop on its gold page while guide quest 26 waits for its reward, else on diamonds;
    // the town's quick menu opens it the same way.
    static void onShopButton();
    void onCharacterButton();
    // The day-dungeon list from level 20, else the level toast (the town's menu too).
    static void onDungeonButton();

    // --- Developer panel (game mode 2).
    void setDevPanel();
    // What developer button n does (the town's panel runs the same table).
    static void onDevButton(int n);
    static const char* devLabel(int n);
    void showDevPanel(bool shown);

    // --- The town mode: the town field built into the hub (no screen of the live road builds it;
    // the harness's `town field` does), its differences from the town scene's given as its variant.
    void buildTownField();
    C_TOWN_FIELD* getTownField() const { return townField.get(); }
    const C_TOWN_QUICK_MENU& getTownQuickMenu() const { return townQuickMenu; }

    // --- What follows a town battle here: the town's own road (reward show, clear steps,
    // princess check, clear or failure box, automatic restart, energy box, card box), whose
    // restart builds a fresh hub.
    void getStageReward();
    void setClearParticle();
    void addGameReward();
    void setClearPop();
    void checkPrincessGetText();
    void setClearPop1();
    void setFailedPop();
    void setFailedPop2();
    void setCardSelectPopup();
    // Tears the battle down and puts a fresh hub in this one's place (1 s fade through black).
    void gotoNextStage();
    const C_TOWN_RESULTS& getTownResults() const { return townResults; }

    // --- Results of the popups the hub opens (tags), the end of a town battle.
    void popCallback_Ok(eng::Ref* sender);
    void gameOver(eng::Ref* sender);
    // The town battle torn down for good: `gameOver`, the VIP check again and the clock at its
    // own speed (leaving, the next stage, a retry after a defeat, home from an ended battle).
    void endTownBattle(eng::Ref* sender);
    // Pops this hub and pushes a fresh one (1 s fade through black).
    void rebuildLobby();

    // --- Read-outs for the harness and tests.
    eng::Layer* getLobbyUILayer() const { return bgLayer; }
    eng::Layer* getLobbyCharacterLayer() const { return heroLayer; }
    eng::Layer* getTopLayer() const { return topLayer; }
    eng::Layer* getBottomLayer() const { return bottomLayer; }
    int getChargeTimeLeft() const { return energyClock.timeLeft(); }
    eng::Label* getEnergyTimeLabel() const { return energyTimeLabel; }
    eng::Label* getEnergyLabel() const { return currencyBar.energyLabel; }
    const C_CURRENCY_BAR& getCurrencyBar() const { return currencyBar; }
    Custom_Pop* getChatPopup() const { return chatPopup; }
    C_Quest_Tutorial_Slot* getQuestGuideSlot() const { return questGuideSlot; }
    eng::SkeletonNode* getGuideMarker(int i) const { return i == 1 ? guideMarker1 : guideMarker2; }
    eng::SkeletonNode* getHeroSkeleton() const { return heroSkeleton; }
    eng::SkeletonNode* getPetSkeleton(int k) const { return petSkeletons[static_cast<size_t>(k)]; }
    eng::Sprite* getBgPicture() const { return bgPicture; }
    eng::LayerColor* getDevPanel() const { return devPanel; }
    C_Button* getDevButton(int n) const { return devButtons[static_cast<size_t>(n)]; }
    const std::string& getSkillIconFormat() const { return skillIconFormat; }
    float getElapsedTime() const { return elapsedTime; }
    int getVipTimeLeft() const { return vipTimeLeft; }
    // The menu buttons by field name ("shopButton", "mailButton" ...), null for another name.
    C_Button* getButton(const std::string& field) const;
    // The recharge countdown and the guide count, for the scene dump.
    void describe(std::vector<std::pair<std::string, std::string>>& out) const override;

private:
    // The town mode's pause and the hub's clocks at their start values.
    void resetTownFields();
    void compileColourShaders();
    void registerLayers();
    void makeGuideMarkers();
    void placeGuideMarkers();
    void openExitPopup();
    // The hub's timed message box: 200 x 40 at its centre, font size 8.
    void showMessage(const std::string& key, float delay, float hold);
    // Energy shown in the bar and the countdown label; an empty countdown while full.
    // Stores exactly 100 energy and stamps the charge time (the recharge has reached its cap).
    C_Button* makeButton(const char* frame, const char* name);
    eng::Label* makeCaption(C_Button* button, const eng::Vec2& at, int slot);

    eng::Size visibleSize;
    eng::Vec2 visibleOrigin;
    eng::Size winSize;

    // Layers.
    eng::LayerColor* bgLayer = nullptr;
    eng::Layer* heroLayer = nullptr;
    eng::Layer* topLayer = nullptr;
    eng::Layer* bottomLayer = nullptr;

    // Background, hero, pets.
    eng::Sprite* bgPicture = nullptr;
    eng::Sprite* bgFar = nullptr;
    eng::Sprite* bgMiddle = nullptr;
    eng::Sprite* bgNear = nullptr;
    eng::Sprite* lightOverlay1 = nullptr;
    eng::Sprite* lightOverlay2 = nullptr;
    eng::SkeletonNode* heroSkeleton = nullptr;
    std::array<int, 5> petList{};
    int petCount = 0;
    std::array<eng::SkeletonNode*, 5> petSkeletons{};

    // Guide markers and the guide box.
    eng::SkeletonNode* guideMarker1 = nullptr;
    eng::SkeletonNode* guideMarker2 = nullptr;
    C_Quest_Tutorial_Slot* questGuideSlot = nullptr;
    C_Button* questSlideOutButton = nullptr;
    C_Button* questSlideInButton = nullptr;
    // Builds the hidden chat window and shows it on the popup stack.
    void buildChatPopup();
    Custom_Pop* chatPopup = nullptr;
    std::string skillIconFormat;
    float elapsedTime = 0;
    int vipTimeLeft = 0;

    // Top bar.
    C_CURRENCY_BAR currencyBar;
    eng::Label* energyTimeLabel = nullptr;
    eng::Label* goldLabel = nullptr;
    eng::Label* diaLabel = nullptr;
    eng::Label* levelLabel = nullptr;
    eng::Label* expLabel = nullptr;
    eng::ProgressTimer* expBar = nullptr;
    eng::Label* nameLabel = nullptr;
    eng::Label* guildLabel = nullptr;
    eng::Sprite* guildMarkImage = nullptr;
    eng::Label* passLabel = nullptr;
    eng::Label* vipLabel = nullptr;
    eng::Sprite* profileImage = nullptr;
    eng::Sprite* profileOverlayImage = nullptr;
    eng::Sprite* profileWeaponImage = nullptr;
    eng::Sprite* profileLevelFrame = nullptr;
    C_Button* settingsButton = nullptr;
    C_Button* passButton = nullptr;
    C_Button* attendanceButton = nullptr;
    C_Button* mailButton = nullptr;
    C_Button* chatButton = nullptr;
    C_Button* vipButton = nullptr;
    C_ENERGY_CLOCK energyClock;
    // The full flag as the last tick saw it: a spender clearing it starts a fresh interval.

    // Bottom menu and banners.
    C_Button* gachaButton = nullptr;
    C_Button* shopButton = nullptr;
    C_Button* packageButton = nullptr;
    C_Button* freeAdsButton = nullptr;
    C_Button* skinBox = nullptr;
    C_Button* collectionBox = nullptr;
    C_Button* rankingBox = nullptr;
    C_Button* nameChangeBox = nullptr;
    C_Button* characterButton = nullptr;
    C_Button* inventoryButton = nullptr;
    C_Button* runeButton = nullptr;
    C_Button* cardButton = nullptr;
    C_Button* craftButton = nullptr;
    C_Button* questButton = nullptr;
    C_Button* petButton = nullptr;
    C_Button* dungeonButton = nullptr;
    C_Button* adventureButton = nullptr;
    eng::Label* gachaLabel = nullptr;
    eng::Label* shopLabel = nullptr;
    eng::Label* packageLabel = nullptr;
    eng::Label* freeAdsLabel = nullptr;
    eng::Label* skinLabel = nullptr;
    eng::Label* collectionLabel = nullptr;
    eng::Label* rankingLabel = nullptr;
    eng::Label* nameChangeLabel = nullptr;
    eng::Label* characterLabel = nullptr;
    eng::Label* inventoryLabel = nullptr;
    eng::Label* runeLabel = nullptr;
    eng::Label* cardLabel = nullptr;
    eng::Label* craftLabel = nullptr;
    eng::Label* questLabel = nullptr;
    eng::Label* petLabel = nullptr;
    eng::Label* dungeonLabel = nullptr;
    eng::Label* adventureLabel = nullptr;
    C_Button* skinSaleBox = nullptr;
    eng::Label* skinSaleLabel = nullptr;
    C_Button* itemSaleBox = nullptr;
    eng::Label* itemSaleLabel = nullptr;

    // Developer panel.
    eng::LayerColor* devPanel = nullptr;
    C_Button* devOpenButton = nullptr;
    C_Button* devCloseButton = nullptr;
    std::array<C_Button*, kDevButtonCount> devButtons{};
    std::array<eng::Label*, kDevButtonCount> devLabels{};

    // The town mode (the live hub never builds it): its street, battle and controls are the
    // field's own.
    bool isPaused = false;
    std::unique_ptr<C_TOWN_FIELD> townField;
    C_TOWN_RESULTS::Host townResultsHost();
    C_TOWN_RESULTS townResults{townResultsHost()};
    C_TOWN_QUICK_MENU townQuickMenu;
};
