#pragma once
// The account step of a new Korean-language player: the terms agreement over a story picture,
// with the required terms tick, two optional push ticks and two start buttons. Starting sends
// the first-login request; its reply stores the account the server made and opens the intro.
// The class also carries a nickname entry with a server name check, a sign-in check and a
// typewriter guide text, which the agreement does not build or start.
#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/EditBox.h"
#include "scenes/boot/C_NAME_CHECK.h"

class C_Button;
namespace eng {
class Label;
class Sprite;
namespace ui { class ScrollView; }
}

class Nick_Scene : public eng::Layer, public eng::ui::EditBoxDelegate {
public:
    // Settings naming the two terms pages the link buttons open.
    static constexpr const char* kTermsUrlSetting = "terms_page_url";
    static constexpr const char* kPrivacyUrlSetting = "privacy_page_url";
    // The name entry's wait for the server's answer: one look every 0.1 s, at most 50 looks.

    // A new engine scene holding a new, initialised Nick_Scene layer.
    static eng::Scene* scene();
    bool init() override;
    // Gives the two cached pictures back when the scene goes.
    void onExit() override;
    void onKeyReleased(eng::KeyCode code, eng::Event* event) override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;

    // The agreement popup over the story picture.
    void setAgreePop();
    // End of the name entry: the loading scene.
    void gotoGame();

    // --- The agreement's controls (touch ended).
    void onTermsCheck();
    void onPushCheck();
    void onNightPushCheck();
    void onAgreeAllButton();
    void onStartButton();

    // --- The name entry (not built by the agreement).
    void setUserName();
    void editBoxEditingDidBegin(eng::ui::EditBox* box) override;
    void editBoxEditingDidEnd(eng::ui::EditBox* box) override;
    void editBoxTextChanged(eng::ui::EditBox* box, const std::string& text) override;
    void editBoxReturn(eng::ui::EditBox* box) override;
    void checkServer(float dt);
    void onNameButton();
    void checkServer1(float dt);
    void setUserNameInsert();
    void setAgree();
    void insertName(float dt);
    void checkSignIn(float dt);

    // --- The guide text (not started by the agreement).
    void viewNextText();
    void writeLetter(float dt);
    void viewAllText();
    static int getNthChar_UTF8(const std::string& text, int n);

    bool isTermsAgreed() const { return termsAgreed; }
    bool isPushAgreed() const { return pushAgreed; }
    bool isNightPushAgreed() const { return nightPushAgreed; }
    bool isNameAccepted() const { return nameCheck.isAccepted(); }
    bool isTextDone() const { return textDone; }
    const std::string& getEnteredName() const { return nameCheck.name(); }
    C_Button* getStartButton() const { return startButton; }
    C_Button* getAgreeAllButton() const { return agreeAllButton; }
    eng::ui::EditBox* getNameEditBox() const { return nameEditBox; }
    C_Button* getNameButton() const { return nameButton; }

private:
    void showMessage(const std::string& key);
    // Flips a tick and shows its mark.
    void flipTick(bool& flag, C_Button* mark);
    // Ends the wait once a look says it is over (with a message when no answer came); true on an answer.
    bool pollNameAnswer(C_NAME_CHECK::Look look, void (Nick_Scene::*self)(float));

    bool termsAgreed = false, pushAgreed = false, nightPushAgreed = false;
    bool textDone = false;
    eng::Size visibleSize;
    eng::Vec2 visibleOrigin;
    eng::Size winSize;
    eng::Sprite* agreeBox = nullptr;
    eng::ui::ScrollView* termsScroll = nullptr;
    C_Button* termsCheck = nullptr;
    C_Button* pushCheck = nullptr;
    C_Button* nightPushCheck = nullptr;
    C_Button* agreeAllButton = nullptr;
    C_Button* startButton = nullptr;
    eng::Sprite* namePanel = nullptr;
    eng::ui::EditBox* nameEditBox = nullptr;
    C_Button* nameButton = nullptr;
    C_NAME_CHECK nameCheck;
    std::string guideTable;
    int guideIndex = 0;
    std::string fullText;
    std::string shownText;
    int letterCount = 0;
    eng::Label* storyLabel = nullptr;
};
