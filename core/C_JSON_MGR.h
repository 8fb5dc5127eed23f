#pragma once
// The local save store: the player's whole progress as one JSON object mirrored in
// user_data.json (with an MD5 member), time stamps in user_time_data.json, and the import of a
// restored backup through the staging file user_data1.json.
//
// Files are written to a temporary file and renamed over the old one, which is kept as <name>.bak,
// so a crash or a full disk never leaves a torn save. The disk's part runs on the store's writer
// thread (SaveWriter): a flushed setter renders the text and hands it over without waiting for the
// disk (the digest is made there too); flush() (the exit and background paths), saveJson() and
// every read of a file wait for what was handed over (the save upload takes the newest text from
// memory instead), and a write's outcome is taken in on the
// frame thread (each frame, and at the store's next write). A write that fails keeps the change in
// memory for the next save. A file that does not read (cut short, flipped bytes, not an object, nested
// too deep) is never written over: it is moved aside as <name>.damaged-<unix time> and its .bak
// loaded in its place when that reads (a .bak that does not read either goes aside too).
// user_data.json that reads but fails its digest goes aside the same way when its .bak passes;
// when none passes it loads as it stands (a copy kept aside) and never becomes the .bak.
#include <json/json.h>

#include <functional>
#include <memory>
#include <cstdint>
#include <set>
#include <unordered_map>
#include <string>
#include <utility>
#include <vector>

class SaveWriter;

class C_JSON_MGR {
public:
    static C_JSON_MGR* init();
    static C_JSON_MGR* getInstance();
    static void release();

    // Loads user_data.json (or its backup copy, see above) and checks its digest. False when
    // nothing was loaded (no readable copy, or unsaved changes that a failed save still holds).
    bool readJson(bool skipCheck);
    // Digests and writes user_data.json, then empties the object (callers read it back).
    // False when the file could not be written; the object then stays as it was.
    bool saveJson();
    // Writes whatever the two objects hold that their files lack (unflushed setters, a save that
    // failed), keeping both objects loaded: the exit and background path. True when nothing was
    // pending or everything was written.
    bool flush();
    // Writes user_data.json now, keeping the object loaded: what saveJson() and then
    // readJson(false) leave behind, without reading and parsing the file back (a screen's save
    // after its own change). False when the file could not be written (the change stays in memory).
    bool saveAndKeep();
    // True while a change lives only in memory (a write handed over and not yet finished counts).
    bool hasUnsavedChanges() const;
    // Blocks until every write handed to the writer is on disk or failed, and takes in their
    // outcomes: whoever reads the files (tests, the harness, a backup upload) waits here first.
    void waitForWrites();
    // Takes in the outcomes of finished writes without waiting (the frame loop calls it): a
    // failure is told to the write observer and keeps the change for the next save.
    void collectWrites();
    // Raw bytes of a file in the writable folder ("" when missing): the server backup sends them.
    // user_data.json is the newest text handed to the writer when there is one (never waiting for
    // the disk: what the file holds once the writer is done, digest and all); other files, and
    // user_data.json before this store's first write, are read from the disk.
    std::string getUserData(const char* fileName);
    // Wall time spent blocked in waitForWrites() so far (the benchmarks report it).
    double writeWaitSeconds() const { return m_writeWaitSeconds; }

    // Whether the save holds a value (other than null) under `key`.
    bool holdsKey(const char* key) const;
    bool getBoolForKey(const char* key);
    int getIntegerForKey(const char* key);
    double getDoubleForKey(const char* key);
    std::string getStringForKey(const char* key);
    // A missing key is added with a null value, which the next save writes (stored files rely on it).
    Json::Value getArrayForKey(const char* key);

    // `save` true writes the file at once and reloads it; false keeps the change in memory.
    void setBoolForKey(const char* key, bool v, bool save);
    void setIntegerForKey(const char* key, int v, bool save);
    void setDoubleForKey(const char* key, double v, bool save);
    void setStringForKey(const char* key, const std::string& v, bool save);
    // Stores a copy of `v` and empties the caller's value; a null `v` changes nothing.
    void setArrayForKey(const char* key, Json::Value& v, bool save);
    void setRemoveForKey(const char* key, bool save);
    // Appends {key: v} to the array member "item".
    void setArrayForKeyItem(const char* key, Json::Value& v, bool save);

    bool readTimeJson();

    // What the loads found wrong, for the title to tell the player once (then cleared).
    struct LoadNotice {
        bool damaged = false;                // a file did not read and was moved aside
        bool restored = false;               // ... and its backup copy was loaded instead
        bool unverified = false;             // the save failed its digest and no copy passed: loaded as it stands
        std::vector<std::string> setAside;   // the damaged files' new names
    };
    LoadNotice takeLoadNotice();
    bool saveTimeJson();
    int getIntegerForTimeKey(const char* key);
    void setIntegerForTimeKey(const char* key, int v, bool save);
    // Whether the time stamps hold a value (other than null) under `key`.
    bool holdsTimeKey(const char* key) const;

    // Writes `text` to the staging file and imports it.
    void backupJson(const char* text);
    // Imports the staging file into the store, saves it with a fresh digest and deletes it.
    void backupReadAndSaveJson();

    // Called when a read finds a digest that does not match (the game-state store reloads the
    // player's name and device id there). Nothing is rejected.
    static void setDigestMismatchHandler(std::function<void()> handler);
    // Told the name of every member of the user data that a setter changed or removed (not of a
    // whole object read or replaced), as it happens.
    static void setMemberObserver(std::function<void(const std::string& key)> observer);
    // Told after every write of the user-data or time file, with the file name and whether it
    // was written, so the game can tell the player when saving stops working.
    static void setWriteObserver(std::function<void(const std::string& file, bool ok)> observer);
    // Where the store learns the game mode (2 logs digests and the time file); defaults to the
    // "game_mode" setting.
    static void setGameModeSource(std::function<int()> source);

    // The format the save's records are written in: one mark of the save's own, the member
    // `markKey` holding a format number, never a member of a record. A save this store begins
    // (a fresh install) is marked `current` when it is first written. A save read from its file
    // or imported from a backup is taken as it stands when its mark is `current` or newer;
    // older, or with no mark (0), it goes to `upgrade` with that number, which brings its records
    // to the current format and names the members it changed; the store then marks it and
    // writes it back at once, so it moves once. Saves read and written in between keep the mark
    // as they keep every member. With no format set, saves are read and written as they stand.
    struct RecordFormat {
        std::string markKey;
        int current = 0;
        std::function<std::vector<std::string>(Json::Value& save, int from)> upgrade;
    };
    static void setRecordFormat(RecordFormat format);

    // A number that changes whenever the member `key` of the user data may have changed (set,
    // removed, normalised by a save, or the whole object read or replaced), and never comes back,
    // not even from another store: a reader that keeps what it made of a member reads it again
    // only when this number moved.
    uint64_t memberRevision(const std::string& key) const;

    // Read-only views for tests and the harness.
    const Json::Value& userDataObject() const { return m_userData; }
    // How often user_data.json was handed to the writer by this store.
    int getFileWriteCount() const { return m_nFileWrites; }
    const Json::Value& timeDataObject() const { return m_timeData; }
    // The styled text of the object as the digest sees it.
    std::string styledText();
    static std::string md5Hex(const std::string& text);

private:
    C_JSON_MGR();
    // Waits for the writer, then stops it.
    ~C_JSON_MGR();
    static C_JSON_MGR* m_pJsonMgr;
    // The writer thread, made at the first write (and made again in a forked child, which has
    // none: the parent's is never waited on there).
    SaveWriter& writer();
    bool ownsWriter() const;
    // Hands the time object's text to the writer, keeping the object loaded.
    void writeTimeData();

    std::string userDataPath() const;
    std::string timeDataPath() const;
    std::string stagingPath() const;
    std::string salt() const;
    int gameMode() const;

    // Typed access without the reader's exceptions: a member of another kind reads as the default.
    const Json::Value* findMember(const char* key) const;
    const Json::Value* findTimeMember(const char* key) const;
    void changed(const std::string& key);
    void removed(const std::string& key);
    void replaceAll(Json::Value&& value);
    // Every member may have changed (the object was replaced or made anew).
    void allChanged();
    // After a change with `save` true: write, then bring the object to what a reload would give.
    void flushAndKeep();

    // Styled text of one top-level member, cached per member so a save re-renders only what
    // changed. The whole text is the members' texts joined exactly as the styled writer joins them.
    const std::string& fragment(const std::string& key);
    const std::string& render(const std::string& key, std::string& slot);
    std::string& slotFor(const std::string& key);
    void rebuildFragments();
    // `full`: every member; `file` (optional): the file's text with 32 placeholder digits at
    // `digestAt` for the digest member.
    void assemble(std::string& full, std::string* file, size_t* digestAt);
    // Re-reads each changed member from its own text, as a reload of the file would.
    void normalizeChanged();
    // Renders the file's text and hands it to the writer (the digest is made there, or by the
    // first reader of the text, whichever comes first).
    void writeUserData();
    // A user_data.json text on its way to the disk, shared by the writer and the store.
    struct UserText;

    // Reads `path` into `out`; a file there that does not read is moved aside and the backup copy
    // read instead (`fromBackup` says so). False when no copy reads.
    bool loadKeepingDamage(const std::string& path, Json::Value& out, bool* fromBackup = nullptr);
    // Renames a damaged file to <path>.damaged-<unix time>; its new path ("" when it could not move).
    std::string setAside(const std::string& path);
    // Records a file set aside (`aside` its new path, "" when it stayed) for the notice; the path
    // to log.
    std::string noteAside(const std::string& path, const std::string& aside);
    // Makes a user-data object read from a file the store's object; true when its digest holds.
    bool takeFromFile(Json::Value&& loaded);
    // Loads the .bak in place of the object when it reads and its digest holds; else keeps it.
    bool takeGoodBackup();
    // No copy passes its digest: keeps a copy of the file aside and moves a .bak aside.
    void keepFailedDigest();
    // Removes the .tmp files of writes cut off by a crash (once per run).
    void removeStaleTemporaries();
    // A user-data object just read from a file or imported: brings it to the current record
    // format when its mark is older (see setRecordFormat). True when it changed, to be written.
    bool upgradeRecordFormat();

    Json::Value m_userData;
    int m_nFileWrites = 0;
    std::unique_ptr<SaveWriter> m_writer;
    // The newest user_data.json text handed to the writer; dropped when the file is read back.
    std::shared_ptr<UserText> m_handedText;
    double m_writeWaitSeconds = 0;
    unsigned m_writerGeneration = 0;  // the fork count when the writer was made
    Json::StyledWriter m_userWriter;
    Json::Value m_timeData;
    Json::StyledWriter m_timeWriter;

    // (member name, its text) in the object's member order; "" = stale. A sorted vector: a save
    // walks every member, and walking a vector is far cheaper than walking a tree.
    std::vector<std::pair<std::string, std::string>> m_fragments;
    bool m_fragmentsValid = false;
    size_t m_lastSize = 0;
    std::set<std::string> m_changed;
    bool m_userUnsaved = false;  // a save failed; the object holds changes the file lacks
    bool m_timeUnsaved = false;
    bool m_userDirty = false;    // changed in memory since the last read or write
    // The revision of each member changed since the whole object last changed, and that change's.
    std::unordered_map<std::string, uint64_t> m_memberRevisions;
    uint64_t m_allRevision = 0;
    bool m_timeDirty = false;
    bool m_temporariesChecked = false;
    bool m_userFileFailedDigest = false;  // user_data.json failed its digest: replace it, never keep it as .bak
    bool m_freshSave = true;  // nothing was read or imported yet: the object is this build's own, in its format
    LoadNotice m_notice;
};
