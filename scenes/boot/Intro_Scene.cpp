/*
 * Plays the opening story as a row of pictures, each with a line of text in a dark bar, and then
 * moves on to another scene. init builds every node up front, and slideIndex picks both the
 * picture and the line. Taps and the arrow go through onTouchEnded, where textDone decides between
 * completing the current line and showing the next slide. leaveStory picks the scene that follows.
 * The letter-by-letter methods near the end share fullText, shownText and letterCount, and show a
 * line by typing it out.
 */
#include "scenes/boot/Intro_Scene.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "core/C_JSON_MGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/core/Log.h"
#include "engine/visuals/BlendFunc.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ParticleSystem.h"
#include "engine/visuals/Sprite.h"
#include "items/C_ITEM_MGR.h"
#include "scenes/boot/BootManagers.h"
#include "scenes/boot/Loading_Scene.h"
#include "scenes/boot/Nick_Scene.h"
#include "scenes/boot/Utf8Letters.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_TOAST_PARTS.h"

using namespace eng;

namespace {
std::string storyText(int number) {
    char key[32];
    std::snprintf(key, sizeof key, "TEXT_INTRO_%02d", number);
    return C_DATA_MANAGER::getInstance()->getTextData(key);
}

Label* outlinedLabel(const std::string& text, int slot) {
    Label* l = C_TOAST_PARTS::makeLabel(text, slot, 0, slot);
    l->setAnchorPoint(Vec2(0.5f, 0.5f));
    l->setTextColor(Color4B(255, 255, 255, 255));
    l->enableOutline(Color4B(0, 0, 0, 255), 1);
    return l;
}
}  // namespace

Scene* Intro_Scene::scene() {
    Scene* s = Scene::create();
    if (auto* layer = createWithInit<Intro_Scene>()) s->addChild(layer);
    return s;
}

// The handler is passed as a member pointer and called on this scene when the finger lifts. If the
// frame cannot be loaded an empty button is used instead, so the callers can place and fill the
// result without a test.
C_Button* Intro_Scene::makeFrameButton(const std::string& frame, const std::string& name,
                                       void (Intro_Scene::*onEnded)()) {
    C_Button* b = C_Button::create(frame, "", "", ui::TextureResType::PLIST);
    if (!b) b = C_Button::create();
    b->setName(name);
    b->addTouchEventListener([this, onEnded](Ref*, ui::TouchEventType type) {
        if (type == ui::TouchEventType::ENDED) (this->*onEnded)();
    });
    return b;
}

bool Intro_Scene::init() {
    if (!Layer::init()) return false;
    setName("Intro_Scene");
    // This comes before any label is made, because the texts and fonts are read from the store it
    // fills.
    restartBootManagers();
    C_ITEM_MGR::init();
    eng::csrand(static_cast<unsigned>(std::time(nullptr)));
    Director* director = Director::getInstance();
    visibleSize = director->getVisibleSize();
    visibleOrigin = director->getVisibleOrigin();

    setBgSound();
    setTouchEnabled(true);
    setKeypadEnabled(true);
    slideIndex = 0;
    winSize = director->getWinSize();
    addChild(LayerColor::create(Color4B(0, 0, 0, 255), winSize.width, winSize.height));

    const Vec2 centre = visibleOrigin + Vec2(visibleSize.width / 2, visibleSize.height / 2);
    // The files count from 1 and the array from 0, so intro_01.jpg becomes pictures[0]. The
    // pictures wait hidden, transparent and three times enlarged; setBgAnimation later fades one
    // in and shrinks it to its true size.
    for (int n = 1; n <= kSlideCount; ++n) {
        char file[40];
        std::snprintf(file, sizeof file, "bg/intro/intro_%02d.jpg", n);
        Sprite* p = Sprite::create(file);
        p->setName(file);
        p->setPosition(centre);
        p->setOpacity(0);
        p->setScale(3.0f);
        addChild(p);
        p->setVisible(false);
        pictures[n - 1] = p;
    }

    textBar = Sprite::create("images/black-100x100.png");
    textBar->setName("text_bar");
    // The rectangle gives the bar its size, the full width by 40. It has to be set before the
    // arrow and the story label are placed, as both positions are taken from the bar's content
    // size.
    textBar->setTextureRect(Rect(0, 0, winSize.width, 40));
    textBar->setPosition(winSize.width * 0.5f, 20);
    textBar->setOpacity(150);
    addChild(textBar, INT_MAX);

    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    continueButton = makeFrameButton("blank1.png", "continue_button", &Intro_Scene::onContinueButton);
    continueButton->setPosition(centre - Vec2(0, 80));
    addChild(continueButton, INT_MAX);
    continueLabel = outlinedLabel(dm->getTextData("TEXT_MAIN_93"), 4);
    continueLabel->setPosition(continueButton->getContentSize().width / 2, continueButton->getContentSize().height / 2);
    continueLabel->setOpacity(0);
    continueButton->addChild(continueLabel);
    continueButton->setVisible(false);

    C_Button* skip = makeFrameButton("box_select_01.png", "skip_button", &Intro_Scene::onSkipButton);
    skip->setPosition(visibleOrigin.x + visibleSize.width - 40, visibleOrigin.y + visibleSize.height - 20);
    addChild(skip, INT_MAX);
    Label* skipLabel = outlinedLabel(dm->getTextData("TEXT_MAIN_351"), 3);
    skipLabel->setPosition(skip->getContentSize().width / 2, skip->getContentSize().height / 2);
    skip->addChild(skipLabel);

    C_Button* arrow = makeFrameButton("04_character_stat_arrow_right.png", "arrow_button", &Intro_Scene::onArrowButton);
    arrow->setScale(1.25f);
    arrow->setPosition(textBar->getContentSize().width - 25, textBar->getContentSize().height * 0.5f);
    textBar->addChild(arrow);
    arrow->runAction(RepeatForever::create(
        Sequence::create(MoveBy::create(0.2f, Vec2(3, 0)), MoveBy::create(0.5f, Vec2(-3, 0)))));

    fullText = storyText(slideIndex + 1);
    shownText.clear();
    letterCount = 0;
    storyLabel = Label::createWithTTF(fullText, dm->getFontList(), dm->getFontSize()[3] + 1);
    storyLabel->setName("story_label");
    storyLabel->setDimensions(480, 50);
    storyLabel->setAlignment(TextHAlignment::CENTER, TextVAlignment::CENTER);
    storyLabel->setAnchorPoint(Vec2(0.5f, 0.5f));
    storyLabel->setPosition(textBar->getContentSize().width / 2, textBar->getContentSize().height / 2);
    storyLabel->enableOutline(Color4B(0, 0, 0, 255), 1);
    storyLabel->setTextColor(Color4B(227, 174, 45, 255));
    storyLabel->setOpacity(0);
    textBar->addChild(storyLabel);

    // Both calls read slideIndex, still 0 here, and the second needs storyLabel, so they follow
    // the building of the nodes.
    setBgAnimation();
    showStoryLine();

    setTouchMode(TouchMode::ONE_BY_ONE);
    setSwallowsTouches(true);

    // Darkens the pictures through the old-film overlay.
    Sprite* overlay = Sprite::create("mainloading/maxresdefault_01.jpg");
    overlay->setName("film_overlay");
    overlay->setPosition(winSize.width / 2, winSize.height / 2);
    overlay->setScale(1.75f);
    overlay->setBlendFunc(BlendFunc::MULTIPLY);
    // Layer order 1 puts the overlay above the pictures, which are at 0, while the text bar and
    // the buttons at INT_MAX stay undarkened.
    addChild(overlay, 1);
    return true;
}

void Intro_Scene::setBgSound() {
    C_SOUND_MGR* sound = C_SOUND_MGR::getInstance();
    sound->stopAllBgms();
    sound->playBgm("sounds/bg_story.mp3", true, true, 1.0f);
}

void Intro_Scene::setBgAnimation() {
    // The loop stops short of the picture at kLastSlide: no slide follows it, so it never has to
    // be hidden again.
    for (int i = 0; i < kLastSlide; ++i) {
        pictures[i]->stopAllActions();
        pictures[i]->setVisible(false);
    }
    Sprite* shown = pictures[slideIndex];
    shown->setVisible(true);
    shown->runAction(Spawn::create(FadeIn::create(0.5f), EaseOut::create(ScaleTo::create(10.0f, 1.0f), 15.0f)));
    const Size size = getContentSize();
    // The two particle effects belong to the first slide. The next two slides hide them, and since
    // the index rises one at a time they are already hidden on any later slide.
    if (slideIndex == 0) {
        particleA = ParticleSystem::create("images/effects/particle_gacha_effect_01.plist");
        particleA->setScale(0.6f);
        particleA->setPosition(size.width * 0.5f + 70, size.height * 0.5f + 10);
        addChild(particleA, INT_MAX);
        particleB = ParticleSystem::create("images/effects/particle_gacha_effect_01.plist");
        particleB->setScale(0.4f);
        particleB->setPosition(size.width * 0.5f + 70, size.height * 0.5f + 30);
        addChild(particleB, INT_MAX);
    } else if (slideIndex == 1 || slideIndex == 2) {
        if (particleA) particleA->setVisible(false);
        if (particleB) particleB->setVisible(false);
    }
}

// Changes the index and the text alone; the caller runs setBgAnimation afterwards so that the
// picture follows the new index.
void Intro_Scene::viewNextText_01() {
    ++slideIndex;
    showStoryLine();
}

void Intro_Scene::showStoryLine() {
    // Text keys count from 1, so slide 0 shows TEXT_INTRO_01.
    fullText = storyText(slideIndex + 1);
    storyLabel->setString(fullText);
    storyLabel->setOpacity(0);
    storyLabel->runAction(FadeIn::create(5.0f));
}

bool Intro_Scene::onTouchBegan(Touch*, Event*) {
    log("touch");
    // Returning true claims the touch; otherwise onTouchEnded would not be called for it.
    return true;
}

void Intro_Scene::completeText() {
    textDone = true;
    C_SOUND_MGR::getInstance()->stopAllEffects();
    // The fade has to stop first, or its next step would overwrite the full opacity set below.
    storyLabel->stopAllActions();
    storyLabel->setOpacity(255);
}

void Intro_Scene::showContinuePrompt() {
    continueButton->setVisible(true);
    // The old blinking is stopped first, so repeated calls do not pile up endless actions on the
    // label.
    continueLabel->stopAllActions();
    continueLabel->setOpacity(0);
    continueLabel->runAction(RepeatForever::create(
        Sequence::create(FadeIn::create(0.5f), DelayTime::create(0.3f), FadeOut::create(1.0f))));
}

void Intro_Scene::onTouchEnded(Touch*, Event*) {
    // Before the last slide it takes two taps to go on: the first completes the line, the second
    // clears textDone and brings the next slide. On the last slide a single tap completes the line
    // and leaves.
    if (slideIndex <= kLastSlide - 1) {
        if (textDone) {
            textDone = false;
            viewNextText_01();
            setBgAnimation();
        } else {
            completeText();
        }
        return;
    }
    completeText();
    showContinuePrompt();
    // Touches are switched off before leaving, so another tap during the fade does not start a
    // second change of scene.
    setTouchEnabled(false);
    leaveStory();
}

void Intro_Scene::onArrowButton() {
    if (slideIndex <= kLastSlide - 1) {
        // The null arguments are fine because onTouchEnded does not use its parameters. On the
        // last slide the arrow shows the continue button and stays, where a tap on the screen
        // leaves at once.
        onTouchEnded(nullptr, nullptr);
        return;
    }
    completeText();
    showContinuePrompt();
}

void Intro_Scene::onSkipButton() {
    viewAllText();
    continueLabel->stopAllActions();
    stopAllActions();
    leaveStory();
}

void Intro_Scene::onContinueButton() { Director::getInstance()->replaceSceneWithFade(Loading_Scene::scene(), 0.2f); }

void Intro_Scene::leaveStory() {
    const bool named = C_JSON_MGR::getInstance()->getBoolForKey("is_name");
    // The name screen opens just for a player without a stored name whose language type is 1; an
    // unnamed player with another type goes straight to loading.
    if (named || C_DATA_MANAGER::getInstance()->getLangType() != 1)
        Director::getInstance()->replaceSceneWithFade(Loading_Scene::scene(), 0.2f);
    else
        Director::getInstance()->replaceSceneWithFade(Nick_Scene::scene(), 1.2f);
}

// ------------------------------------------------------------------------------------ typewriter

void Intro_Scene::viewNextText() {
    ++slideIndex;
    fullText = storyText(slideIndex + 1);
    // Text and count are emptied before the timer starts, so the new line does not continue the
    // old one. Letters then follow every 0.02 seconds after a pause of 0.3.
    shownText.clear();
    letterCount = 0;
    schedule(&Intro_Scene::writeLetter, 0.02f, kRepeatForever, 0.3f);
}

int Intro_Scene::getNthChar_UTF8(const std::string& text, int n) { return utf8PrefixBytes(text, n); }

void Intro_Scene::writeLetter(float) {
    const bool done = appendNextLetter(fullText, shownText, letterCount);
    storyLabel->setString(shownText);
    if (!done) return;
    // The timer ends itself after the last letter. The label has already received the whole text,
    // so clearing shownText does not blank it and leaves the buffer ready for another line.
    unschedule(&Intro_Scene::writeLetter);
    letterCount = 0;
    shownText.clear();
    textDone = true;
}

void Intro_Scene::viewAllText() {
    // The typing stops first, as a later tick would put the partial text back over the full line.
    unschedule(&Intro_Scene::writeLetter);
    C_SOUND_MGR::getInstance()->stopAllEffects();
    storyLabel->setString(fullText);
}

void Intro_Scene::viewAllText_01() { completeText(); }

void Intro_Scene::setAllText_01() { textDone = true; }

void Intro_Scene::gotoGame() { Director::getInstance()->replaceSceneWithFade(Intro_Scene::scene(), 1.2f); }
