#include "screens/system/PopupLoading.h"

#include <climits>

#include "engine/actions/Actions.h"
#include "engine/visuals/Sprite.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SCREEN_PARTS.h"
#include "ui/C_TEXTBOX.h"

namespace {
constexpr const char* kWatch = "reply_watch";
// The five seconds count as used once the time left is no longer above zero (ten ticks of
// 0.1 s never add up to exactly 1.0 in floats).
constexpr float kUsedUp = 1e-4f;
}  // namespace

PopupLoading* PopupLoading::create() { return eng::createWithInit<PopupLoading>(); }

bool PopupLoading::onInit() {
    setName("PopupLoading");
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    dm->setBackKeyLock(true);
    m_winSize = C_SCREEN_PARTS::winSize();
    m_pTextbox = C_TEXTBOX::create();
    m_pTextbox->setName("loading_text");
    m_pTextbox->setTextboxBg(eng::Sprite::createWithSpriteFrameName(backgroundFrame()));
    m_pTextbox->setTextbox("Loading", 7, 4.8f);
    m_pTextbox->setPosition(m_winSize.width / 2, m_winSize.height / 2);
    addChild(m_pTextbox, INT_MAX);
    m_fTimeLeft = waitSeconds();
    schedule([this](float dt) { update(dt); }, kWatch, 0.1f);
    dm->setBtnTouchLock(false);
    return true;
}

void PopupLoading::update(float dt) {
    m_fTimeLeft -= dt;
    // The time-out is tested first: a reply in the last tick still ends in "Fail".
    if (m_fTimeLeft < kUsedUp) {
        m_pTextbox->setTextbox("Fail", 7, 0.5f);
        unschedule(kWatch);
        runAction(eng::Sequence::create(eng::DelayTime::create(0.6f), eng::CallFunc::create([this] { doClose(this); })));
        return;
    }
    if (replied()) {
        m_pTextbox->setTextbox("Success", 7, 0.1f);
        unschedule(kWatch);
        runAction(eng::Sequence::create(eng::DelayTime::create(0.2f), eng::CallFunc::create([this] { doClose(this); })));
    }
}

bool PopupLoading::replied() const {
    C_SERVER_DATA_MANAGER* client = C_SERVER_DATA_MANAGER::getInstance();
    return client && client->isNetWork();
}

void PopupLoading::doClose(eng::Ref* box) {
    if (C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance()) dm->setBackKeyLock(false);
    if (auto* self = dynamic_cast<PopupLoading*>(box)) self->closeSelf();
}
