#pragma once
// The game-server requests the store's periodic work and connection check send. The game-server
// client installs itself here; until it does, the requests go nowhere.
namespace eng { class Node; }

class C_DATA_MANAGER_SERVER_LINK {
public:
    virtual ~C_DATA_MANAGER_SERVER_LINK() = default;
    // Connection probe; its reply sets the server time and the reachable flag.
    virtual void onHttpPost() {}
    // Background upload of the whole save (no loading popup).
    virtual void onHttpPostUserDataAutoSave() {}
    // User-data update; `layer` hosts its loading popup.
    virtual void onPostUserDataUpdate(eng::Node* layer) {}
    // Version check; notices open on the registered scene layers.
    virtual void onPostCheckVersion(eng::Node* layer) {}
    // Backup-id check against the stored UUID and backup id.
    virtual void onPostBackupidCheck(eng::Node* layer) {}
    // Save of the player's data with its loading popup on `layer` (after a one-time reward).
    virtual void onHttpPostUserDataSave(eng::Node* layer) {}
    // Retention log entry `n`, sent from `layer`.
    virtual void onPostLog(eng::Node* layer, int n) {}
    // The heroes' totals were worked out again: the server's copy of the player may want them.
    virtual void onHeroTotalsRecounted() {}
    // A figure the heroes' totals are made of changed: they are due a recount
    // (C_DATA_MANAGER::recountTotalsIfDue), once a burst of changes has settled.
    virtual void onHeroTotalsDue() {}
};
