/*
 * Answers games-service requests from scripted results and a local JSON file. A request is
 * recorded and its result settled at once, then the listener is told through the main queue.
 * Scores, achievements, saves and loads depend on signedIn_, which turns true when the queued
 * sign-in answer runs, not when signIn() returns. The cloud file is read afresh on each access, so
 * its contents outlast reset() and the process.
 */
#include "platform/PlayServices.h"

#include <json/json.h>

#include <sstream>

#include "engine/core/JsonReader.h"
#include "engine/core/MainQueue.h"
#include "engine/files/FileUtils.h"
#include "platform/PlatformRecorder.h"

namespace platform {

namespace {
void rec(const std::string& call, const std::string& detail = "") {
    PlatformRecorder::instance().record("play_services", call, detail);
}
}  // namespace

PlayServices& PlayServices::instance() {
    static PlayServices* s = [] {
        auto* p = new PlayServices();
        return p;  // lives for the process: callbacks may still be queued at exit
    }();
    return *s;
}

void PlayServices::later(std::function<void()> fn) { eng::MainQueue::instance().post(std::move(fn)); }

void PlayServices::init() {
    initialised_ = true;
    rec("init");
}

void PlayServices::signIn() {
    bool ok = signInOk_;
    // Queued answers go before the standing one: with signInOk_ true and one queued false, the
    // first sign-in fails and the second succeeds.
    if (!nextSignIn_.empty()) {
        ok = nextSignIn_.front();
        nextSignIn_.pop_front();
    }
    rec("signIn", ok ? "ok" : "failed");
    later([this, ok] {
        signedIn_ = ok;
        if (listener_) listener_->onConnectionStatusChanged(ok ? CONNECTED : SIGN_IN_FAILED);
    });
}

void PlayServices::signOut() {
    rec("signOut");
    // Takes effect immediately, so a save made right after signOut() is refused even though the
    // listener has not yet been told.
    signedIn_ = false;
    later([this] {
        if (listener_) listener_->onConnectionStatusChanged(DISCONNECTED);
    });
}

void PlayServices::submitScore(const std::string& leaderboard, long score) {
    rec("submitScore", leaderboard + "=" + std::to_string(score));
    // Settled now and carried in the callback, so a sign-out before delivery does not change the
    // answer.
    bool ok = signedIn_;
    later([this, leaderboard, score, ok] {
        if (listener_) listener_->onScoreSubmitted(leaderboard, score, ok);
    });
}

void PlayServices::unlockAchievement(const std::string& achievement) {
    rec("unlockAchievement", achievement);
    bool ok = signedIn_;
    later([this, achievement, ok] {
        if (listener_) listener_->onAchievementUnlocked(achievement, ok);
    });
}

void PlayServices::incrementAchievement(const std::string& achievement, int steps) {
    rec("incrementAchievement", achievement + "+" + std::to_string(steps));
    bool ok = signedIn_;
    later([this, achievement, ok] {
        if (listener_) listener_->onIncrementalAchievementStep(achievement, ok);
    });
}

std::string PlayServices::cloudPath() const {
    return eng::FileUtils::getInstance()->getWritablePath() + "cloud_saved_games.json";
}

std::map<std::string, std::string> PlayServices::cloudContents() const {
    std::map<std::string, std::string> out;
    std::string text = eng::FileUtils::getInstance()->getStringFromFile(cloudPath());
    Json::Value root;
    // A file that does not parse as an object gives an empty map, and members that are not strings
    // are left out.
    if (eng::JsonReader::parseObject(text, root))
        for (const auto& k : root.getMemberNames())
            if (root[k].isString()) out[k] = root[k].asString();
    return out;
}

void PlayServices::writeCloud(const std::map<std::string, std::string>& m) const {
    Json::Value root(Json::objectValue);
    // The file is replaced as a whole, so the map must hold all the entries that are to survive.
    for (const auto& [k, v] : m) root[k] = v;
    Json::StreamWriterBuilder w;
    eng::FileUtils::getInstance()->writeStringAtomically(Json::writeString(w, root), cloudPath());
}

void PlayServices::setCloudEntry(const std::string& name, const std::string& data) {
    // Reads everything, changes one entry and writes it all back, which keeps the other saved
    // games.
    auto m = cloudContents();
    m[name] = data;
    writeCloud(m);
}

void PlayServices::saveGameData(const std::string& name, const std::string& data) {
    // The data is the player's backup code: record only its size.
    rec("saveGameData", name + " (" + std::to_string(data.size()) + " bytes)");
    bool ok = signedIn_;
    // The file is written before the listener hears of it, so a load straight after the save
    // already finds the data.
    if (ok) setCloudEntry(name, data);
    later([this, ok] {
        if (listener_) listener_->onSaveGameData(ok, ok ? "" : "not signed in");
    });
}

void PlayServices::loadGameData(const std::string& name) {
    rec("loadGameData", name);
    std::string error = nextLoadError_;
    // A scripted error serves one load and wins over "not signed in".
    nextLoadError_.clear();
    if (error.empty() && !signedIn_) error = "not signed in";
    auto m = cloudContents();
    auto it = m.find(name);
    // A name that is not in the cloud while signed in gives a null game with an empty error text,
    // so a listener must test the pointer and not the error alone.
    bool found = error.empty() && it != m.end();
    SavedGame game{name, found ? it->second : ""};
    later([this, found, game, error] {
        // The pointer refers to the copy held by this callback; a listener that needs the data
        // later must copy it.
        if (listener_) listener_->onLoadGameData(found ? &game : nullptr, error);
    });
}

void PlayServices::reset() {
    // Callbacks already queued still run, but find no listener unless a new one is set first.
    listener_ = nullptr;
    initialised_ = signedIn_ = false;
    signInOk_ = true;
    nextSignIn_.clear();
    nextLoadError_.clear();
}

}  // namespace platform
