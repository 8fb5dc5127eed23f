// C_MON_WEEK_DRAGON: the five-segment boss bar on the UI layer and its white trails.
#include <climits>

#include "battle/monsters/C_MON_WEEK_DRAGON.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/core/Log.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

// Draws boss health as five stacked bars and animates each loss. setHpBar turns m_dHp into a
// segment and a fill, and trailTo queues the motion on the white trail sprites. When a trail's
// turn comes, its callback first snaps the coloured bar down, then the trail shrinks after it.
// Segment s lives at index 5 - s, so segment 1, the top fifth of health, is bar 4 in front. The
// nodes are retained here and released in the destructor; until they are built, setHpBar returns
// at once.
void C_MON_WEEK_DRAGON::buildBossBar() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    eng::Node* ui = dm ? dm->getUILayer() : nullptr;
    const eng::Size size = ui ? ui->getContentSize() : m_winSize;
    const eng::Vec2 at(30 + size.width * 0.5f, size.height - 28);
    m_pBossFrame = eng::Sprite::createWithSpriteFrameName("11_Battle_boss_hp_black.png");
    m_pBossFrame->setScale(1);
    m_pBossFrame->setName("dragon_bar_frame");
    m_pBossFrame->setPosition(at);
    m_pBossFrame->retain();
    static const char* const colours[5] = {"11_Battle_boss_hp_red.png", "11_Battle_boss_hp_orange.png",
                                           "11_Battle_boss_hp_violet.png", "11_Battle_boss_hp_orange.png",
                                           "11_Battle_boss_hp_purple.png"};
    if (ui) ui->addChild(m_pBossFrame, INT_MAX - 10);
    for (int i = 0; i < 5; ++i) {
        auto* bar = eng::ProgressTimer::create(eng::Sprite::createWithSpriteFrameName(colours[i]));
        bar->setType(eng::ProgressTimer::Type::BAR);
        bar->setPercentage(100);
        // With the midpoint on the left edge and change along x only, the bar drains towards the
        // left, just as the trail does from its left anchor.
        bar->setMidpoint(eng::Vec2(0, 0.5f));
        bar->setBarChangeRate(eng::Vec2(1, 0));
        bar->setScale(1);
        bar->setName(eng::stringFormat("dragon_bar_%d", i));
        bar->setPosition(at);
        bar->retain();
        m_pBossBars[i] = bar;
        auto* trail = eng::Sprite::createWithSpriteFrameName("11_Battle_boss_hp_white.png");
        trail->setAnchorPoint(eng::Vec2(0, 0.5f));
        trail->setPosition(at.x - trail->getContentSize().width * 0.5f, at.y);
        trail->setScaleX(1);
        trail->setName(eng::stringFormat("dragon_trail_%d", i));
        trail->setBlendFunc(eng::BlendFunc::ADDITIVE);
        trail->retain();
        m_pBossTrails[i] = trail;
        if (ui) {
            // Higher indexes lie in front and each bar is one step above its own trail; bar 4
            // reaches INT_MAX - 1, so the sum cannot overflow.
            ui->addChild(bar, INT_MAX - 5 + i);
            ui->addChild(trail, INT_MAX - 6 + i);
        }
    }
    auto* title = eng::Label::createWithTTF(barTitle(), dm ? dm->getFontList() : "",
                                            dm ? dm->getFontSize()[3] : 10);
    title->setScaleX(dm ? dm->getFontScaleX()[3] : 1);
    title->enableOutline(eng::Color4B(0, 0, 0, 255), 1);
    const eng::Size frame = m_pBossFrame->getContentSize();
    title->setPosition(5 + frame.width * 0.5f, frame.height + 5);
    m_pBossFrame->addChild(title);
}

// With a maximum of 1000 and health 350, p is 35, the segment is 4 and left[4] is 350 - 200 = 150,
// which fill turns into 75 percent of a 200-point segment. Health exactly on a boundary, such as
// 800, counts as segment 2 at 100 percent.
void C_MON_WEEK_DRAGON::setHpBar() {
    if (!m_pBossFrame || m_dMaxHp <= 0) return;
    const double p = m_dHp * 100 / m_dMaxHp;
    double left[6] = {0, 0, 0, 0, 0, 0};
    if (p > 100) {
        // Above full: the segment stands and nothing is left in any.
    } else if (p > 80) {
        m_nHpBarSegment = 1, left[1] = m_dHp - 0.8 * m_dMaxHp;
    } else if (p > 60) {
        m_nHpBarSegment = 2, left[2] = m_dHp - 0.6 * m_dMaxHp;
    } else if (p > 40) {
        m_nHpBarSegment = 3, left[3] = m_dHp - 0.4 * m_dMaxHp;
    } else if (p > 20) {
        m_nHpBarSegment = 4, left[4] = m_dHp - 0.2 * m_dMaxHp;
    } else {
        m_nHpBarSegment = 5, left[5] = p > 0 ? m_dHp : 0;
    }
    auto fill = [&](int k) { return static_cast<float>(left[k] * 100 / (0.2 * m_dMaxHp)); };
    const int s = m_nHpBarSegment, o = m_nHpBarShownSegment, d = s - o;
    if (d == 0) {
        m_pBossTrails[5 - o]->stopAllActions();
        m_fHpTimeBarPercent = fill(s);
        trailTo(5 - s, 0, 0.2f, fill(s) * 0.01f, true);
    } else if (d > 0) {
        for (int g = o; g < s; ++g) m_pBossTrails[5 - g]->stopAllActions();
        // From segment 1 to 4, d is 3 and step about 0.167 s: trails 4, 3 and 2 empty in turn
        // within half a second, then trail 1 goes to the new fill.
        const float step = 0.5f / static_cast<float>(d);
        for (int j = 0; j < d; ++j) trailTo(5 - (o + j), j * step, step, fill(o + j) * 0.01f, false);
        m_fHpTimeBarPercent = fill(s);
        trailTo(5 - s, 0.5f, 0.2f, fill(s) * 0.01f, true);
    }
    // This only moves forward, because passed bars end up hidden. If health climbs back into an
    // earlier segment, d is negative and no trail is started.
    if (o < s) m_nHpBarShownSegment = s;
}

void C_MON_WEEK_DRAGON::trailTo(int bar, float delay, float duration, float fraction, bool percent) {
    eng::Sprite* trail = m_pBossTrails[bar];
    trail->setTag(bar);
    auto* call = eng::CallFunc::create([this, trail, percent] {
        if (percent)
            setHpTimeBarPercent(trail);
        else
            setHpTimeBar(trail);
    });
    auto* shrink = eng::EaseInOut::create(eng::ScaleTo::create(duration, fraction, 1), 5.0f);
    if (delay > 0)
        trail->runAction(eng::Sequence::create(eng::DelayTime::create(delay), call, shrink));
    else
        trail->runAction(eng::Sequence::create(call, shrink));
}

void C_MON_WEEK_DRAGON::setHpTimeBar(eng::Ref* sender) {
    const int i = static_cast<eng::Node*>(sender)->getTag();
    if (i < 0 || i > 4) return;
    m_pBossBars[i]->setPercentage(0);
    m_pBossBars[i]->setVisible(false);
}

void C_MON_WEEK_DRAGON::setHpTimeBarPercent(eng::Ref* sender) {
    const int i = static_cast<eng::Node*>(sender)->getTag();
    if (i < 0 || i > 4) return;
    // The fill is read when the callback fires, not when it was queued, so a delayed drop uses the
    // latest value.
    m_pBossBars[i]->setPercentage(m_fHpTimeBarPercent);
}

C_MON_WEEK_DRAGON::~C_MON_WEEK_DRAGON() {
    for (eng::Sprite* trail : m_pBossTrails)
        if (trail) {
            // The queued callbacks capture this, so they must be stopped before the object is
            // gone.
            trail->stopAllActions();
            trail->release();
        }
    for (eng::ProgressTimer* bar : m_pBossBars)
        if (bar) bar->release();
    if (m_pBossFrame) m_pBossFrame->release();
}
