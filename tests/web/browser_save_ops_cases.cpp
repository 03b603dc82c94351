// The durable store on the browser's file operations (no hard links, no
// no-replace rename): the same save, previous good copy and kept-aside files
// as on the desktop, and each finished save handed on to be merged into
// IndexedDB.
#include <string>

#include <emscripten.h>
#include <gtest/gtest.h>

#include "platform/store/durable_store.h"
#include "platform/store/save_format.h"
#include "platform/web/browser_save_ops.h"
#include "support/temp_directory.h"

namespace {

using store::DurableStore;
using store::LoadOutcome;
using store::Values;
using test::TempDirectory;

// How many times the page was asked to merge the save into IndexedDB.
EM_JS(int, mergeRequests, (), {
    if (!Module.mergeSave) {
        Module.__wbMerges = 0;
        Module.mergeSave = function() { Module.__wbMerges++; };
    }
    return Module.__wbMerges;
});

TEST(BrowserSaveOps, SavesKeepThePreviousCopyAndReachIndexedDb) {
    TempDirectory dir;
    const std::string save = dir.file("whiskerbay.save");
    DurableStore first(save, web::browserSaveOps());
    EXPECT_EQ(first.load().outcome, LoadOutcome::FirstRun);
    const int before = mergeRequests();
    first.setInt("coin", 5);
    first.setInt("coin", 6);
    first.setInt("coin", 6);  // no change: nothing written
    EXPECT_EQ(mergeRequests() - before, 2);

    DurableStore second(save, web::browserSaveOps());
    EXPECT_EQ(second.load().outcome, LoadOutcome::Loaded);
    EXPECT_EQ(second.values(), (Values{{"coin", 6}}));
    EXPECT_EQ(store::decodeSave(TempDirectory::read(second.backupPath()).value_or("")).values, (Values{{"coin", 5}}));
}

TEST(BrowserSaveOps, UnreadableSaveIsKeptAsideBesideEarlierOnes) {
    TempDirectory dir;
    const std::string save = dir.file("whiskerbay.save");
    TempDirectory::write(save + ".unreadable-1", "kept from before");
    TempDirectory::write(save, "{");
    DurableStore store(save, web::browserSaveOps());
    auto loaded = store.load();
    ASSERT_TRUE(loaded.usable()) << loaded.warning;
    EXPECT_EQ(loaded.outcome, LoadOutcome::StartedFromDefaults);
    EXPECT_EQ(loaded.keptAside, save + ".unreadable-2");
    EXPECT_EQ(TempDirectory::read(save + ".unreadable-1"), "kept from before");
    EXPECT_EQ(TempDirectory::read(loaded.keptAside), "{");
}

TEST(BrowserSaveOps, NoReplaceRenameNeverReplaces) {
    TempDirectory dir;
    const std::string a = dir.file("a"), b = dir.file("b");
    TempDirectory::write(a, "first");
    TempDirectory::write(b, "second");
    store::FileOps& ops = web::browserSaveOps();
    EXPECT_EQ(ops.renameNoReplace(a, b), EEXIST);
    EXPECT_EQ(TempDirectory::read(a), "first");
    EXPECT_EQ(TempDirectory::read(b), "second");
    EXPECT_EQ(ops.renameNoReplace(a, dir.file("c")), 0);
    EXPECT_EQ(TempDirectory::read(dir.file("c")), "first");
    EXPECT_EQ(ops.renameNoReplace(dir.file("missing"), dir.file("d")), ENOENT);
}

}  // namespace
