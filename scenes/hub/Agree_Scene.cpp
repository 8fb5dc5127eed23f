/*
 * Builds the account buttons and the terms at init, then runs on listeners and timers. Sign-in and
 * the name checks share one pattern: a press or a finished entry starts a request, and a scheduled
 * method polls for the outcome and unschedules itself. termsAgreed links the routes, holding back
 * sign-in at the press and the nickname after its second check. An accepted name leads through
 * setUserNameInsert to gotoGame, which swaps the scene. The guide line has its own timer, which
 * moves fullText into shownText letter by letter.
 */
#include "scenes/hub/Agree_Scene.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <ctime>

#include "core/C_SOUND_MGR.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ParticleSystem.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/SpriteFrameCache.h"
#include "engine/visuals/TextureCache.h"
#include "engine/ui/ScrollView.h"
#include "items/C_ITEM_MGR.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "platform/PlayServices.h"
#include "scenes/boot/BootManagers.h"
#include "scenes/boot/Loading_Scene.h"
#include "scenes/boot/Utf8Letters.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/PopupOpen.h"

using namespace eng;

namespace {
const char* kPicture = "bg/intro/intro_06.jpg";
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }
C_SERVER_DATA_MANAGER* server() { return C_SERVER_DATA_MANAGER::init(); }

// entry picks the font size and the horizontal scale from two parallel tables, so both come from
// the same row.
Label* panelLabel(const std::string& text, int entry) {
    C_DATA_MANAGER* dm = store();
    Label* l = Label::createWithTTF(text, dm->getFontList(), dm->getFontSize()[entry]);
    l->setScaleX(dm->getFontScaleX()[entry]);
    l->setAnchorPoint(Vec2(0.5f, 0.5f));
    l->setTextColor(Color4B(166, 161, 139, 255));
    l->enableOutline(Color4B(0, 0, 0, 255), 1);
    return l;
}

// When the picture yields no button, a plain one takes its place, so the layout and the listeners
// still have an object to work on. The name is set in either case.
C_Button* button(const char* picture, ui::TextureResType kind, const char* name) {
    C_Button* b = C_Button::create(picture, "", "", kind);
    if (!b) b = C_Button::create();
    b->setName(name);
    return b;
}
}  // namespace

// When the layer can't be created, the caller still gets a scene, only without the layer in it.
Scene* Agree_Scene::scene() {
    Scene* s = Scene::create();
    if (auto* layer = createWithInit<Agree_Scene>()) s->addChild(layer);
    return s;
}

Agree_Scene::~Agree_Scene() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    // Clears the registration only while it still points here. A layer that registered itself
    // later, while this one was waiting to be destroyed, keeps its entry.
    if (dm && dm->getMainLoadingSceneLayer() == this) dm->setMainLoadingSceneLayer(nullptr);
}

bool Agree_Scene::init() {
    if (!Layer::init()) return false;
    setName("Agree_Scene");
    // The managers are restarted before store() is called, so dm is fetched after the restart and
    // not held across it.
    restartBootManagers();
    C_ITEM_MGR::init();
    C_DATA_MANAGER* dm = store();
    dm->setMainLoadingSceneLayer(this);

    setTouchMode(TouchMode::ONE_BY_ONE);
    setSwallowsTouches(true);
    eng::csrand(static_cast<unsigned>(std::time(nullptr)));
    Director* director = Director::getInstance();
    visibleSize = director->getVisibleSize();
    visibleOrigin = director->getVisibleOrigin();
    setTouchEnabled(true);
    setKeypadEnabled(true);
    winSize = director->getWinSize();

    addChild(LayerColor::create(Color4B(0, 0, 0, 255), winSize.width, winSize.height));
    background = Sprite::create(kPicture);
    background->setName("background");
    background->setPosition(winSize.width / 2, winSize.height / 2);
    background->setScale(1.25f);
    addChild(background);
    // The sparks are children of the picture, so its scale of 1.25 multiplies theirs: 0.1 shows as
    // 0.125. An emitter that can't be loaded is skipped and the rest still appear.
    for (float scale : {0.1f, 0.125f, 0.15f, 0.2f, 0.2f}) {
        ParticleSystem* sparks = ParticleSystem::create("images/effects/particle_texture_01.plist");
        if (!sparks) continue;
        sparks->setScale(scale);
        sparks->setDuration(-1);
        sparks->setPosition(0, winSize.height / 2);
        sparks->setPositionType(ParticleSystem::PositionType::RELATIVE);
        background->addChild(sparks, INT_MAX);
    }
    // This order matters: setAgreePop sets termsAgreed, and setTermsPanel picks the check box
    // picture from it. The other way round, the box would be drawn from the field's default,
    // false.
    setAgreePop();
    setTermsPanel();
    return true;
}

void Agree_Scene::onExit() {
    TextureCache::getInstance()->removeTextureForKey(kPicture);
    SpriteFrameCache::getInstance()->removeSpriteFrameByName(kPicture);
    Layer::onExit();
}

bool Agree_Scene::onTouchBegan(Touch*, Event*) {
    log("touch");
    // Claims the touch, which together with the swallowing set in init keeps it from what lies
    // beneath. The later touch handlers do nothing with it.
    return true;
}

void Agree_Scene::onKeyReleased(KeyCode code, Event*) {
    // Backspace counts as the back key. Only the name check is affected; the scene stays where it
    // is.
    if (code == KeyCode::KEY_BACK || code == KeyCode::KEY_BACKSPACE) nameCheck.forget();
}

// key is a key of the text table, not the text to show. The popup is placed at the middle of the
// window.
void Agree_Scene::showMessage(const std::string& key) {
    C_DATA_MANAGER* dm = store();
    dm->setSimplePopup(this, Vec2(winSize.width / 2, winSize.height / 2), 200, 40, dm->getTextData(key), 1.5f, 7, 0);
}

// ------------------------------------------------------------------------------------ buttons

void Agree_Scene::setAgreePop() {
    C_DATA_MANAGER* dm = store();
    const float CW = getContentSize().width, CH = getContentSize().height;
    signInButton = button("images/btn_google_signin_on.png", ui::TextureResType::LOCAL, "signInButton");
    signInButton->setPosition(Vec2(CW / 2 - 47, CH / 2 - 105));
    addChild(signInButton, INT_MAX);
    guestButton = button("images/btn_guest_signin_01.png", ui::TextureResType::LOCAL, "guestButton");
    guestButton->setPosition(Vec2(CW / 2 + 47, CH / 2 - 105));
    addChild(guestButton);
    restoreButton = button("box_select_red_L.png", ui::TextureResType::PLIST, "restoreButton");
    restoreButton->setScale(0.85f);
    restoreButton->setPosition(Vec2(CW - 50, CH / 2 - 105));
    addChild(restoreButton);
    // Agreement starts out as given, over the field's default of false, so sign-in works without
    // touching the check box first.
    termsAgreed = true;
    Label* caption = Label::createWithTTF(dm->getTextData("TEXT_MAIN_188"), dm->getFontList(), 8);
    caption->setAnchorPoint(Vec2(0.5f, 0.5f));
    caption->setTextColor(Color4B(220, 220, 220, 255));
    caption->enableOutline(Color4B(0, 0, 0, 255), 1);
    caption->setPosition(restoreButton->getContentSize().width / 2, restoreButton->getContentSize().height / 2);
    restoreButton->addChild(caption);
    // Set before the listeners are attached, so the server number is in place when a press on
    // sign-in or guest leads to a post.
    dm->setServerNumber(1);
    const std::pair<C_Button*, void (Agree_Scene::*)()> acts[] = {
        {signInButton, &Agree_Scene::onSignIn}, {guestButton, &Agree_Scene::onGuest}, {restoreButton, &Agree_Scene::onRestore}};
    for (const auto& [b, act] : acts) {
        // The listener outlives acts, so it needs its own copy of the method pointer. A named copy
        // also avoids capturing a structured binding, which C++17 doesn't allow.
        auto fn = act;
        b->addTouchEventListener([this, fn](Ref*, ui::TouchEventType type) {
            if (type == ui::TouchEventType::ENDED) (this->*fn)();
        });
    }
}

void Agree_Scene::setTermsPanel() {
    C_DATA_MANAGER* dm = store();
    // The terms stand left of the middle, so that the name panel, when it comes, stands beside them.
    Sprite* panel = Sprite::create("images/black-100x100.png", Rect(0, 0, kTermsWidth, kTermsHeight));
    panel->setName("termsPanel");
    panel->setOpacity(150);
    // With a width of 200 the centre lies 105 left of the middle, so the right edge stops 5 short
    // of it.
    panel->setPosition(winSize.width / 2 - kTermsWidth / 2 - 5, winSize.height / 2 + 15);
    addChild(panel);
    termsPanel = panel;

    Label* title = panelLabel(dm->getTextData("TEXT_MAIN_46"), 3);
    title->setPosition(kTermsWidth / 2, kTermsHeight - 10);
    panel->addChild(title);

    // The terms run longer than the panel: they scroll.
    const float viewW = kTermsWidth - 10, viewH = kTermsHeight - 42;
    ui::ScrollView* scroll = ui::ScrollView::create();
    scroll->setName("termsScroll");
    scroll->setDirection(ui::ScrollView::Direction::VERTICAL);
    scroll->setContentSize(Size(viewW, viewH));
    scroll->setPosition(Vec2(5, 24));
    scroll->setScrollBarEnabled(true);
    scroll->setScrollBarWidth(2);
    panel->addChild(scroll);
    Label* terms = panelLabel(dm->getTextData("TEXT_MAIN_47"), 1);
    terms->setName("termsText");
    terms->setDimensions(viewW - 6, 0);
    // The wrap width is set first, since the text's height depends on it. The inner height is at
    // least that of the view: a text 40 high still gets 78, and with its anchor on the top edge it
    // starts at the top of the panel instead of sinking to the bottom.
    const float textH = std::max(viewH, terms->getContentSize().height);
    scroll->setInnerContainerSize(Size(viewW, textH));
    terms->setAnchorPoint(Vec2(0.5f, 1));
    terms->setPosition(viewW / 2, textH);
    scroll->addChild(terms);

    // The picture ending in 02 stands for agreed and 01 for not agreed; setAgree swaps the same
    // pair.
    termsCheckBox = button(termsAgreed ? "00_checkbox02.png" : "00_checkbox01.png", ui::TextureResType::PLIST, "termsCheckBox");
    termsCheckBox->setPosition(Vec2(14, 12));
    termsCheckBox->addTouchEventListener([this](Ref*, ui::TouchEventType type) {
        if (type == ui::TouchEventType::ENDED) setAgree();
    });
    panel->addChild(termsCheckBox);
    Label* required = panelLabel(dm->getTextData("TEXT_MAIN_49"), 1);
    required->setAnchorPoint(Vec2(0, 0.5f));
    required->setPosition(24, 12);
    panel->addChild(required);

    // The guide line the typing writes, over the picture.
    typedLabel = panelLabel("", 3);
    typedLabel->setName("typedLabel");
    typedLabel->setTextColor(Color4B(255, 255, 255, 255));
    typedLabel->setPosition(winSize.width / 2, winSize.height - 30);
    addChild(typedLabel, INT_MAX);
}

void Agree_Scene::onSignIn() {
    if (!termsAgreed) {
        showMessage("TEXT_MAIN_53");
        return;
    }
    // Drops a poll left from an earlier press, so pressing again starts over with a single one.
    unschedule(&Agree_Scene::checkSignIn);
    platform::PlayServices::instance().signIn();
    // An interval of 0 means a look on each frame, until checkSignIn finds the player signed in.
    schedule(&Agree_Scene::checkSignIn, 0);
}

void Agree_Scene::checkSignIn(float) {
    platform::PlayServices& services = platform::PlayServices::instance();
    if (!services.isSignedIn()) {
        log("checksignin : false");
        return;
    }
    // The poll ends before the post goes out, so one sign-in sends the name and uuid once and not
    // again on the next frame.
    unschedule(&Agree_Scene::checkSignIn);
    store()->setIsGoogleSignIn(true);
    services.setListener(nullptr);
    server()->onPostNameAndUuid();
    log("checksignin : true");
}

// Sends the same post as a completed sign-in, but leaves the Google sign-in flag untouched.
void Agree_Scene::onGuest() { server()->onPostNameAndUuid(); }

void Agree_Scene::onRestore() { openPopupOn(C_POPUP_MGR::POPUP_BACKUP, this); }

// ------------------------------------------------------------------------------------ name entry

void Agree_Scene::setUserName() {
    C_DATA_MANAGER* dm = store();
    // The name panel stands beside the terms.
    const float P = termsPanel ? termsPanel->getContentSize().width : 0;
    namePanel = Sprite::createWithSpriteFrameName("06_inventory_item_popup_square.png");
    namePanel->setName("namePanel");
    // Mirrors the terms: with P at 200 the centre lies 105 right of the middle. Without a terms
    // panel P is 0 and only the gap of 5 remains.
    namePanel->setPosition(winSize.width / 2 + P / 2 + 5, winSize.height / 2 - 65);
    addChild(namePanel);
    const float PW = namePanel->getContentSize().width, PH = namePanel->getContentSize().height;
    const struct { const char* key; float x, y; int entry; } lines[] = {
        {"TEXT_MAIN_45", PW / 2, PH - 15, 3},
        {"TEXT_MAIN_56", PW / 2, PH / 2 + 34, 3},
        {"TEXT_MAIN_50", PW / 2, PH / 2 - 34, 2},
        {"TEXT_MAIN_139", PW / 2, PH / 2 - 25, 2},
    };
    for (const auto& line : lines) {
        Label* l = panelLabel(dm->getTextData(line.key), line.entry);
        l->setPosition(line.x, line.y);
        namePanel->addChild(l);
    }
    nameBox = ui::EditBox::create(Size(100, 20), "04_character_post_box_04.png", ui::TextureResType::PLIST);
    nameBox->setName("nameBox");
    nameBox->setPosition(Vec2(PW / 2, PH / 2 + 6));
    nameBox->setTextHorizontalAlignment(1);
    nameBox->setReturnType(ui::EditBox::KeyboardReturnType::DONE);
    nameBox->setFont("Arial", 10);
    nameBox->setFontColor(Color3B(242, 164, 0));
    nameBox->setPlaceHolder("     ID:");
    nameBox->setPlaceholderFont("Arial", 10);
    nameBox->setPlaceholderFontColor(Color3B(242, 164, 0));
    nameBox->setMaxLength(10);
    nameBox->setInputMode(ui::EditBox::InputMode::SINGLE_LINE);
    nameBox->setInputFlag(ui::EditBox::InputFlag::SENSITIVE);
    // The finished entry comes back through the delegate, in editBoxReturn, where the name is
    // sent.
    nameBox->setDelegate(this);
    namePanel->addChild(nameBox, 2);

    nameButton = button("06_inventory_popup_square_01.png", ui::TextureResType::PLIST, "nameButton");
    nameButton->setPosition(Vec2(PW / 2, PH / 2 - 57));
    Label* title = panelLabel(dm->getTextData("TEXT_MAIN_51"), 2);
    title->setTextColor(Color4B(255, 255, 255, 255));
    title->setPosition(nameButton->getContentSize().width / 2, nameButton->getContentSize().height / 2);
    nameButton->addChild(title);
    nameButton->addTouchEventListener([this](Ref*, ui::TouchEventType type) {
        if (type == ui::TouchEventType::ENDED) onNameButton();
    });
    namePanel->addChild(nameButton);
}

void Agree_Scene::insertName() {
    if (nameBox) nameBox->openKeyboard();
}

// Without agreement the sign-in button is dimmed to 150 but stays enabled, so a press still
// reaches onSignIn, which answers with a message.
void Agree_Scene::setAgree() {
    termsAgreed = !termsAgreed;
    if (signInButton) {
        signInButton->loadTextureNormal("images/btn_google_signin_on.png", ui::TextureResType::LOCAL);
        signInButton->setOpacity(termsAgreed ? 255 : 150);
    }
    if (termsCheckBox)
        termsCheckBox->loadTextureNormal(termsAgreed ? "00_checkbox02.png" : "00_checkbox01.png", ui::TextureResType::PLIST);
}

void Agree_Scene::editBoxEditingDidBegin(ui::EditBox*) { log("editbox begin"); }
void Agree_Scene::editBoxEditingDidEnd(ui::EditBox*) { log("editbox end"); }
void Agree_Scene::editBoxTextChanged(ui::EditBox*, const std::string& text) { log("editbox changed : %s", text.c_str()); }

void Agree_Scene::editBoxReturn(ui::EditBox* box) {
    // Polling starts only when send reports true; otherwise a message is shown and no timer is
    // started. A null box is treated as an empty name.
    if (nameCheck.send(this, box ? box->getText() : std::string()))
        schedule(&Agree_Scene::checkServer, C_NAME_CHECK::kPollInterval);
    else
        showMessage("TEXT_MAIN_52");
    log("editbox return");
}

// False covers two cases: still waiting, with the timer left running, and given up, with the timer
// stopped and a message shown. Callers may go on only when it returns true. self must be the
// method that was scheduled, since the timer is found by it.
bool Agree_Scene::pollNameAnswer(C_NAME_CHECK::Look look, void (Agree_Scene::*self)(float)) {
    if (look == C_NAME_CHECK::Look::Waiting) return false;
    unschedule(self);
    if (look == C_NAME_CHECK::Look::Unanswered) showMessage("TEXT_MAIN_231");
    return look == C_NAME_CHECK::Look::Answered;
}

// The result is dropped on purpose: this poll only ends the wait after send. Going on to the game
// is decided in checkServer1, after the button's resend.
void Agree_Scene::checkServer(float) { pollNameAnswer(nameCheck.lookAfterSend(), &Agree_Scene::checkServer); }

void Agree_Scene::onNameButton() {
    nameCheck.resend(this);
    schedule(&Agree_Scene::checkServer1, C_NAME_CHECK::kPollInterval);
}

void Agree_Scene::checkServer1(float) {
    if (!pollNameAnswer(nameCheck.lookAfterResend(), &Agree_Scene::checkServer1)) return;
    // A refusal is a text key, and null means that nothing stands in the way. On a refusal the
    // button stays enabled, so the player can correct the name or the agreement and press again.
    if (const char* refusal = C_NAME_CHECK::refusal(nameCheck.isAccepted(), termsAgreed)) return showMessage(refusal);
    setUserNameInsert();
    // The change of scene fades for 0.2 s, during which this layer can still be touched; disabling
    // the button prevents a second resend in that time.
    if (nameButton) nameButton->setEnabled(false);
}

void Agree_Scene::setUserNameInsert() {
    nameCheck.insert();
    gotoGame();
}

void Agree_Scene::gotoGame() {
    C_DATA_MANAGER* dm = store();
    // Read once, so that entries 3, 4 and 5 get exactly the same time.
    const unsigned now = static_cast<unsigned>(dm->getServerTime());
    for (int n = 3; n <= 5; ++n) dm->setFreeGachaTime(n, now);
    dm->setIsTutorialPop(true, 0);
    // The loading scene is built while this layer still exists, so the two overlap for a while;
    // the destructor's test of the registered layer allows for that.
    Director::getInstance()->replaceSceneWithFade(Loading_Scene::scene(), 0.2f);
}

// ------------------------------------------------------------------------------------ typed text

void Agree_Scene::viewNextText() {
    // The index is raised before the key is built, and the key counts one higher: from the initial
    // 0, the first call sets 1 and loads TEXT_TUTORIAL_2.
    ++tutorialIndex;
    char key[32];
    std::snprintf(key, sizeof key, "TEXT_TUTORIAL_%d", tutorialIndex + 1);
    fullText = store()->getTextData(key);
    // shownText and lettersWritten must be reset together, because the count tells which letter of
    // fullText comes next and the text is compared with fullText to find the end.
    shownText.clear();
    lettersWritten = 0;
    schedule(&Agree_Scene::writeLetter, kLetterInterval, kRepeatForever, 0.3f);
}

// An empty fullText is finished on the first tick. At the end shownText is cleared while the label
// keeps its string, so the read-out is empty although the whole line is on screen.
void Agree_Scene::writeLetter(float) {
    const bool done = appendNextLetter(fullText, shownText, lettersWritten);
    if (typedLabel) typedLabel->setString(shownText);
    if (!done) return;
    unschedule(&Agree_Scene::writeLetter);
    lettersWritten = 0;
    shownText.clear();
    typingFinished = true;
}

// Leaves shownText and lettersWritten wherever the typing stopped; viewNextText resets both before
// the next line.
void Agree_Scene::viewAllText() {
    unschedule(&Agree_Scene::writeLetter);
    C_SOUND_MGR::getInstance()->stopAllEffects();
    if (typedLabel) typedLabel->setString(fullText);
}

int Agree_Scene::getNthChar_UTF8(const std::string& text, int n) { return utf8PrefixBytes(text, n); }
