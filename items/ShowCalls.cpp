/*
 * Turns item and store events into log lines and UI calls: each function fetches the manager it
 * needs, asks it for a slot or popup and fills only what it was given. The log line does not
 * depend on the UI having worked. Cells and the popup are separate calls, so rewardPopup does not
 * create any cells itself.
 */
#include "items/ShowCalls.h"

#include "core/ClipboardHelper.h"
#include "engine/core/Log.h"
#include "items/C_STONE.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_REWARD_MGR.h"
#include "ui/C_Reward_Slot.h"
#include "ui/Custom_Pop.h"
#if __has_include("ui/C_SIMPLEPOP_MGR.h")
#include "ui/C_SIMPLEPOP_MGR.h"
#include "ui/C_SimplePop_Slot.h"
// Guards both the toast template and its call, so a build without that header still compiles and
// messageToast only logs.
#define THORNWICK_HAVE_TOASTS 1
#endif

namespace show {

void rewardCell(int kind, int amount) {
    C_REWARD_MGR* m = C_REWARD_MGR::init();
    if (C_Reward_Slot* s = m->createSlot()) s->setSlot(kind, amount, false);
    eng::log("reward cell %d x %d", kind, amount);
}

void rewardCell(C_STONE* rune) {
    // Without a rune nothing is created or logged, since the log line reads its number.
    if (!rune) return;
    C_REWARD_MGR* m = C_REWARD_MGR::init();
    if (C_Reward_Slot* s = m->createSlot()) s->setSlot(rune, false);
    eng::log("reward cell rune %d", rune->nNum);
}

void rewardPopup(eng::Node* layer) {
    C_POPUP_MGR* pm = C_POPUP_MGR::getInstance();
    Custom_Pop* pop = pm ? pm->createPopup(154) : nullptr;
    eng::log("reward popup %s", pop ? "shown" : "not available");
    if (pop) pop->showPopup(layer);
}

#ifdef THORNWICK_HAVE_TOASTS
namespace {
// A template because a failed requires check yields false only for dependent types; in a plain
// function the same mismatch would not compile. A manager whose slot lacks this setSlot signature
// gives an empty body.
template <class M>
void toast(eng::Node* layer, const std::string& text, int style) {
    M* m = M::getInstance();
    if constexpr (requires { m->createSlot()->setSlot(layer, std::string(), text, 1.0f, 1.0f, 0.0f, 0.0f); }) {
        if (m && layer)
            if (auto* slot = m->createSlot())
                slot->setSlot(layer, std::string(), text, static_cast<float>(style), 1.0f, 0.0f, 0.0f);
    }
}
}  // namespace
#endif

void messageToast(eng::Node* layer, const std::string& text, int style) {
    eng::log("toast: %s", text.c_str());
#ifdef THORNWICK_HAVE_TOASTS
    toast<C_SIMPLEPOP_MGR>(layer, text, style);
#else
    (void)layer;
    (void)style;
#endif
}

void deviceToast(const std::string& text, const std::string& title) {
    eng::log("device toast: %s%s%s", title.c_str(), title.empty() ? "" : " / ", text.c_str());
    // An untitled toast takes the one-argument overload rather than passing an empty title.
    if (title.empty())
        ClipboardHelper::setToastMessage(text);
    else
        ClipboardHelper::setToastMessage(text, title);
}

}  // namespace show
