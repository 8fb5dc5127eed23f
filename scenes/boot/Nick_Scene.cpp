/*
 * Shows the agreement popup and turns its answers into saved push settings and a first-login
 * request. init restarts the managers and builds the popup, whose ticks only flip flags in the
 * scene; the start button reads those flags, while the agree-all button goes straight to the
 * request. The separate name entry sends a name through nameCheck and then polls it with scheduled
 * callbacks until an answer or a timeout, and an accepted name leads on to gotoGame. The guide
 * text is a third, independent part, driven by its own scheduled callback.
 */
#include "scenes/boot/Nick_Scene.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "core/C_JSON_MGR.h"
#include "core/C_SETTINGS.h"
#include "core/C_SOUND_MGR.h"
#include "core/ClipboardHelper.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/SpriteFrameCache.h"
#include "engine/visuals/TextureCache.h"
#include "items/C_ITEM_MGR.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "platform/PlayServices.h"
#include "scenes/boot/BootManagers.h"
#include "scenes/boot/Loading_Scene.h"
#include "scenes/boot/Utf8Letters.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_TOAST_PARTS.h"

using namespace eng;

namespace {
// These paths are used both to load the pictures and as the cache keys in onExit, so the two uses
// have to stay identical.
const char* kPicture = "bg/intro/intro_08.jpg";
const char* kBoxImage = "ui/popup/01_main_box_01.png";

// Makes a fully opaque label centred on its position, in the language's font. Callers that want
// left-aligned text move the anchor to x = 0 afterwards, so their x is then the left edge of the
// text.
Label* boxLabel(const std::string& text, float size, const Color3B& colour) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    Label* l = Label::createWithTTF(text, dm->getFontList(), size);
    l->setAnchorPoint(Vec2(0.5f, 0.5f));
    l->setTextColor(Color4B(colour.r, colour.g, colour.b, 255));
    return l;
}

C_SERVER_DATA_MANAGER* server() { return C_SERVER_DATA_MANAGER::init(); }
}  // namespace

// If the layer fails to initialise, the result is still a scene, only an empty one.
Scene* Nick_Scene::scene() {
    Scene* s = Scene::create();
    if (auto* layer = createWithInit<Nick_Scene>()) s->addChild(layer);
    return s;
}

bool Nick_Scene::init() {
    if (!Layer::init()) return false;
    setName("Nick_Scene");
    termsAgreed = pushAgreed = nightPushAgreed = false;
    // The managers restart before the data manager is fetched and given this layer, so the
    // registration is made on the restarted state.
    restartBootManagers();
    C_ITEM_MGR::init();
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    dm->setMainLoadingSceneLayer(this);
    eng::csrand(static_cast<unsigned>(std::time(nullptr)));
    Director* director = Director::getInstance();
    visibleSize = director->getVisibleSize();
    visibleOrigin = director->getVisibleOrigin();
    guideTable = "main";
    guideIndex = 0;
    textDone = false;

    setTouchEnabled(true);
    setKeypadEnabled(true);
    winSize = director->getWinSize();
    addChild(LayerColor::create(Color4B(0, 0, 0, 255), winSize.width, winSize.height));
    Sprite* picture = Sprite::create(kPicture);
    picture->setPosition(visibleOrigin + Vec2(visibleSize.width / 2, visibleSize.height / 2));
    picture->setScale(1.0f);
    addChild(picture);

    // The link buttons look these two settings up by name at each tap, so both names need a value
    // before the popup can be used.
    C_SETTINGS* settings = C_SETTINGS::init();
    settings->setDefault(kTermsUrlSetting, "https://thornwick.example/terms");
    settings->setDefault(kPrivacyUrlSetting, "https://thornwick.example/privacy");
    setAgreePop();
    return true;
}

// Each path is dropped from both the texture cache and the sprite frame cache. The base class's
// onExit still has to run, and runs last.
void Nick_Scene::onExit() {
    TextureCache::getInstance()->removeTextureForKey(kPicture);
    TextureCache::getInstance()->removeTextureForKey(kBoxImage);
    SpriteFrameCache::getInstance()->removeSpriteFrameByName(kPicture);
    SpriteFrameCache::getInstance()->removeSpriteFrameByName(kBoxImage);
    Layer::onExit();
}

// Back and menu only abandon a pending name check; neither key leaves the scene.
void Nick_Scene::onKeyReleased(KeyCode code, Event*) {
    if (code == KeyCode::KEY_BACK || code == KeyCode::KEY_MENU) nameCheck.forget();
}

bool Nick_Scene::onTouchBegan(Touch*, Event*) {
    log("touch");
    return true;
}

// Takes a text-table key, not the message itself, and shows the looked-up text in the middle of
// the window.
void Nick_Scene::showMessage(const std::string& key) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    dm->setSimplePopup(this, Vec2(winSize.width / 2, winSize.height / 2), 200, 40, dm->getTextData(key), 1.5f, 7, 0);
}

// ------------------------------------------------------------------------------------ agreement

void Nick_Scene::setAgreePop() {
    // Everything below hangs on agreeBox and is placed in its coordinates, measured from the box's
    // width W and height H, so a box image of another size moves the controls along with it.
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    agreeBox = Sprite::create(kBoxImage);
    agreeBox->setName("agree_box");
    agreeBox->setPosition(winSize.width / 2, winSize.height / 2);
    addChild(agreeBox);
    const float W = agreeBox->getContentSize().width, H = agreeBox->getContentSize().height;

    Label* title = boxLabel(dm->getTextData("TEXT_MAIN_46"), dm->getFontSize()[3], Color3B(166, 161, 139));
    title->enableOutline(Color4B(0, 0, 0, 255), 1);
    title->setPosition(W * 0.5f, H - 15);
    agreeBox->addChild(title);

    Sprite* termsBox = Sprite::create("images/black-100x100.png");
    termsBox->setTextureRect(Rect(0, 0, 196, 110));
    termsBox->setPosition(W * 0.5f, H * 0.5f + 25);
    agreeBox->addChild(termsBox, INT_MAX);
    termsScroll = ui::ScrollView::create();
    termsScroll->setName("terms_scroll");
    termsScroll->setDirection(ui::ScrollView::Direction::VERTICAL);
    // The view is 192 by 97, a little smaller than the 196 by 110 box behind it, which leaves room
    // around the text.
    termsScroll->setContentSize(Size(196 - 4, 110 - 13));
    termsScroll->setPosition(Vec2(0, 5));
    termsScroll->setScrollBarEnabled(true);
    termsScroll->setScrollBarWidth(2);
    termsScroll->setScrollBarPositionFromCorner(Vec2(2, 2));
    termsScroll->setScrollBarColor(Color3B::WHITE);
    termsScroll->setInnerContainerSize(Size(196, 5400));
    termsBox->addChild(termsScroll);
    // The label is as tall as the scroll area, 5400, and sits at half of it, 2700. Its width of
    // 190 centred on 98 leaves 3 units on the left. The height is fixed and not measured from the
    // text, so longer terms need all three numbers raised together.
    Label* terms = boxLabel(dm->getTextData("TEXT_MAIN_47"), dm->getFontSize()[1], Color3B(166, 161, 139));
    terms->setDimensions(190, 5400);
    terms->setPosition(98, 2700);
    termsScroll->addChild(terms);

    const char* settingNames[2] = {kTermsUrlSetting, kPrivacyUrlSetting};
    const float linkX[2] = {W - 35, W - 18};
    for (int i = 0; i < 2; ++i) {
        C_Button* link = C_Button::create("09_shop_info.png", "", "", ui::TextureResType::PLIST);
        // A null result is replaced by a plain button, so the calls that follow have an object to
        // work on. The other buttons of this scene do the same.
        if (!link) link = C_Button::create();
        link->setName(i == 0 ? "terms_link" : "privacy_link");
        link->setScale(0.9f);
        link->setOpacity(200);
        link->setPosition(Vec2(linkX[i], H - 45));
        // Copied into a string that the listener captures by value, because the listener outlives
        // this loop. The page address itself is read at the tap, so a setting changed in the
        // meantime takes effect.
        const std::string setting = settingNames[i];
        link->addTouchEventListener([setting](Ref*, ui::TouchEventType type) {
            if (type == ui::TouchEventType::ENDED) Device::openURL(C_SETTINGS::init()->getString(setting));
        });
        agreeBox->addChild(link, INT_MAX);
    }

    Label* required = boxLabel(dm->getTextData("TEXT_MAIN_49"), dm->getFontSize()[1], Color3B(206, 201, 139));
    required->setAnchorPoint(Vec2(0, 0.5f));
    required->setPosition(25, H * 0.5f - 42);
    agreeBox->addChild(required);
    // The four arrays here share one order: terms, push, night push. A new tick needs an entry at
    // the same index in each, and a higher loop bound.
    const Vec2 tickAt[3] = {Vec2(12, H * 0.5f - 42), Vec2(12, H * 0.5f - 58), Vec2(W * 0.5f + 8, H * 0.5f - 58)};
    const char* tickNames[3] = {"terms_check", "push_check", "night_push_check"};
    void (Nick_Scene::*tickSteps[3])() = {&Nick_Scene::onTermsCheck, &Nick_Scene::onPushCheck,
                                          &Nick_Scene::onNightPushCheck};
    // Addresses of the member pointers, so the loop can store each mark where the tick handlers
    // later find it.
    C_Button** marks[3] = {&termsCheck, &pushCheck, &nightPushCheck};
    for (int i = 0; i < 3; ++i) {
        // The frame is a plain picture that stays visible. The mark on top of it is the button
        // that takes the tap, and it starts at opacity 0 to match the flags, which init sets to
        // false.
        Sprite* frame = Sprite::createWithSpriteFrameName("01_main_checkbox.png");
        frame->setPosition(tickAt[i]);
        agreeBox->addChild(frame);
        C_Button* mark = C_Button::create("01_main_check.png", "", "", ui::TextureResType::PLIST);
        if (!mark) mark = C_Button::create();
        mark->setName(tickNames[i]);
        mark->setPosition(tickAt[i]);
        mark->setOpacity(0);
        auto step = tickSteps[i];
        mark->addTouchEventListener([this, step](Ref*, ui::TouchEventType type) {
            if (type == ui::TouchEventType::ENDED) (this->*step)();
        });
        agreeBox->addChild(mark);
        *marks[i] = mark;
    }
    // The two optional captions are fixed Korean text and do not come from the text table. Each is
    // squeezed horizontally, the longer night caption more strongly (0.75 against 0.9), to fit its
    // half of the row.
    Label* push = boxLabel("광고성 푸쉬 수신 동의 [선택]", dm->getFontSize()[1], Color3B(206, 201, 139));
    push->setAnchorPoint(Vec2(0, 0.5f));
    push->setScaleX(0.9f);
    push->setPosition(25, H * 0.5f - 58);
    agreeBox->addChild(push);
    Label* night = boxLabel("야간(오후9시~오전9시)광고성 푸쉬 수신 동의 [선택]", dm->getFontSize()[1], Color3B(206, 201, 139));
    night->setAnchorPoint(Vec2(0, 0.5f));
    night->setScaleX(0.75f);
    night->setPosition(W * 0.5f + 20, H * 0.5f - 58);
    agreeBox->addChild(night);

    // One row describes one start button: dx is its offset from the middle of the box, step the
    // handler run on touch end, and field the member that receives the button.
    struct StartButton {
        const char* frame;
        const char* name;
        const char* caption;
        float dx;
        uint8_t opacity;
        void (Nick_Scene::*step)();
        C_Button** field;
    };
    // The start button opens dimmed at 100 because the terms are not ticked yet. The dimming is
    // only a look: the button still reacts, and onStartButton does the real check.
    const StartButton starts[2] = {
        {"box_select_blue_L.png", "agree_all_button", "모두 동의후 시작", -40, 255, &Nick_Scene::onAgreeAllButton,
         &agreeAllButton},
        {"box_select_orange_L.png", "start_button", "시작", 40, 100, &Nick_Scene::onStartButton, &startButton},
    };
    for (const StartButton& s : starts) {
        C_Button* b = C_Button::create(s.frame, "", "", ui::TextureResType::PLIST);
        if (!b) b = C_Button::create();
        b->setName(s.name);
        b->setPosition(Vec2(W * 0.5f + s.dx, H * 0.5f - 92));
        b->setOpacity(s.opacity);
        auto step = s.step;
        b->addTouchEventListener([this, step](Ref*, ui::TouchEventType type) {
            if (type == ui::TouchEventType::ENDED) (this->*step)();
        });
        Label* caption = boxLabel(s.caption, 8, Color3B(220, 220, 220));
        caption->enableOutline(Color4B(0, 0, 0, 255), 1);
        caption->setPosition(b->getContentSize().width / 2, b->getContentSize().height / 2);
        b->addChild(caption);
        agreeBox->addChild(b);
        *s.field = b;
    }

    // Chosen while the popup is being built, so the server number is set before either start
    // button can send the login request.
    dm->setServerNumber(1);
}

// The flag comes in by reference, so the scene's own member changes. Only the opacity of the mark
// follows it, which leaves an unticked mark in place for the next tap.
void Nick_Scene::flipTick(bool& flag, C_Button* mark) {
    flag = !flag;
    mark->setOpacity(flag ? 255 : 0);
}

// The start button mirrors the terms flag: after opening at 100 it goes to 255 when ticked and to
// 150 when unticked again.
void Nick_Scene::onTermsCheck() {
    flipTick(termsAgreed, termsCheck);
    startButton->setOpacity(termsAgreed ? 255 : 150);
}

// The two push ticks touch nothing but their flags; the choice reaches the save in onStartButton.
void Nick_Scene::onPushCheck() { flipTick(pushAgreed, pushCheck); }

void Nick_Scene::onNightPushCheck() { flipTick(nightPushAgreed, nightPushCheck); }

// Sends the request directly: the three ticks are neither read nor changed here, and no push
// setting is written.
void Nick_Scene::onAgreeAllButton() { server()->onPostNameAndUuid(); }

// Without the terms tick this ends with a message, before anything is saved or sent.
void Nick_Scene::onStartButton() {
    if (!termsAgreed) {
        showMessage("TEXT_MAIN_53");
        return;
    }
    C_JSON_MGR* save = C_JSON_MGR::getInstance();
    // Only a refusal is written; a ticked box leaves the stored value as it was. With push ticked
    // and night push not, just "push_night" is set to false. The save is stored before the request
    // goes out.
    if (!pushAgreed) {
        save->setBoolForKey("push", false, false);
        save->setBoolForKey("push", false, true);
        ClipboardHelper::setIsPush(false);
    }
    if (!nightPushAgreed) save->setBoolForKey("push_night", false, false);
    save->saveAndKeep();
    server()->onPostNameAndUuid();
}

void Nick_Scene::gotoGame() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    // One reading of the server time serves numbers 3, 4 and 5, so all three start from the same
    // moment. The cast drops any fraction of a second.
    const unsigned now = static_cast<unsigned>(dm->getServerTime());
    for (int n = 3; n <= 5; ++n) dm->setFreeGachaTime(n, now);
    dm->setIsTutorialPop(true, 0);
    Director::getInstance()->replaceSceneWithFade(Loading_Scene::scene(), 0.2f);
}

// ------------------------------------------------------------------------------------ name entry

void Nick_Scene::setUserName() {
    // Needs agreeBox, because the panel is placed from its width, so setAgreePop has to run first.
    // The x is the right edge of the centred box plus 5: a box 220 wide in a window 480 wide gives
    // 110 + 240 + 5 = 355.
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    namePanel = Sprite::createWithSpriteFrameName("06_inventory_item_popup_square.png");
    namePanel->setName("name_panel");
    namePanel->setPosition(agreeBox->getContentSize().width * 0.5f + winSize.width * 0.5f + 5, winSize.height * 0.5f - 65);
    addChild(namePanel);
    const float w = namePanel->getContentSize().width, h = namePanel->getContentSize().height;
    const Color3B grey(166, 161, 139);
    Label* title = boxLabel(dm->getTextData("TEXT_MAIN_45"), dm->getFontSize()[3], grey);
    title->enableOutline(Color4B(0, 0, 0, 255), 1);
    title->setPosition(w / 2, h - 12);
    namePanel->addChild(title);

    nameEditBox = ui::EditBox::create(Size(100, 20), "04_character_post_box_04.png", ui::TextureResType::PLIST);
    nameEditBox->setName("name_edit_box");
    nameEditBox->setPosition(Vec2(w / 2, h / 2 + 6));
    nameEditBox->setTextHorizontalAlignment(1);
    nameEditBox->setReturnType(ui::EditBox::KeyboardReturnType::DONE);
    nameEditBox->setFont("Arial", 10);
    nameEditBox->setFontColor(Color3B(242, 164, 0));
    nameEditBox->setPlaceHolder("     ID:");
    nameEditBox->setPlaceholderFont("Arial", 10);
    nameEditBox->setPlaceholderFontColor(Color3B(242, 164, 0));
    nameEditBox->setMaxLength(10);
    nameEditBox->setInputMode(ui::EditBox::InputMode::SINGLE_LINE);
    nameEditBox->setInputFlag(ui::EditBox::InputFlag::SENSITIVE);
    // From here the edit box reports to this scene. Of the four callbacks only editBoxReturn acts
    // on the text; the others just log.
    nameEditBox->setDelegate(this);
    namePanel->addChild(nameEditBox);

    // dy is counted from the centre of the edit box, h / 2 + 6. For a panel 150 high that centre
    // is 81, and the lines land at 115, 47 and 56, so the third one sits between the box and the
    // second.
    const struct { const char* key; float dy; } lines[3] = {{"TEXT_MAIN_56", 34}, {"TEXT_MAIN_50", -34}, {"TEXT_MAIN_139", -25}};
    for (const auto& line : lines) {
        Label* l = boxLabel(dm->getTextData(line.key), dm->getFontSize()[1], grey);
        l->enableOutline(Color4B(0, 0, 0, 255), 1);
        l->setPosition(w / 2, h / 2 + 6 + line.dy);
        namePanel->addChild(l);
    }

    nameButton = C_Button::create("06_inventory_popup_square_01.png", "", "", ui::TextureResType::PLIST);
    if (!nameButton) nameButton = C_Button::create();
    nameButton->setName("name_button");
    nameButton->setPosition(Vec2(w / 2, h / 2 - 57));
    nameButton->setTitleText(dm->getTextData("TEXT_MAIN_51"));
    nameButton->addTouchEventListener([this](Ref*, ui::TouchEventType type) {
        if (type == ui::TouchEventType::ENDED) onNameButton();
    });
    namePanel->addChild(nameButton);
}

void Nick_Scene::editBoxEditingDidBegin(ui::EditBox*) { log("editbox begin"); }

void Nick_Scene::editBoxEditingDidEnd(ui::EditBox*) { log("editbox end"); }

void Nick_Scene::editBoxTextChanged(ui::EditBox*, const std::string& text) { log("editbox changed : %s", text.c_str()); }

// Return sends the name for a first check. If send refuses it, no polling starts and the player
// gets a message instead. A null box counts as an empty name.
void Nick_Scene::editBoxReturn(ui::EditBox* box) {
    if (nameCheck.send(this, box ? box->getText() : std::string()))
        schedule(&Nick_Scene::checkServer, C_NAME_CHECK::kPollInterval);
    else
        showMessage("TEXT_MAIN_52");
    log("editbox return");
}

// The caller passes itself as self, since two callbacks share this step and the right one has to
// be unscheduled. While the look is Waiting the schedule stays and the next tick looks again.
bool Nick_Scene::pollNameAnswer(C_NAME_CHECK::Look look, void (Nick_Scene::*self)(float)) {
    if (look == C_NAME_CHECK::Look::Waiting) return false;
    unschedule(self);
    if (look == C_NAME_CHECK::Look::Unanswered) showMessage("TEXT_MAIN_231");
    return look == C_NAME_CHECK::Look::Answered;
}

// The result is ignored on purpose of the flow: this first check only waits for the answer, and
// the name is stored solely by way of checkServer1.
void Nick_Scene::checkServer(float) { pollNameAnswer(nameCheck.lookAfterSend(), &Nick_Scene::checkServer); }

// The button asks the server again instead of relying on the answer to the earlier check, and
// polls with its own callback, which goes on to store the name.
void Nick_Scene::onNameButton() {
    nameCheck.resend(this);
    schedule(&Nick_Scene::checkServer1, C_NAME_CHECK::kPollInterval);
}

void Nick_Scene::checkServer1(float) {
    if (!pollNameAnswer(nameCheck.lookAfterResend(), &Nick_Scene::checkServer1)) return;
    // The refusal depends on both the server's verdict and the terms tick. A null pointer means
    // there is no objection; otherwise it is the text key of the message, and the player stays on
    // the panel.
    if (const char* refusal = C_NAME_CHECK::refusal(nameCheck.isAccepted(), termsAgreed)) return showMessage(refusal);
    setUserNameInsert();
    if (nameButton) nameButton->setTitleText("");
}

// The name is inserted before the scene change is started, as nameCheck belongs to this scene.
void Nick_Scene::setUserNameInsert() {
    nameCheck.insert();
    gotoGame();
}

// The opacity is chosen from the old value and the flag is flipped afterwards. From false the
// button becomes 255 and the flag true, the same pairing as in onTermsCheck, but the tick mark
// itself is not touched.
void Nick_Scene::setAgree() {
    startButton->setOpacity(termsAgreed ? 150 : 255);
    termsAgreed = !termsAgreed;
}

// The unused float gives it the signature of a scheduled callback. The edit box exists only after
// setUserName, hence the test.
void Nick_Scene::insertName(float) {
    if (nameEditBox) nameEditBox->openKeyboard();
}

// Meant to be called repeatedly by the scheduler: each failed look only logs, with no limit on the
// number of tries. On success it unschedules itself first, so the login request is sent once.
void Nick_Scene::checkSignIn(float) {
    if (platform::PlayServices::instance().isSignedIn()) {
        unschedule(&Nick_Scene::checkSignIn);
        C_DATA_MANAGER::getInstance()->setIsGoogleSignIn(true);
        server()->onPostNameAndUuid();
    } else {
        log("checksignin : false");
    }
}

// ------------------------------------------------------------------------------------ guide text

void Nick_Scene::viewNextText() {
    // The index goes up before the key is built, and the key adds one more: the first call after
    // init makes guideIndex 1 and reads TEXT_TUTORIAL_2. The longest int still fits the 32-byte
    // buffer.
    ++guideIndex;
    char key[32];
    std::snprintf(key, sizeof key, "TEXT_TUTORIAL_%d", guideIndex + 1);
    fullText = C_DATA_MANAGER::getInstance()->getTextData(key);
    shownText.clear();
    letterCount = 0;
    // The label is made on the first call and reused for later lines.
    if (!storyLabel) {
        storyLabel = Label::createWithTTF("", C_DATA_MANAGER::getInstance()->getFontList(), 8);
        storyLabel->setName("guide_label");
        addChild(storyLabel, INT_MAX);
    }
    // After a wait of 0.3 s a letter follows every 0.05 s, so 20 letters take about a second. The
    // repeat has no end of its own; writeLetter or viewAllText stops it.
    schedule(&Nick_Scene::writeLetter, 0.05f, kRepeatForever, 0.3f);
}

// Letters and bytes differ in this text: a Hangul syllable takes three bytes in UTF-8, so a letter
// count cannot serve as a cut position in the string.
int Nick_Scene::getNthChar_UTF8(const std::string& text, int n) { return utf8PrefixBytes(text, n); }

void Nick_Scene::writeLetter(float) {
    const bool done = appendNextLetter(fullText, shownText, letterCount);
    // The label is updated before the end test, so the last letter is shown too. Clearing
    // shownText below does not blank the line, because the label is not set again.
    if (storyLabel) storyLabel->setString(shownText);
    if (!done) return;
    unschedule(&Nick_Scene::writeLetter);
    letterCount = 0;
    shownText.clear();
    textDone = true;
}

// Typing stops before the full line is set, otherwise the next tick would put the partial text
// back. shownText and letterCount keep their values here; viewNextText resets both before another
// line.
void Nick_Scene::viewAllText() {
    unschedule(&Nick_Scene::writeLetter);
    C_SOUND_MGR::getInstance()->stopAllEffects();
    if (storyLabel) storyLabel->setString(fullText);
}
