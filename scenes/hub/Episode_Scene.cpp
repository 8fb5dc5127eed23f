/*
 * Plays one episode as a row of pictures with text typed over them, then returns to the scene
 * beneath it on the director's stack. init prepares all pictures hidden and starts page 0; after
 * that, touches and the skip button drive it. typingFinished decides whether a touch completes the
 * current text or opens the next page. page selects both the text and the picture, so
 * viewNextText, which raises it, must run before setBgAnimation. The ways out meet in leave, where
 * left lets only the first one through.
 */
#include "scenes/hub/Episode_Scene.h"

#include <climits>
#include <cstdio>
#include <ctime>

#include "core/C_SOUND_MGR.h"
#include "core/C_TEXT_FORMAT.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "items/C_ITEM_MGR.h"
#include "scenes/boot/BootManagers.h"
#include "scenes/boot/Utf8Letters.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"

using namespace eng;

namespace {
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }

// entry selects the same row in the size and scale tables. The centred alignment matters for page
// text, which wraps over several lines.
Label* textLabel(const std::string& text, int entry) {
    C_DATA_MANAGER* dm = store();
    Label* l = Label::createWithTTF(text, dm->getFontList(), dm->getFontSize()[entry]);
    l->setScaleX(dm->getFontScaleX()[entry]);
    l->setAnchorPoint(Vec2(0.5f, 0.5f));
    l->setAlignment(TextHAlignment::CENTER);
    l->enableOutline(Color4B(0, 0, 0, 255), 1);
    return l;
}
}  // namespace

Scene* Episode_Scene::scene() {
    Scene* s = Scene::create();
    // If init fails, the scene is returned empty rather than as null.
    if (Episode_Scene* layer = create()) s->addChild(layer);
    return s;
}

Episode_Scene* Episode_Scene::create() { return createWithInit<Episode_Scene>(); }

std::string Episode_Scene::pageKey(int e, int p) {
    char key[32];
    // Each episode has three keys in a row, starting at 4 because titleKey uses 1 to 3. Episode 0
    // has 4, 5 and 6; episode 1, page 2 gives 2 + 3 + 4 = 9.
    std::snprintf(key, sizeof key, "TEXT_EPISODE_%d", p + 3 * e + 4);
    return key;
}

std::string Episode_Scene::titleKey(int e) {
    char key[40];
    // Episodes 0 to 2 use TEXT_EPISODE_1 to 3. From episode 3 on the key changes its form, since
    // TEXT_EPISODE_4 is already the first page of episode 0; episode 3 gives TEXT_EPISODE_TITLE_4.
    if (e + 1 < 4) std::snprintf(key, sizeof key, "TEXT_EPISODE_%d", e + 1);
    else std::snprintf(key, sizeof key, "TEXT_EPISODE_TITLE_%d", e + 1);
    return key;
}

// Turns a count into the index of the last cleared episode: 1 gives episode 0. Zero or less has no
// such episode and gives an empty string.
std::string Episode_Scene::clearedTitle(int cleared) {
    return cleared > 0 ? store()->getTextData(titleKey(cleared - 1)) : std::string();
}

bool Episode_Scene::init() {
    if (!Layer::init()) return false;
    setName("Episode_Scene");
    restartBootManagers();
    C_ITEM_MGR::init();
    C_DATA_MANAGER* dm = store();
    eng::csrand(static_cast<unsigned>(std::time(nullptr)));
    Director* director = Director::getInstance();
    visibleSize = director->getVisibleSize();
    visibleOrigin = director->getVisibleOrigin();
    setBgSound();
    setKeypadEnabled(true);
    page = 0;
    winSize = director->getWinSize();
    episode = dm->getEpisodeNum();
    const Vec2 middle(visibleOrigin.x + visibleSize.width / 2, visibleOrigin.y + visibleSize.height / 2);

    addChild(LayerColor::create(Color4B(0, 0, 0, 255), winSize.width, winSize.height));
    for (int k = 1; k <= kPages; ++k) {
        char file[40];
        // The episode goes in as counted from 0 and the picture from 1: episode 0 starts with
        // bg/episode_00_01.jpg.
        std::snprintf(file, sizeof file, "bg/episode_%02d_%02d.jpg", episode, k);
        Sprite* s = Sprite::create(file);
        s->setName(file);
        s->setPosition(middle);
        s->setOpacity(0);
        s->setScale(2.5f);
        s->setVisible(false);
        addChild(s);
        // Stored from 0, so that page can be used directly as the index.
        pictures[static_cast<size_t>(k - 1)] = s;
    }
    Sprite* dim = Sprite::create("images/black-100x100.png", Rect(0, 0, winSize.width, winSize.height));
    dim->setPosition(winSize.width / 2, winSize.height / 2);
    dim->setOpacity(150);
    // The shade goes in before the box and the title, which share its order, so that they are
    // drawn over it.
    addChild(dim, INT_MAX);
    Sprite* box = Sprite::create("images/black-100x100.png", Rect(0, 0, 270, 90));
    box->setName("textBox");
    box->setPosition(winSize.width / 2, winSize.height / 2);
    box->setOpacity(150);
    addChild(box, INT_MAX);

    titleLabel = textLabel(dm->getTextData(titleKey(episode)), 2);
    titleLabel->setName("titleLabel");
    titleLabel->setTextColor(Color4B(255, 180, 0, 255));
    titleLabel->setPosition(winSize.width / 2, winSize.height / 2 + 52);
    addChild(titleLabel, INT_MAX);

    continueButton = C_Button::create("blank1.png", "", "", ui::TextureResType::PLIST);
    if (!continueButton) continueButton = C_Button::create();
    continueButton->setName("continueButton");
    continueButton->setPosition(Vec2(middle.x, middle.y - 120));
    continueButton->setVisible(false);
    continueButton->addTouchEventListener([this](Ref*, ui::TouchEventType type) {
        if (type == ui::TouchEventType::ENDED) leave();
    });
    addChild(continueButton, INT_MAX);
    continueLabel = textLabel(dm->getTextData("TEXT_MAIN_93"), 4);
    continueLabel->setTextColor(Color4B(255, 255, 255, 255));
    continueLabel->setOpacity(0);
    continueLabel->setPosition(continueButton->getContentSize().width / 2, continueButton->getContentSize().height / 2);
    continueButton->addChild(continueLabel);

    C_Button* skip = C_Button::create("skip.png", "", "", ui::TextureResType::PLIST);
    if (!skip) skip = C_Button::create();
    skip->setName("skipButton");
    skip->setPosition(Vec2(box->getContentSize().width - 25, box->getContentSize().height / 2));
    skip->setScale(1.25f);
    // The two moves cancel out, 3 to the right and 3 back, so the button nudges without drifting
    // however long it repeats.
    skip->runAction(RepeatForever::create(
        Sequence::create(MoveBy::create(0.2f, Vec2(3, 0)), MoveBy::create(0.5f, Vec2(-3, 0)))));
    skip->addTouchEventListener([this](Ref*, ui::TouchEventType type) {
        if (type == ui::TouchEventType::ENDED) onSkip();
    });
    box->addChild(skip);

    // The first page names the player, the days played, the monsters beaten and the next item
    // number (which the opening takes).
    const int days = dm->getPlayTime() / 86400;
    const int deadMonsters = dm->getDeadMonEa();
    const int itemNumber = dm->getItemUniqueNum();
    // Only this first page is formatted; viewNextText shows its text as stored. The order of the
    // values has to match what the text expects.
    fullText = C_TEXT_FORMAT::format(dm->getTextData(pageKey(episode, 0)),
                                     {std::string(dm->getUserName()), days, deadMonsters, itemNumber});
    shownText.clear();
    lettersTyped = 0;
    typedLabel = textLabel("", 3);
    typedLabel->setName("typedLabel");
    typedLabel->setTextColor(Color4B(255, 255, 255, 255));
    // The page wraps inside the box, clear of the skip button.
    typedLabel->setWidth(box->getContentSize().width - 60);
    typedLabel->setPosition(box->getContentSize().width / 2, box->getContentSize().height / 2);
    box->addChild(typedLabel);

    setBgAnimation();
    schedule(&Episode_Scene::writeLetter, kLetterInterval, kRepeatForever, kFirstLetterDelay);
    Sprite* title = Sprite::create("ui/lobby/main_title.png");
    title->setPosition(middle.x, middle.y - 210);
    title->setScale(0.5f);
    addChild(title);

    setTouchMode(TouchMode::ONE_BY_ONE);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

void Episode_Scene::setBgSound() {
    C_SOUND_MGR* sound = C_SOUND_MGR::getInstance();
    sound->stopAllBgms();
    sound->playBgm("sounds/bg_story.mp3", true, true, 1.0f);
}

void Episode_Scene::setBgAnimation() {
    // Stops and hides every picture first, so the previous page's zoom doesn't go on unseen.
    for (Sprite* s : pictures) {
        s->stopAllActions();
        s->setVisible(false);
    }
    Sprite* current = pictures[static_cast<size_t>(page)];
    current->setVisible(true);
    // Starts from the opacity 0 and scale 2.5 given in init. Neither is reset here, because page
    // only rises and each picture is shown once.
    current->runAction(Spawn::create(FadeIn::create(0.5f), ScaleTo::create(10.0f, 2.6f)));
}

int Episode_Scene::getNthChar_UTF8(const std::string& text, int n) { return utf8PrefixBytes(text, n); }

// The last letter sets typingFinished, which makes the next touch turn the page. The label keeps
// the full text while the typing state is cleared for the next page.
void Episode_Scene::writeLetter(float) {
    const bool done = appendNextLetter(fullText, shownText, lettersTyped);
    typedLabel->setString(shownText);
    if (!done) return;
    unschedule(&Episode_Scene::writeLetter);
    lettersTyped = 0;
    shownText.clear();
    typingFinished = true;
}

void Episode_Scene::viewNextText() {
    // The caller must make sure that a further page exists; setBgAnimation then indexes pictures
    // with the new value unchecked.
    ++page;
    fullText = store()->getTextData(pageKey(episode, page));
    shownText.clear();
    lettersTyped = 0;
    schedule(&Episode_Scene::writeLetter, kLetterInterval, kRepeatForever, kFirstLetterDelay);
}

// Doesn't set typingFinished itself; onTouchEnded does so before calling it.
void Episode_Scene::viewAllText() {
    unschedule(&Episode_Scene::writeLetter);
    C_SOUND_MGR::getInstance()->stopAllEffects();
    typedLabel->setString(fullText);
}

bool Episode_Scene::onTouchBegan(Touch*, Event*) {
    log("touch");
    return true;
}

void Episode_Scene::showContinue() {
    viewAllText();
    continueButton->setVisible(true);
    // Skip can be pressed repeatedly on the last page, so the old pulse is stopped before a new
    // one starts. One pulse takes 1.8 s.
    continueLabel->stopAllActions();
    continueLabel->setOpacity(0);
    continueLabel->runAction(RepeatForever::create(
        Sequence::create(FadeIn::create(0.5f), DelayTime::create(0.3f), FadeOut::create(1.0f))));
}

void Episode_Scene::onTouchEnded(Touch*, Event*) {
    if (left) return;
    if (page < kPages - 1) {
        if (typingFinished) {
            // Reset before the new page starts typing, so a touch during it completes the text
            // instead of skipping the page.
            typingFinished = false;
            viewNextText();
            setBgAnimation();
        } else {
            typingFinished = true;
            viewAllText();
        }
        return;
    }
    // On the last page a touch leaves at once, even while the text is still being typed.
    showContinue();
    setTouchEnabled(false);
    leave();
}

void Episode_Scene::onSkip() {
    if (left) return;
    if (page < kPages - 1) {
        // Before the last page, skip acts just like a touch; the null arguments are fine because
        // the handler ignores them. On the last page it only brings up the continue button, and
        // leaving waits for that or a touch.
        onTouchEnded(nullptr, nullptr);
        return;
    }
    showContinue();
}

void Episode_Scene::leave() {
    if (left) return;
    // Set before anything else, so a touch and the continue button can't both pop a scene.
    left = true;
    C_SOUND_MGR* sound = C_SOUND_MGR::getInstance();
    sound->stopAllBgms();
    sound->playBgm("sounds/bg3.mp3", true, true, 1.0f);
    Director* director = Director::getInstance();
    // Pops only when there is another scene beneath to return to.
    if (director->getSceneStack().size() >= 2) director->popScene();
}

// Adds to the end of out and keeps what is already there.
void Episode_Scene::describe(std::vector<std::pair<std::string, std::string>>& out) const {
    out.emplace_back("page", std::to_string(page));
    out.emplace_back("typing_finished", typingFinished ? "1" : "0");
}
