/*
 * Runs FileUtils, WritableFolder and FolderLock against real files in temporary folders. The
 * fixture puts the same name under the root and under the search path with different contents, so
 * the text read back tells which copy was chosen. Names are looked up through the search paths and
 * the root, while writes use full paths, and the atomic ones pass through a temporary file and a
 * rename. The working folder belongs to the whole process, so tests that change it put it back.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/files/FileUtils.h"
#include "engine/files/FolderLock.h"
#include "engine/files/WritableFolder.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {

class FileUtilsTest : public testing_support::EngineFixture {
protected:
    // The folders come before the files, because an output stream does not create missing parents.
    void SetUp() override {
        EngineFixture::SetUp();
        std::filesystem::create_directories(res.path() + "/hd/ui");
        std::filesystem::create_directories(res.path() + "/ui");
        put(res.file("hd/ui/button.png"), "hd");
        put(res.file("ui/button.png"), "sd");
        put(res.file("ui/only_sd.png"), "sd-only");
        put(res.file("root.txt"), "root");
        fu()->setResourceRoot(res.path());
        fu()->setSearchPaths({"hd"});
    }
    static FileUtils* fu() { return FileUtils::getInstance(); }
    // The stream is a temporary: it is flushed and closed before put returns, so the file can be
    // read at once.
    static void put(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

    testing_support::TempDir res;
};

// An empty string is the answer for anything that is not an existing file, whether the name was
// relative or absolute.
TEST_F(FileUtilsTest, FullPathResolution) {
    struct Case {
        std::string name, expected;
    };
    const Case cases[] = {
        {"ui/button.png", res.file("hd/ui/button.png")},  // search paths come first
        {"ui/only_sd.png", res.file("ui/only_sd.png")},   // then the root
        {"root.txt", res.file("root.txt")},
        {res.file("ui/button.png"), res.file("ui/button.png")},  // absolute paths pass
        {"ui/missing.png", ""},
        {res.file("nope.png"), ""},
        {"ui", ""},  // a folder is not a file
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fu()->fullPathForFilename(c.name), c.expected);
    }
}

TEST_F(FileUtilsTest, ARootRelativeToTheWorkingFolderReadsThroughItsFullPaths) {
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(res.path());
    // Seen from the resource folder, "ui/.." is that folder itself, so root.txt is found there.
    fu()->setResourceRoot("ui/..");
    const std::string full = fu()->fullPathForFilename("root.txt");
    // Going back before the read means the path must hold from another working folder; going back
    // before the first ASSERT means a failure cannot strand later tests elsewhere.
    std::filesystem::current_path(here);
    ASSERT_FALSE(full.empty());
    EXPECT_EQ(full[0], '/');
    EXPECT_EQ(fu()->getStringFromFile(full), "root");
}

TEST_F(FileUtilsTest, MissingFilesReadEmpty) {
    EXPECT_TRUE(fu()->getDataFromFile("ui/missing.png").empty());
    EXPECT_EQ(fu()->getStringFromFile(res.file("gone.txt")), "");
    EXPECT_EQ(fu()->getStringFromFile("ui/button.png"), "hd");
    EXPECT_FALSE(fu()->isFileExist("ui/missing.png"));
    // The size is -1 and not 0, which keeps a missing file apart from an empty one.
    EXPECT_EQ(fu()->getFileSize("ui/missing.png"), -1);
}

TEST_F(FileUtilsTest, WritablePathEndsWithASeparator) {
    // Nothing has made "w" yet: setting the path creates the folder and adds the separator, so
    // callers can append a file name directly.
    fu()->setWritablePath(res.path() + "/w");
    EXPECT_EQ(fu()->getWritablePath(), res.path() + "/w/");
    EXPECT_TRUE(fu()->isDirectoryExist(res.path() + "/w"));
}

TEST_F(FileUtilsTest, AWritableFolderRelativeToTheWorkingFolderReadsWhatItWrites) {
    namespace fs = std::filesystem;
    const fs::path here = fs::current_path();
    fs::create_directories(res.path() + "/work");
    fs::current_path(res.path() + "/work");
    // From res/work this names res/saves, which is the folder expected below.
    fu()->setWritablePath("../saves");
    // Reads resolve relative names against the resource root, never the working folder: a save
    // path must not lean on either.
    fs::current_path(here);
    const std::string folder = fu()->getWritablePath();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.front(), '/');
    EXPECT_EQ(folder.back(), '/');
    // Compares the folders themselves and not their text, so differently spelled paths to one
    // folder still match.
    EXPECT_TRUE(fs::equivalent(folder, res.path() + "/saves"));

    const std::string save = folder + "user_data.json";
    ASSERT_TRUE(fu()->writeStringKeepingBackup("first", save, save + ".bak"));
    // The first write has no earlier save to keep; this one moves "first" into the backup and
    // leaves "second" as the save.
    ASSERT_TRUE(fu()->writeStringKeepingBackup("second", save, save + ".bak"));
    EXPECT_TRUE(fu()->isFileExist(save));
    EXPECT_EQ(fu()->getStringFromFile(save), "second");
    EXPECT_EQ(fu()->getStringFromFile(save + ".bak"), "first");
    EXPECT_FALSE(fu()->isFileExist(save + ".tmp"));
    EXPECT_TRUE(fu()->renameFile(save + ".bak", save + ".damaged-1"));
    EXPECT_TRUE(fu()->isFileExist(save + ".damaged-1"));
}

TEST_F(FileUtilsTest, AWritableFolderNamedThroughASymlinkAndDotDotIsTheOneTheSystemFinds) {
    namespace fs = std::filesystem;
    // work/link is deep/inner: the system takes "link/.." to deep, a fold of the text to work.
    fs::create_directories(res.file("work"));
    fs::create_directories(res.file("deep/inner"));
    fs::create_directory_symlink(res.file("deep/inner"), res.file("work/link"));
    // The saves folder does not exist yet, so only the existing root is made canonical and the
    // rest is appended. This also follows any link in the temporary path itself.
    const std::string real = fs::canonical(res.path()).string() + "/deep/saves/";
    const fs::path here = fs::current_path();
    fs::current_path(res.file("work"));
    struct Named {
        const char* how;
        std::string name;
    } names[] = {{"relative", "link/../saves"}, {"in full", res.file("work/link/../saves")}, {"with a separator", "link/../saves/"}};
    // Resolving has to work for a folder still to be created: link leads to deep/inner, ".." goes
    // up to deep, and "saves/" is added.
    for (const Named& n : names) EXPECT_EQ(FileUtils::resolveFolder(n.name), real) << n.how << ", before it exists";

    // A start resolves it once and probes, locks and writes there, as the system does under the name.
    const std::string folder = FileUtils::resolveFolder("link/../saves");
    std::string error;
    ASSERT_TRUE(WritableFolder::prepare(folder, error)) << error;
    // Plants a leftover probe file directly in the real folder, which the first prepare has
    // created. The second prepare can only remove it if the relative name leads to the same place.
    std::ofstream(real + ".write-test-99999999") << "thornwick write test\n";  // no such process
    ASSERT_TRUE(WritableFolder::prepare("link/../saves", error)) << error;
    EXPECT_FALSE(fs::exists(real + ".write-test-99999999")) << "the probe by the name ran in the resolved folder";
    FolderLock held, byName;
    ASSERT_TRUE(held.acquire(folder, "app.lock", error)) << error;
    // The first lock is still held, so a second one on the same file must be refused even within
    // one process.
    EXPECT_FALSE(byName.acquire("link/../saves", "app.lock", error)) << "one lock, however the folder is named";
    // Set while the working folder is still "work", since the relative name has its meaning only
    // there; the stored path must survive the change back.
    fu()->setWritablePath("link/../saves");
    fs::current_path(here);
    EXPECT_EQ(fu()->getWritablePath(), real);
    ASSERT_TRUE(fu()->writeStringKeepingBackup("saved", fu()->getWritablePath() + "user_data.json",
                                               fu()->getWritablePath() + "user_data.json.bak"));
    EXPECT_EQ(fu()->getStringFromFile(res.file("work/link/../saves/user_data.json")), "saved");
    EXPECT_FALSE(fs::exists(res.file("work/saves"))) << "nothing beside the link";
}

TEST_F(FileUtilsTest, AtomicWriteFailingBeforeTheRenameKeepsTheOldFileWhole) {
    const std::string path = writable() + "/save.json";
    // A long old text makes a truncated or partly overwritten file show up in the comparison.
    const std::string oldText(100000, 'o');
    ASSERT_TRUE(fu()->writeStringAtomically(oldText, path));
    // Arms a failure for the next rename only, so the new text gets as far as the temporary file
    // and never replaces the save.
    fu()->failNextRenameForTest();
    EXPECT_FALSE(fu()->writeStringAtomically("{\"new\":true}", path));
    EXPECT_EQ(fu()->getStringFromFile(path), oldText);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));  // no temporary left behind
    // The failure is one-shot: the next write goes through.
    EXPECT_TRUE(fu()->writeStringAtomically("next", path));
    EXPECT_EQ(fu()->getStringFromFile(path), "next");
}

TEST_F(FileUtilsTest, AtomicWritesArePrivateAndSyncTheirFolderAfterTheRename) {
    const std::string path = writable() + "/save.json";
    // Counts are compared with this starting value, so earlier syncs do not matter. From n, the
    // plain write gives n + 1, the write with a backup n + 2, and the failed write leaves n + 2.
    const int before = fu()->folderSyncCount();
    ASSERT_TRUE(fu()->writeStringAtomically("one", path));
    EXPECT_EQ(fu()->folderSyncCount(), before + 1);
    ASSERT_TRUE(fu()->writeStringKeepingBackup("two", path, path + ".bak"));
    EXPECT_EQ(fu()->folderSyncCount(), before + 2);
    fu()->failNextRenameForTest();
    EXPECT_FALSE(fu()->writeStringAtomically("three", path));
    EXPECT_EQ(fu()->folderSyncCount(), before + 2) << "a failed write renames nothing";
    for (const std::string& p : {path, path + ".bak"}) {
        struct stat st {};
        ASSERT_EQ(stat(p.c_str(), &st), 0);
        // The mask keeps just the permission bits; 0600 lets the owner read and write and gives
        // nobody else access. The backup must be as private as the save.
        EXPECT_EQ(st.st_mode & 0777, 0600u) << p;
    }
}

// Neither writer creates missing parent folders; both report the failure by returning false.
TEST_F(FileUtilsTest, AtomicWriteIntoAMissingFolderFailsAndSaysSo) {
    EXPECT_FALSE(fu()->writeStringAtomically("x", writable() + "/no/such/dir/file"));
    EXPECT_FALSE(fu()->writeStringToFile("x", writable() + "/no/such/dir/file"));
}

}  // namespace
