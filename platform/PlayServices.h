#pragma once
// Desktop stand-in for the games-services plugin: sign-in, saved games in the cloud (a file in
// the writable folder), leaderboard scores and achievements. Results come back on the main
// thread one frame later, through the listener, as the phone's plugin would deliver them.
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "engine/core/Ref.h"

namespace platform {

struct SavedGame {
    std::string name;
    std::string data;
};

class PlayServicesListener {
public:
    virtual ~PlayServicesListener() = default;
    virtual void onConnectionStatusChanged(int status) {}
    virtual void onScoreSubmitted(const std::string& leaderboard, long score, bool success) {}
    virtual void onIncrementalAchievementUnlocked(const std::string& achievement, bool success) {}
    virtual void onIncrementalAchievementStep(const std::string& achievement, bool success) {}
    virtual void onAchievementUnlocked(const std::string& achievement, bool success) {}
    virtual void onSaveGameData(bool success, const std::string& error) {}
    // `game` is null when nothing was delivered.
    virtual void onLoadGameData(const SavedGame* game, const std::string& error) {}
};

class PlayServices : public eng::Ref {
public:
    static PlayServices& instance();
    enum Status { DISCONNECTED = 0, CONNECTED = 1, SIGN_IN_FAILED = 2 };

    void init();
    bool isInitialised() const { return initialised_; }
    void setListener(PlayServicesListener* l) { listener_ = l; }
    PlayServicesListener* getListener() const { return listener_; }
    void signIn();
    void signOut();
    bool isSignedIn() const { return signedIn_; }
    void submitScore(const std::string& leaderboard, long score);
    void unlockAchievement(const std::string& achievement);
    void incrementAchievement(const std::string& achievement, int steps);
    void saveGameData(const std::string& name, const std::string& data);
    void loadGameData(const std::string& name);

    // --- Scripting (tests and the harness)
    // Answers sign-ins with success (the default) or failure; the next-only form wins once.
    void setSignInResult(bool ok) { signInOk_ = ok; }
    void setNextSignInResult(bool ok) { nextSignIn_.push_back(ok); }
    // The next load fails with this error text (empty = deliver normally).
    void setNextLoadError(const std::string& error) { nextLoadError_ = error; }
    // Cloud contents (name -> data), kept in <writable>/cloud_saved_games.json.
    std::map<std::string, std::string> cloudContents() const;
    void setCloudEntry(const std::string& name, const std::string& data);
    void reset();

private:
    std::string cloudPath() const;
    void writeCloud(const std::map<std::string, std::string>& m) const;
    void later(std::function<void()> fn);

    PlayServicesListener* listener_ = nullptr;
    bool initialised_ = false, signedIn_ = false, signInOk_ = true;
    std::deque<bool> nextSignIn_;
    std::string nextLoadError_;
};

}  // namespace platform
