#pragma once
// A first-run account scene over an intro picture with drifting sparks: sign in with the
// games-services account, start as a guest, or restore a backup, under the terms and their check
// box. It also carries a nickname entry with the server's name checks and a typed guide line,
// which nothing here starts, and it ends by replacing itself with the loading scene.
#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/EditBox.h"
#include "scenes/boot/C_NAME_CHECK.h"

class C_Button;
namespace eng {
class Label;
class Node;
class Sprite;
}  // namespace eng

class Agree_Scene : public eng::Layer, public eng::ui::EditBoxDelegate {
public:
    // The name checks' wait for the server: one look every 0.1 s, at most 50 looks.
    static constexpr float kLetterInterval = 0.05f;
    static constexpr float kTermsWidth = 200;
    static constexpr float kTermsHeight = 120;

    static eng::Scene* scene();
    ~Agree_Scene() override;
    bool init() override;
    // Gives the intro picture back to the caches.
    void onExit() override;
    void draw(eng::DrawContext&) override {}
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}
    // The back key clears the accepted name.
    void onKeyReleased(eng::KeyCode code, eng::Event* event) override;
    void editBoxEditingDidBegin(eng::ui::EditBox* box) override;
    void editBoxEditingDidEnd(eng::ui::EditBox* box) override;
    void editBoxTextChanged(eng::ui::EditBox* box, const std::string& text) override;
    void editBoxReturn(eng::ui::EditBox* box) override;

    // The sign-in, guest and restore buttons.
    void setAgreePop();
    void onSignIn();
    void onGuest();
    void onRestore();
    void checkSignIn(float dt);
    // The terms with their scrolling text and the agreement's check box, and the typed guide line.
    void setTermsPanel();

    // The nickname entry.
    void setUserName();
    void insertName();
    void setAgree();
    void onNameButton();
    void checkServer(float dt);
    void checkServer1(float dt);
    void setUserNameInsert();
    void gotoGame();

    // The typed guide text.
    void viewNextText();
    void writeLetter(float dt);
    void viewAllText();
    static int getNthChar_UTF8(const std::string& text, int n);

    // --- Read-outs.
    bool isTermsAgreed() const { return termsAgreed; }
    bool isNameAccepted() const { return nameCheck.isAccepted(); }
    bool isTypingFinished() const { return typingFinished; }
    int getTutorialIndex() const { return tutorialIndex; }
    const std::string& getFullText() const { return fullText; }
    const std::string& getShownText() const { return shownText; }
    const std::string& getEnteredName() const { return nameCheck.name(); }
    C_Button* getSignInButton() const { return signInButton; }
    C_Button* getGuestButton() const { return guestButton; }
    C_Button* getRestoreButton() const { return restoreButton; }
    C_Button* getNameButton() const { return nameButton; }
    eng::ui::EditBox* getNameBox() const { return nameBox; }
    eng::Sprite* getNamePanel() const { return namePanel; }
    eng::Node* getTermsPanel() const { return termsPanel; }
    C_Button* getTermsCheckBox() const { return termsCheckBox; }
    eng::Label* getTypedLabel() const { return typedLabel; }

private:
    void showMessage(const std::string& key);
    // Ends the wait once a look says it is over (with a message when no answer came); true on an answer.
    bool pollNameAnswer(C_NAME_CHECK::Look look, void (Agree_Scene::*self)(float));

    bool termsAgreed = false;
    bool typingFinished = false;
    int tutorialIndex = 0;
    eng::Sprite* background = nullptr;
    eng::Node* termsPanel = nullptr;
    C_Button* termsCheckBox = nullptr;
    eng::Label* typedLabel = nullptr;
    eng::Sprite* namePanel = nullptr;
    C_Button* signInButton = nullptr;
    C_Button* guestButton = nullptr;
    C_Button* restoreButton = nullptr;
    C_Button* nameButton = nullptr;
    eng::ui::EditBox* nameBox = nullptr;
    std::string fullText;
    std::string shownText;
    int lettersWritten = 0;
    C_NAME_CHECK nameCheck;
    eng::Size visibleSize;
    eng::Vec2 visibleOrigin;
    eng::Size winSize;
};
