#pragma once
// What the game-server client shows and where it sends the player: popups by their popup-list
// value, message toasts, platform toasts, the cloud copy of the backup code and the scene
// changes of a new identity. The screens install an implementation over their popup and toast
// managers. This base logs each notice and keeps it in a list (tests and the harness read it),
// opens the popups the popup factory can build and the toasts over the main scene layer, and
// changes scenes when one is running.
#include <string>
#include <vector>

namespace eng { class Node; }

class C_SERVER_NOTICES {
public:
    // Popup-list values the client opens.
    enum : int {
        POPUP_LOADING = 47,
        POPUP_ATTENDANCE = 65,
        POPUP_NEED_UPDATE = 66,
        POPUP_SERVER_CHECK = 68,
        POPUP_CONNECT_ERROR = 69,
        POPUP_BLOCK = 70,
        POPUP_RECOVER = 71,
        POPUP_OFFLINE_REWARD = 78,
        POPUP_REWARD = 154,
    };

    struct Notice {
        std::string kind;  // "popup", "toast", "text_box", "material_box", "scene", "replace_scene", "platform_toast", "cloud_key", "restart", "intro", "end"
        int value = 0;     // popup value
        std::string text;  // toast text
        eng::Node* parent = nullptr;
        float delay = 0, stay = 0;
    };

    virtual ~C_SERVER_NOTICES() = default;

    // Creates popup `value` and shows it over `parent` (never null here).
    virtual void openPopup(int value, eng::Node* parent);
    // A message toast on the main scene layer after `delay` seconds, staying `stay` seconds.
    virtual void toast(const std::string& text, float delay, float stay);
    // Told after the client put up the store's text box or material box on the main scene layer
    // (the box is already shown; the base only keeps the notice).
    virtual void textBox(const std::string& text, float delay, float stay);
    virtual void materialBox(const std::string& icon, const std::string& text);
    // Pushes a fight scene ("PVP_SCENE", "RAID_SCENE" ...) with a 1 s fade through black, made
    // through the scene-maker table; a class without a maker there is only kept as the notice.
    // Its callers ask fightMayOpen first, before they spend the fight's entry.
    virtual void pushScene(const std::string& name);
    // A fight (or the arena hub) opens over the hub only: over the title the game-state store has
    // not loaded the save yet, and the fight would run on the store's construction defaults and
    // write them over the save; over the intro or the first-run tutorial battle it would run in
    // the middle of them. fightMayOpen is false, with the reason in the log, for a reply that
    // arrives where no hub is up; fightMayAsk the same for a request sent from there, which is
    // not sent, so the server opens no fight and spends no entry of the day for it.
    bool fightMayOpen(const std::string& name) const;
    bool fightMayAsk(const std::string& name) const;
    // Replaces the running scene with a new one of that class ("MainScene") through a 1.2 s fade;
    // the base only keeps the notice.
    virtual void replaceScene(const std::string& name);
    // The platform's own toast with a literal text.
    virtual void platformToast(const std::string& text);
    // Whether the games-services plugin is signed in, and the cloud copy of the backup code
    // (exactly 10 bytes) under the saved-game name "RecoverKey".
    virtual bool isSignedIn();
    virtual void writeCloudKey(const std::string& tenBytes);
    // The title/loading scene through a 1.2 s fade: the start-up runs again on a new identity.
    virtual void restart();
    // The intro scene through a 0.2 s fade, after a first login.
    virtual void runIntro();
    // Ends the application.
    virtual void endApplication();

    const std::vector<Notice>& notices() const { return m_notices; }
    void clearNotices() { m_notices.clear(); }
    // How many notices of a kind (and popup value, when not 0) were given.
    int count(const std::string& kind, int value = 0) const;

protected:
    void record(Notice n);

private:
    std::vector<Notice> m_notices;
};
