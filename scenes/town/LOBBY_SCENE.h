#pragma once
// The walkable town lobby: a street of 1860 units with its buildings, townsfolk and animals,
// where the player walks, jumps, dashes and strikes with the warrior or the archer and the pet,
// talks to the townsfolk to open the matching screens, and fights town battles of four rooms.
// Nothing in the live road opens it; `scene push LOBBY_SCENE` puts it over the hub, and its
// leaving hands the hub its layer registrations back.
//
// One class in two sources: LOBBY_SCENE.cpp (start-up, banner, timers, leaving) and
// LOBBY_SCENE_Results.cpp (back key, popup results, the clear and failure boxes).
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "scenes/battle/C_BATTLE_LAYER.h"
#include "scenes/lobby/C_ENERGY_CLOCK.h"
#include "scenes/SceneMakers.h"
#include "scenes/town/C_TOWN_FIELD.h"
#include "scenes/town/C_TOWN_QUICK_MENU.h"
#include "scenes/town/C_TOWN_RESULTS.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_CURRENCY_BAR.h"
#include "ui/Custom_Pop.h"

class C_Button;
class C_Quest_Tutorial_Slot;
namespace eng {
class Label;
class LayerColor;
class ProgressTimer;
class SkeletonNode;
class Sprite;
}  // namespace eng

class LOBBY_SCENE : public C_BATTLE_LAYER, public C_HUB_SCENE, public C_LEAVABLE_SCENE {
public:
    static constexpr double kAutoRestartEnergy = C_TOWN_RESULTS::kAutoRestartEnergy;
    static constexpr int kLastKingdomStage = C_TOWN_RESULTS::kLastKingdomStage;

    // Result tags of the boxes the town opens.
    enum Tag {
        TAG_RESTART = 0,
        TAG_LEAVE = 1,
        TAG_RESUME = 2,
        TAG_RETRY = 3,
        TAG_HOME = 4,
        TAG_NEXT = 5,
        TAG_CARD_FIRST = 20,
        TAG_CARD_LAST = 22,
        TAG_TUTORIAL_1_END = 1000,
        TAG_TUTORIAL_2_END = 1001,
        TAG_EXIT = 2000,
        TAG_EXIT_CANCEL = 2001,
    };

    static eng::Scene* scene();
    ~LOBBY_SCENE() override;
    bool init() override;
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    // A click effect where the finger left.
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}
    void onKeyPressed(eng::KeyCode, eng::Event*) override {}
    // The back key: closes the newest screen, or asks whether to leave the game.
    void onKeyReleased(eng::KeyCode code, eng::Event* event) override;

    // --- What other scenes reach through the main-scene slot while the town is there.
    void setStat() override {}
    // The town's world layer shakes with the skills again.
    void resetLayer() override;
    void setVipTimeCheck() override;
    void setExpTimeCheck() override;
    // `scene pop`: leaving as the pause box's home does.
    void leaveScene() override;

    // --- Start-up and timers.
    void setBgSound();
    void setTownEnterEffect();
    void setTutorial() override;
    void setAttendancePopup();
    // Once a second: play time, server clock and play-time counters, the review prompt once at
    // levels 20 to 30.
    void update3(float dt);
    // Once a second: a pause the store asks for opens the pause box (restart, leave, resume).
    void pausePopupCheck(float dt);
    void setPausePopup();
    // The top bar (currencies with their shop pages, settings, level, experience, name, pass,
    // attendance and mail), built once.
    void setTopUI();
    // Every half second: the currencies, level, experience and name shown again.
    void updateText(float dt);
    // The energy recharge caught up once, then its countdown each second (the hub's clock).
    void checkChargeTime();
    void updateTime(float dt);
    // The chat window built once and kept hidden; the chat button shows it.
    void onChatButton();
    // The guide-quest cell slides out to the left edge and back.
    void slideQuest(bool hide);
    // The quick bar changed: the profile pictures follow the character.
    void refreshProfile();
    // The tutorial's hand pointers: shown and moved by the guide quest the player stands at.
    void setClickPosition(const eng::Vec2& p);
    void setClick1Position(const eng::Vec2& p);
    void placeTutorialPointers();
    // Once a second: the mail and pass badges, then the menu's; every minute with a server, the
    // draw badges; every minute the mailbox is asked for when no mail is known.
    void checkRedDot1(float dt);
    void checkRedDot2(float dt);
    void checkPostNotification(float dt);
    // Game mode 2: the developer panel (the hub's 24 actions) behind its open button.
    void setDevPanel();
    void showDevPanel(bool shown);
    eng::LayerColor* getDevPanel() const { return m_pDevPanel; }

    // --- Results.
    void popCallback_Ok(eng::Ref* sender);
    void setClearPop();
    void setClearPop1();
    void setFailedPop();
    void setFailedPop2();
    // What follows the battle (the shared town road): the clear's reward show (the gathered
    // gold doubles, one diamond), then the clear steps and the princess check.
    void getStageReward();
    void setClearParticle();
    void addGameReward();
    // Every twentieth stage frees a princess once (her box; its answer goes on to the clear box),
    // else the clear box 3 s later.
    void checkPrincessGetText();
    // Pauses the battle and offers three cards (tags 20..22).
    void setCardSelectPopup();
    // Sells the items marked for automatic sale, then keeps and clears the in-battle items.
    void autoSell();
    // Tears the battle down and puts a fresh town in this one's place.
    void gotoNextStage();
    // Tears the battle and the town down (before the town is left or replaced).
    void gameOver();
    // Pops this town and pushes a fresh one with a 1-s fade through black.
    void restartTown();
    // The popup result's tag, the box shown for too little energy.
    void showOutOfEnergy();
    void showMessage(const std::string& key, float hold);

    // --- Read-outs.
    C_TOWN_FIELD* getField() const { return m_field.get(); }
    const C_TOWN_QUICK_MENU& getQuickMenu() const { return m_quickMenu; }
    const C_CURRENCY_BAR& getCurrencyBar() const { return m_currencyBar; }
    eng::Label* getExpLabel() const { return m_pExpLabel; }
    eng::Label* getEnergyTimeLabel() const { return m_pEnergyTimeLabel; }
    const C_ENERGY_CLOCK& getEnergyClock() const { return m_energyClock; }
    eng::Label* getGuildLabel() const { return m_pGuildLabel; }
    C_Button* getTicketButton() const { return m_pTicketButton; }
    C_Button* getMailButton() const { return m_pMailButton; }
    C_Button* getPassButton() const { return m_pPassButton; }
    Custom_Pop* getChatPopup() const { return m_pChatPopup.get(); }
    C_Quest_Tutorial_Slot* getQuestSlot() const { return m_pQuestSlot; }
    eng::SkeletonNode* getPointer(int k) const { return k == 0 ? m_pPointerA : m_pPointerB; }
    eng::Sprite* getProfileFrame() const { return m_pProfileFrame; }
    C_TOWN_QUICK_MENU& quickMenu() { return m_quickMenu; }
    const std::string& getSkillIconFormat() const { return m_strSkillIcon; }
    int getVipTimeLeft() const { return m_nVipTimeLeft; }
    void describe(std::vector<std::pair<std::string, std::string>>& out) const override;

private:
    // The store's layer slots as they were before the town took them.
    struct Registrations {
        eng::WeakHandle<eng::Node> mainScene, background, gameScene, ui, lobbyUi, lobbyCharacter, lobbyBg,
            lobbyParallax, inGameCharacter, inGameBg, inGameParallax, skill2, popupLobby;
    };
    void keepRegistrations();
    void buildChatPopup();
    // Hands the slots back (the hub below then finds its own layers again).
    void giveBackRegistrations();
    void pauseBattle();
    void openResult(int value);

    std::unique_ptr<C_TOWN_FIELD> m_field;
    C_TOWN_QUICK_MENU m_quickMenu;
    C_CURRENCY_BAR m_currencyBar;
    eng::Layer* m_pTopLayer = nullptr;
    eng::Sprite* m_pProfileFace = nullptr;
    eng::Sprite* m_pProfileFrame = nullptr;
    eng::Sprite* m_pProfileAccFrame = nullptr;
    eng::Label* m_pEnergyTimeLabel = nullptr;
    eng::Label* m_pGuildLabel = nullptr;
    eng::Label* m_pPassLabel = nullptr;
    C_Button* m_pPassButton = nullptr;
    C_Button* m_pMailButton = nullptr;
    C_Button* m_pTicketButton = nullptr;
    // Weak: the chat window can be closed and freed by the popup stack.
    eng::WeakHandle<Custom_Pop> m_pChatPopup;
    C_Quest_Tutorial_Slot* m_pQuestSlot = nullptr;
    C_Button* m_pQuestShowButton = nullptr;
    C_Button* m_pQuestHideButton = nullptr;
    eng::SkeletonNode* m_pPointerA = nullptr;
    eng::SkeletonNode* m_pPointerB = nullptr;
    C_ENERGY_CLOCK m_energyClock;
    // The road after a battle: this layer, its field, its answers, a fresh town for a restart.
    C_TOWN_RESULTS::Host resultsHost();
    C_TOWN_RESULTS m_results{resultsHost()};
    eng::ProgressTimer* m_pExpBar = nullptr;
    eng::Label* m_pExpLabel = nullptr;
    eng::Label* m_pLevelLabel = nullptr;
    eng::Label* m_pNameLabel = nullptr;
    eng::LayerColor* m_pDevPanel = nullptr;
    C_Button* m_pDevOpenButton = nullptr;
    Registrations m_kept;
    bool m_bGaveBack = false;
    eng::Size m_winSize;
    std::string m_strSkillIcon;
    int m_nVipTimeLeft = 0;
    int m_nExpTimeLeft = 0;
};
