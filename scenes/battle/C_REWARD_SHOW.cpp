/*
 * Plays the reward for a cleared battle as timed actions and books the bonus. `run` sets
 * everything going at once and returns; the bursts, the payment and the end come back later
 * through the caller's three callbacks. The caller is expected to answer them with `burst` and
 * `pay`, handing `pay` the veil that `run` returned. No state is kept here, so the timing lies
 * wholly in the delays of the separate action sequences, which have to be changed together.
 */
#include "scenes/battle/C_REWARD_SHOW.h"

#include <climits>

#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/Armature.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ParticleSystem.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/TextureCache.h"
#include "state/C_DATA_MANAGER.h"

using namespace eng;

namespace C_REWARD_SHOW {
namespace {
// Fade and move run side by side, so the step lasts as long as the longer of the two: 0.4 s for a
// move of 0.4 and a fade of 0.3. The ease of 2.5 starts the move slowly and ends it fast.
FiniteTimeAction* slide(bool in, const Vec2& to, float moveTime, float fadeTime) {
    FiniteTimeAction* fade = in ? static_cast<FiniteTimeAction*>(FadeIn::create(fadeTime)) : FadeOut::create(fadeTime);
    return Spawn::create(fade, EaseIn::create(MoveTo::create(moveTime, to), 2.5f));
}
}  // namespace

LayerColor* run(Node* scene, Node* layer, const Size& win, std::function<void()> onBurst,
                std::function<void()> paid, std::function<void()> done) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const Size ui = layer->getContentSize();
    LayerColor* dim = LayerColor::create(Color4B(0, 0, 0, 150), win.width, win.height);
    dim->setName("reward_dim");
    dim->setAnchorPoint(Vec2(0, 0));
    dim->setPosition(0, 0);
    layer->addChild(dim);
    // The delay stands before the call, so the bursts come at 0.3, 0.6, 0.9, 1.2 and 1.5 s and
    // none at the start.
    auto burst = Sequence::create(DelayTime::create(0.3f), CallFunc::create(onBurst));
    layer->runAction(Repeat::create(burst, 5));

    auto amount = [](const std::string& text, const Color3B& colour, Node* on) {
        Label* l = Label::createWithBMFont("fonts/font.fnt", text);
        l->setScale(1.75f);
        l->setColor(colour);
        l->setAlignment(TextHAlignment::LEFT);
        l->setAnchorPoint(Vec2(0, 0.5f));
        l->setPosition(100, on->getContentSize().height / 2);
        on->addChild(l);
    };
    Sprite* gold = Sprite::createWithSpriteFrameName("ui_main_gold1.png");
    gold->setName("reward_gold_line");
    gold->setPosition(ui.width + 200, ui.height / 2 + 40);
    layer->addChild(gold);
    // The text is made before the payment, so it shows the gathered gold and not the doubled sum.
    amount(dm->setBigNum2(dm->getInGameGold()), Color3B(255, 200, 0), gold);
    Sprite* dia = Sprite::createWithSpriteFrameName("ui_main_dia1.png");
    dia->setPosition(gold->getContentSize().width / 2, -40);
    // The diamond line hangs on the gold line, so it slides in with it and goes when the gold line
    // removes itself.
    gold->addChild(dia);
    amount("1", Color3B(150, 255, 255), dia);
    // This ends after 0.4 + 1.7 + 0.3 = 2.4 s. The flying icons appear from 2.0 s, so they take
    // over while the line is still there.
    gold->runAction(Sequence::create(slide(true, Vec2(ui.width / 2 - 100, ui.height / 2 + 40), 0.4f, 0.3f),
                                     DelayTime::create(1.7f), FadeOut::create(0.3f), RemoveSelf::create()));

    struct Flight {
        const char* frame;
        Vec2 from, to;
        bool pays;
    };
    // Both flights start where the lines came to rest, and their targets are the two places where
    // `pay` puts its flashes. A change to one set of coordinates needs the same change in the
    // other.
    const Flight flights[2] = {
        {"ui_main_gold1.png", Vec2(ui.width / 2 - 100, ui.height / 2 + 40), Vec2(win.width / 2 - 158, win.height - 40), true},
        {"ui_main_dia1.png", Vec2(ui.width / 2 - 100, ui.height / 2 - 30), Vec2(win.width / 2 + 86, win.height - 40), false},
    };
    for (const Flight& f : flights) {
        Sprite* s = Sprite::createWithSpriteFrameName(f.frame);
        s->setPosition(f.from);
        // Hidden until the fade-in at 2.0 s; otherwise the icons would lie over the sliding lines
        // from the start.
        s->setOpacity(0);
        layer->addChild(s);
        // The gold icon alone pays: one reward a show.
        FiniteTimeAction* pay = f.pays ? static_cast<FiniteTimeAction*>(CallFunc::create(paid))
                                       : DelayTime::create(0);
        // The icon reaches the bar after 2.0 + 0.1 + 0.7 = 2.8 s, grows for 0.2 s, and `paid` runs
        // at 3.0 s. The diamond's empty delay takes no time and just fills the same place in the
        // sequence.
        s->runAction(Sequence::create(DelayTime::create(2.0f), FadeIn::create(0.1f),
                                      EaseIn::create(MoveTo::create(0.7f, f.to), 3.0f), ScaleTo::create(0.2f, 2.0f), pay,
                                      RemoveSelf::create()));
    }
    // `done` comes half a second after the payment. It is timed on the scene, apart from the
    // layer's own actions, so stopping one does not stop the other.
    scene->runAction(Sequence::create(DelayTime::create(3.5f), CallFunc::create(done)));
    return dim;
}

void burst(Node* layer) {
    const Size ui = layer->getContentSize();
    ParticleFlower* p = ParticleFlower::create();
    p->setName("reward_burst");
    p->setTexture(TextureCache::getInstance()->addImage("images/effects/fire.png"));
    p->setScale(2.5f);
    p->setDuration(0.1f);
    p->setAutoRemoveOnFinish(true);
    // A non-negative roll gives x from 200 left of the middle to 199 right of it, and y from 150
    // under the middle to 349 over it.
    const float x = ui.width / 2 - 200 + static_cast<float>(crand() % 400);
    const float y = ui.height / 2 - 150 + static_cast<float>(crand() % 500);
    p->setPosition(x, y);
    layer->addChild(p);
}

// Call it once a show: it adds the current gathered gold to itself, 500 becoming 1000, so a second
// call would double the doubled sum.
void pay(Node* layer, const Size& win, LayerColor* dim) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    dm->addInGameGold(dm->getInGameGold());
    dm->addDia(1, false);
    for (const Vec2& at : {Vec2(win.width / 2 - 158, win.height - 40), Vec2(win.width / 2 + 86, win.height - 40)}) {
        Armature* heal = Armature::create("effect_heal");
        heal->setScale(0.7f);
        heal->setPosition(at);
        layer->addChild(heal, INT_MAX);
        heal->getAnimation()->playWithIndex(0, -1, 0);
    }
    C_SOUND_MGR::getInstance()->playEffect("sounds/ef_getgold.mp3", false, 1.0f);
    // The veil is hidden and stays a child of the layer, so the pointer remains usable after this.
    if (dim) dim->setVisible(false);
}

}  // namespace C_REWARD_SHOW
