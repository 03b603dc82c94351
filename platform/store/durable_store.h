// The game's key-value store, kept in one file and written through on every
// change of value (an unchanged value costs nothing; the changes of a batch
// are written together once the batch closes), on the caller's thread or,
// where the caller must never wait for a disk (the game's frame), on a writer
// thread of the store's own (see SaveWriter: in order, the latest state
// first, each change on the disk within two writes' time). A save writes
// "<file>.tmp" in the same directory, syncs it, keeps the current file as
// "<file>.bak" (a second name, or a synced copy where the file system has no
// hard links), renames the temporary over the file and syncs the directory,
// so a crash at any point leaves either the old save or the new one. A save
// that fails leaves the old file as it was, keeps the values in memory, warns
// once and is tried again on the next change. One store at a time owns a
// save, through a lock on "<file>.lock" beside the save's real file; another
// one finding it taken reads the save but never writes. Whatever is at the
// save's paths that is not a regular file (a folder, a FIFO, a device, a
// socket) makes the path unusable and is left untouched.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services.h"
#include "platform/store/durable_write.h"
#include "platform/store/file_ops.h"
#include "platform/store/save_writer.h"
#include "platform/store/values.h"

namespace store {

enum class LoadOutcome {
    FirstRun,             // no save yet: the game starts from defaults
    Loaded,               // the save file was read
    RecoveredFromBackup,  // the save was missing or unreadable; the previous good copy was used
    StartedFromDefaults,  // the save was unreadable and no good copy was left
    InUse,                // another copy of the game owns the save: read, never written
    Unusable,             // the path cannot be used at all: an error for the caller
};

struct LoadResult {
    LoadOutcome outcome = LoadOutcome::FirstRun;
    std::string keptAside;  // where an unreadable save was moved, if one was
    std::string warning;    // one line for the player's log; empty when all went well
    bool usable() const { return outcome != LoadOutcome::Unusable; }
};

class DurableStore : public engine::KeyValueStore {
public:
    using WarningSink = std::function<void(const std::string&)>;

    // The largest save file read; anything larger is unreadable.
    static constexpr std::size_t kMaxFileBytes = 1 << 20;

    // Where the saves that follow a change are written (always on the caller's
    // thread in a build without threads).
    enum class Writing { OnTheCaller, OnAWriterThread };

    explicit DurableStore(std::string path, FileOps& ops = FileOps::posix(), Writing writing = Writing::OnTheCaller);
    // Waits for the writer thread's last save.
    ~DurableStore() override;
    DurableStore(const DurableStore&) = delete;
    DurableStore& operator=(const DurableStore&) = delete;

    // Reads the save (or the previous good copy). An unreadable file is never
    // overwritten: it is renamed to "<file>.unreadable-N" with the first free N
    // when it is one the game could have written (a regular file of the
    // user's, no larger than a save), else the path is unusable.
    LoadResult load();
    // For saves shared by several copies of the game (the browser's tabs), kept
    // elsewhere and merged there. `latestText` is the shared save as it stands
    // now (none when there is none yet): this store's own changes since it last
    // read the save, or since its last merge was written, are applied to it by
    // the rules of save_merge.h, and the result becomes this store's values and
    // is saved. Once that result is in the shared save, mergeWritten() says so.
    // A `latestText` that is not a good save is replaced by this store's values
    // (false).
    bool mergeLatest(std::optional<std::string_view> latestText);
    void mergeWritten() { shared_ = merged_; }
    // Writes every value now (and waits for it on a writer thread); false if
    // the file could not be written (or belongs to another copy of the game,
    // or its path was found unusable).
    bool save();
    // Returns once every save handed to the writer thread is on the disk (at once without one).
    void flush();

    int getInt(const std::string& key, int fallback = 0) override;
    void setInt(const std::string& key, int value) override;
    bool getBool(const std::string& key, bool fallback = false) override;
    void setBool(const std::string& key, bool value) override;

    // False for a second copy, a refused path, or while the last save failed.
    bool keepsChanges() const override { return !inUse_ && !refused_ && !failing_ && sharedSaveKept_; }
    // Whether the shared save (see mergeLatest) is being kept where it lives.
    void setSharedSaveKept(bool kept) { sharedSaveKept_ = kept; }

    std::map<std::string, int> intValues() const override { return intsOf(values_); }
    std::map<std::string, bool> boolValues() const override { return boolsOf(values_); }

    const Values& values() const { return values_; }
    const std::string& path() const { return path_; }
    std::string backupPath() const { return path_ + ".bak"; }
    std::string temporaryPath() const { return path_ + ".tmp"; }
    // Beside the save's real file, whatever link it was named through (known once loaded).
    const std::string& lockPath() const { return lockPath_; }

    // Where the one-line warning of a failed save goes (standard error unless set).
    void setWarningSink(WarningSink sink) { warn_ = std::move(sink); }

private:
    struct Reading;
    Reading read(const std::string& file);
    bool keepAside(const std::string& file, std::string& asidePath, std::string& problem);
    LoadResult readSave();
    LoadResult loadWithoutWriting();
    WriteOutcome keepPreviousCopy();
    void change(const std::string& key, Value value);
    void batchClosed() override;
    // A save after a change: written now, or handed to the writer thread.
    void saveChanges();
    // Puts one encoded state on the disk (on the writer thread, when there is one).
    bool write(const std::string& bytes);
    bool saveFailed(int error, const char* step);

    std::string path_;
    std::string directory_;
    std::string lockPath_;
    FileOps& ops_;
    Values values_;
    Values shared_;  // the shared save's values as this store last read or wrote them
    Values merged_;  // the last merge's values, until it is written
    bool sharedSaveKept_ = true;
    WarningSink warn_;
    bool fileOnDisk_ = false;    // the save file exists and holds a good save
    int lockHandle_ = -1;        // held while this store owns the save
    bool inUse_ = false;         // another store owns the save
    bool refused_ = false;       // the last load found the path unusable: nothing is written
    bool batchChanged_ = false;  // a value changed while a batch is open
    // The last save failed (and said so); set by the writer, read by the game.
    std::atomic<bool> failing_ = false;
    Writing writing_;
    std::unique_ptr<SaveWriter> writer_;  // made by the first save it writes; last, so it ends first
};

}  // namespace store
