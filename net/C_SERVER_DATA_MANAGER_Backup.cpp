// The server copy of the save, backup codes, the backup-id checks and the restore road:
// code -> reply naming the saved copy -> zip download -> staging import -> new backup id.
#include <cstdio>

#include "core/C_JSON_MGR.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/files/FileUtils.h"
#include "engine/net/Downloader.h"
#include "engine/net/HttpResponse.h"
#include "engine/net/ZipFile.h"
#include "items/C_INVENTORY_MGR.h"
#include "items/C_ITEM_MGR.h"
#include "net/C_FORM_BODY.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "screens/growth/C_COSTUME_MGR.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_POPUP_MGR.h"

namespace {
// A member of the restore reply as text: strings as they are, integers in decimal, else "".
std::string rootText(const Json::Value& root, const char* name) {
    if (!root.isObject() || !root.isMember(name)) return "";
    const Json::Value& m = root[name];
    if (m.isString()) return m.asString();
    if (m.isInt64()) return std::to_string(m.asInt64());
    if (m.isUInt64()) return std::to_string(m.asUInt64());
    return "";
}

// One part of the download path: it names a file on the server and in the writable folder, so it
// must stay one plain path segment.
bool isPlainPart(const std::string& s) {
    if (s.empty() || s.size() > 64 || s == "." || s == "..") return false;
    if (s.find("..") != std::string::npos) return false;
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7f || c == '/' || c == '\\' || c == ':' || c == '%' || c == '?' || c == '#')
            return false;
    return true;
}

std::string memberText(const Json::Value& v, const char* name) {
    if (!v.isObject() || !v.isMember(name) || !v[name].isString()) return "no_result";
    return v[name].asString();
}
}  // namespace

void C_SERVER_DATA_MANAGER::writeCloudKey() {
    std::string code = C_DATA_MANAGER::getInstance()->getBackupCode();
    code.resize(10, '\0');
    m_pNotices->writeCloudKey(code);
}

// ------------------------------------------------------------------------------------ saves

std::string C_SERVER_DATA_MANAGER::saveBody() {
    // The whole save file goes last, encoded; the body grows with it, so nothing is cut off.
    std::string data = C_JSON_MGR::init()->getUserData("user_data.json");
    C_FORM_BODY f = identityForm(false, true);
    f.add("user_data", data);
    return f.str();
}

bool C_SERVER_DATA_MANAGER::progressLoadedFor(const char* what) {
    const C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (dm && dm->isProgressLoaded()) return true;
    eng::log("game server: %s not sent: the save is not loaded yet", what);
    return false;
}

void C_SERVER_DATA_MANAGER::onHttpPostUserDataAutoSave() {
    if (!progressLoadedFor("the save")) return;
    send({"user_data_save.php?", saveBody(), "POST save",
          &C_SERVER_DATA_MANAGER::onHttpRequestUserDataAutoSaveCompleted, false, true});
    m_bIsNetWork = false;
}

void C_SERVER_DATA_MANAGER::onHttpRequestUserDataAutoSaveCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    prologue(response, body);
}

void C_SERVER_DATA_MANAGER::onHttpPostUserDataSave(eng::Node* layer) {
    if (!progressLoadedFor("the save")) return;
    post({"user_data_save.php?", saveBody(), "POST save", &C_SERVER_DATA_MANAGER::onHttpRequestUserDataSaveCompleted,
          false, true},
         layer);
    openLoading(layer);
}

void C_SERVER_DATA_MANAGER::onHttpRequestUserDataSaveCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body)) return;
    if (m_pCallerLayer) toastKey("TEXT_MAIN_62");
}

// ------------------------------------------------------------------------------------ backup code

void C_SERVER_DATA_MANAGER::onPostGetBackupKey(eng::Node* layer) {
    // A new code restores the account anywhere: the server hands one only to the device that
    // holds the current backup id.
    post("get_data_bakup_code.php?", identityForm(false, true), "onPostGetBackupKey",
         &C_SERVER_DATA_MANAGER::onRequestGetBackupKey, layer);
    openLoading(layer);
}

void C_SERVER_DATA_MANAGER::onRequestGetBackupKey(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body, false)) return;
    if (body == "no_user_data") return toastKey("TEXT_MAIN_293");
    if (body == "backup_count_max") return;
    C_DATA_MANAGER::getInstance()->setBackupCode(body.c_str());
    if (m_pNotices->isSignedIn()) writeCloudKey();
}

// ------------------------------------------------------------------------------------ restore

void C_SERVER_DATA_MANAGER::onPostUserDataBackup(eng::Node* layer, const std::string& backupCode) {
    C_FORM_BODY f;
    f.add("backup_code", backupCode);
    // The body carries the backup code: not logged.
    post({"user_data_backup_01.php?", f.str(), "POST user data backup", &C_SERVER_DATA_MANAGER::onRequestUserDataBackup,
          false, true},
         layer);
    openLoading(layer);
}

void C_SERVER_DATA_MANAGER::onRequestUserDataBackup(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body)) return;
    if (body == "Your backdup_code is invalid.") return m_pNotices->platformToast(body);
    if (body == "Your backup id is invalid.") {
        m_pNotices->platformToast(body);
        C_DATA_MANAGER::getInstance()->setBlockType(5);
        if (m_pCallerLayer) m_pNotices->openPopup(C_SERVER_NOTICES::POPUP_BLOCK, m_pCallerLayer);
        return;
    }
    if (body == "Error : Don't unzip") return m_pNotices->platformToast(body);
    if (body == "Error : Don't search file!!!") return m_pNotices->platformToast(body);
    if (body.empty()) return m_pNotices->platformToast("Recover Error : blank");
    readJson(body);
    startDownload();
}

void C_SERVER_DATA_MANAGER::failRestore(const char* what) {
    eng::log("restore stopped: %s", what);
    m_pNotices->platformToast(std::string("Recover Error : ") + what);
}

void C_SERVER_DATA_MANAGER::startDownload() {
    const Json::Value& root = m_slots[SLOT_ROOT];
    std::string date = rootText(root, "date"), channel = rootText(root, "channel");
    std::string userNum = rootText(root, "user_num"), backupId = rootText(root, "backup_id");
    // An unusable reply would build a path with empty or foreign parts: refuse it before anything
    // is fetched or written.
    if (!isPlainPart(date) || !isPlainPart(channel) || !isPlainPart(userNum) || !isPlainPart(backupId))
        return failRestore("reply");

    m_strRestoreTicket = backupId;
    std::string url = m_strBaseAddress + "file/" + date + "/" + channel + "/" + userNum + "." + backupId + ".zip";
    char* encoded = qURLencode(url.c_str());
    m_strDownloadUrl = encoded ? encoded : "";
    delete[] encoded;
    m_strZipPath = eng::FileUtils::getInstance()->getWritablePath() + userNum + "." + backupId + ".zip";
    m_strEntryName = userNum + ".txt";

    m_downloadTask.reset();
    m_pDownloader = std::make_unique<eng::Downloader>();
    m_pDownloader->onTaskProgress = [](const eng::DownloadTask&, int64_t, int64_t, int64_t) {};
    // The client is retained while a download runs, so the callbacks never outlive it.
    retain();
    m_pDownloader->onFileTaskSuccess = [this](const eng::DownloadTask&) {
        onDownloadSuccess();
        eng::Ref::release();
    };
    m_pDownloader->onTaskError = [this](const eng::DownloadTask&, int, int, const std::string& error) {
        onDownloadError(error);
        eng::Ref::release();
    };
    m_downloadTask = m_pDownloader->createDownloadFileTask(m_strDownloadUrl, m_strZipPath, "");
    m_bIsDownloading = true;
}

void C_SERVER_DATA_MANAGER::onDownloadError(const std::string& error) {
    eng::log("restore download failed: %s", error.c_str());
    m_bIsDownloading = false;
    m_downloadTask.reset();
    // The callback runs inside the downloader: it is deleted by the next download or cancel.
    failRestore("download");
}

void C_SERVER_DATA_MANAGER::onDownloadSuccess() {
    // The downloader is running this callback; it goes with the next download or the client.
    m_downloadTask.reset();
    m_bIsDownloading = false;

    auto* fu = eng::FileUtils::getInstance();
    std::string error;
    eng::Bytes entry = eng::readZipEntry(m_strZipPath, m_strEntryName, &error);
    fu->removeFile(m_strZipPath);
    if (!error.empty() || entry.empty()) {
        eng::log("restore zip unusable: %s", error.c_str());
        return failRestore("unzip");
    }
    std::string staging = fu->getWritablePath() + "user_data1.json";
    if (!fu->writeDataToFile(entry, staging)) return failRestore("import");
    C_JSON_MGR::init()->backupReadAndSaveJson();
    // The import deletes the staging file only when it took the copy.
    if (fu->isFileExist(staging)) {
        fu->removeFile(staging);
        return failRestore("import");
    }
    auto* dm = C_DATA_MANAGER::getInstance();
    dm->initUserName();
    dm->initUserNumber();
    dm->initUUID();
    dm->initBackupId();
    dm->initBackupCode();
    onPostBackupidReset(nullptr);
}

void C_SERVER_DATA_MANAGER::cancelDownload() {
    if (!m_bIsDownloading) return;
    std::string path = m_downloadTask ? m_downloadTask->storagePath : m_strZipPath;
    // Deleting the downloader drops its callbacks unrun: give back their hold on the client.
    m_pDownloader.reset();
    m_downloadTask.reset();
    m_bIsDownloading = false;
    eng::FileUtils::getInstance()->removeFile(path + ".tmp");
    eng::Ref::release();
}

// ------------------------------------------------------------------------------------ backup id

void C_SERVER_DATA_MANAGER::onPostBackupidCheckFirst(eng::Node* layer) {
    post("user_backup_id_check.php?", identityForm(false, true), "onPostBackupidCheckFirst",
         &C_SERVER_DATA_MANAGER::onRequestBackupidCheckFirst, layer);
    openLoading(layer);
}

void C_SERVER_DATA_MANAGER::onRequestBackupidCheckFirst(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body)) return;
    if (identityRefused(body) || body != "backup_id error") return;
    auto* dm = C_DATA_MANAGER::getInstance();
    dm->setIsBackupIdError(true);
    if (!m_pCallerLayer) return;
    if (dm->getIsGuest()) {
        dm->setBlockType(4);
        dm->setIsAccountUnknown(false);
        m_pNotices->openPopup(C_SERVER_NOTICES::POPUP_BLOCK, m_pCallerLayer);
    } else {
        m_pNotices->openPopup(C_SERVER_NOTICES::POPUP_RECOVER, m_pCallerLayer);
    }
}

void C_SERVER_DATA_MANAGER::onPostBackupidCheck(eng::Node* layer) {
    post("user_backup_id_check.php?", identityForm(false, true), "onPostBackupidCheck",
         &C_SERVER_DATA_MANAGER::onRequestBackupidCheck, layer);
}

void C_SERVER_DATA_MANAGER::onRequestBackupidCheck(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body)) return;
    if (identityRefused(body) || body != "backup_id error") return;
    auto* dm = C_DATA_MANAGER::getInstance();
    dm->setIsBackupIdError(true);
    if (!m_pCallerLayer) return;
    dm->setBlockType(4);
    dm->setIsAccountUnknown(false);
    if (eng::Node* main = dm->getMainSceneLayer()) m_pNotices->openPopup(C_SERVER_NOTICES::POPUP_BLOCK, main);
}

bool C_SERVER_DATA_MANAGER::identityRefused(const std::string& body) {
    const char* key = body == "user_num error"    ? "TEXT_MAIN_194"
                      : body == "user_uuid error" ? "TEXT_MAIN_195"
                                                  : nullptr;
    if (!key) return false;
    if (m_pCallerLayer) toastKey(key);
    return true;
}

void C_SERVER_DATA_MANAGER::onPostBackupidReset(eng::Node* layer) {
    C_FORM_BODY f = identityForm(false, false);
    f.add("restore_ticket", m_strRestoreTicket);
    post("user_backup_id_reset.php?", f, "onPostBackupidReset",
         &C_SERVER_DATA_MANAGER::onRequestBackupidReset, layer);
    openLoading(layer);
}

bool C_SERVER_DATA_MANAGER::resetRefused(const std::string& body) {
    const char* key = body == "Your user number is invalid." ? "TEXT_MAIN_194"
                      : body == "Your uuid is invalid."       ? "TEXT_MAIN_195"
                      : body.empty()                          ? "TEXT_MAIN_193"
                                                              : nullptr;
    if (!key) return false;
    if (m_pCallerLayer) toastKey(key);
    return true;
}

void C_SERVER_DATA_MANAGER::onRequestBackupidReset(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body, false)) return;
    if (resetRefused(body)) return;
    fillSlot(SLOT_BACKUP_ID, body, false);
    const Json::Value& v = m_slots[SLOT_BACKUP_ID];
    if (v.isNull() || !v.isObject() || v.empty()) return;
    std::string backupId = memberText(v, "backup_id");
    if (backupId == "no_result") return;
    std::string backupCode = memberText(v, "backup_code");
    if (backupCode == "no_result") return;
    auto* dm = C_DATA_MANAGER::getInstance();
    dm->setBackupId(backupId.c_str());
    dm->setBackupCode(backupCode.c_str());
    if (!dm->getIsGuest() && m_pNotices->isSignedIn()) writeCloudKey();
    onHttpPostUserDataAutoSave();
    restart();
}

// ------------------------------------------------------------------------------------ uuid reset

void C_SERVER_DATA_MANAGER::onPostUuidReset(eng::Node* layer) {
    // The backup id proves this is the account's current device, not one restored away from.
    post("user_uuid_reset.php?", identityForm(false, true), "onPostUuidReset", &C_SERVER_DATA_MANAGER::onRequestUuidReset,
         layer);
    openLoading(layer);
}

void C_SERVER_DATA_MANAGER::onRequestUuidReset(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    // The reply is the account's new uuid: never echoed.
    if (!prologue(response, body, false)) return;
    if (resetRefused(body)) return;
    auto* dm = C_DATA_MANAGER::getInstance();
    dm->setUUID(body.c_str());
    dm->resetBackupCode();
    onHttpPostUserDataAutoSave();
    restart();
}

// ------------------------------------------------------------------------------------ reload from the server

void C_SERVER_DATA_MANAGER::onHttpPostUserDataLoad(eng::Node* layer) {
    // The reply hands back the whole save, so the device must hold the account's current backup id.
    post("user_data_load.php?", identityForm(false, true), "POST load",
         &C_SERVER_DATA_MANAGER::onHttpRequestUserDataLoadCompleted, layer);
    openLoading(layer);
    toastKey("TEXT_MAIN_148");
}

void C_SERVER_DATA_MANAGER::onHttpRequestUserDataLoadCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    // The save carries the account's credentials: never echoed.
    if (!prologue(response, body, false)) return;
    auto* fu = eng::FileUtils::getInstance();
    const std::string staging = fu->getWritablePath() + "user_data1.json";
    C_JSON_MGR::init()->backupJson(body.c_str());
    // A refusal is no save: the import leaves the staging copy behind and the game carries on
    // with the save it has.
    if (fu->isFileExist(staging)) {
        fu->removeFile(staging);
        eng::log("user data load refused (%zu bytes)", body.size());
        return;
    }
    if (auto* inv = C_INVENTORY_MGR::getInstance()) {
        inv->removeAll();
        inv->removeEquipAll();
        inv->removeGachaAll();
        inv->removeComposeAll();
    }
    if (auto* items = C_ITEM_MGR::getInstance()) items->removeAll();
    if (auto* costumes = C_COSTUME_MGR::getInstance()) costumes->deleteAll();
    if (auto* popups = C_POPUP_MGR::getInstance()) popups->deleteAll();
    m_pNotices->replaceScene("MainScene");
}

void C_SERVER_DATA_MANAGER::fileRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    if (!response) return;
    const std::vector<char>& body = response->getResponseData();
    if (body.empty()) {
        eng::log("error");
        return;
    }
    auto zip = eng::ZipFile::openBuffer(eng::Bytes(body.begin(), body.end()));
    if (!zip) {
        eng::log("zip file corrupt");
        return;
    }
    auto* fu = eng::FileUtils::getInstance();
    std::string folder = fu->getWritablePath() + "data/";
    for (bool more = zip->first(); more; more = zip->next()) {
        std::string name = zip->currentName();
        eng::Bytes data;
        if (zip->readCurrent(data) != eng::ZipFile::Status::OK) break;
        if (!eng::ZipFile::isSafeEntryName(name)) continue;
        std::string path = folder + name;
        fu->createDirectory(path.substr(0, path.rfind('/')));
        // An entry whose file cannot be created is skipped.
        fu->writeDataToFile(data, path);
    }
}
