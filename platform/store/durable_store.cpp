// Loading, keeping aside and saving the game's store file.
#include "platform/store/durable_store.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/store/path_safety.h"
#include "platform/store/save_format.h"
#include "platform/store/save_merge.h"

namespace store {
namespace {

constexpr int kMaxKeptAside = 1000;

// A browser build without threads writes on the caller's thread whatever it asks for.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreads = false;
#else
constexpr bool kThreads = true;
#endif

std::string describe(int error) { return std::strerror(error); }

// Why a file could not be read, in a few words.
std::string readProblem(int error) {
    switch (error) {
    case EISDIR: return "it is a directory";
    case EINVAL: return "it is not a regular file";
    case EFBIG: return "it is larger than " + std::to_string(DurableStore::kMaxFileBytes / (1 << 20)) + " MB";
    default: return describe(error);
    }
}

void printToStderr(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

}  // namespace

// Missing and Damaged stay apart because only a damaged file has to be moved aside, and only two
// missing files mean a first run. `problem` is filled for Damaged alone.
struct DurableStore::Reading {
    enum Kind { Good, Missing, Damaged } kind;
    Values values;
    std::string problem;
};

DurableStore::DurableStore(std::string path, FileOps& ops, Writing writing)
    : path_(std::move(path)),
      directory_(directoryOf(path_)),
      ops_(ops),
      warn_(printToStderr),
      writing_(kThreads ? writing : Writing::OnTheCaller) {}

DurableStore::~DurableStore() {
    writer_.reset();  // the last save reaches the disk while the lock is still held
    if (lockHandle_ >= 0) ops_.close(lockHandle_);
}

DurableStore::Reading DurableStore::read(const std::string& file) {
    std::string text;
    int error = ops_.readFile(file, text, kMaxFileBytes);
    if (error == ENOENT) return {Reading::Missing, {}, {}};
    // Errors other than ENOENT count as damage too, so a file that exists but cannot be opened is
    // moved aside like one with bad content.
    if (error != 0) return {Reading::Damaged, {}, readProblem(error)};
    DecodedSave decoded = decodeSave(text);
    if (!decoded.values) return {Reading::Damaged, {}, decoded.problem};
    return {Reading::Good, std::move(*decoded.values), {}};
}

bool DurableStore::keepAside(const std::string& file, std::string& asidePath, std::string& problem) {
    if (!couldBeOurs(ops_, file, kMaxFileBytes)) {
        problem = "it is not a file this game wrote, so it was left as it is";
        return false;
    }
    for (int n = 1; n <= kMaxKeptAside; ++n) {
        std::string candidate = file + ".unreadable-" + std::to_string(n);
        int error = ops_.renameNoReplace(file, candidate);
        if (error == EEXIST) continue;
        if (error != 0) {
            problem = "it could not be moved aside (" + describe(error) + ")";
            return false;
        }
        ops_.syncDirectory(directory_);  // best effort: a lost rename only means the file is found again
        asidePath = candidate;
        return true;
    }
    problem = "too many unreadable copies are already kept beside it";
    return false;
}

// Another copy of the game owns the save: its values (or its previous good
// copy's) are read, nothing is moved, and nothing will be written.
LoadResult DurableStore::loadWithoutWriting() {
    // The first good copy wins. If neither is good, values_ stays empty as load() left it, and the
    // outcome is InUse all the same.
    for (const std::string& file : {path_, backupPath()}) {
        Reading reading = read(file);
        if (reading.kind == Reading::Good) {
            values_ = std::move(reading.values);
            break;
        }
    }
    return {
        LoadOutcome::InUse,
        {},
        "warning: store file " + path_ + " is in use by another copy of the game; this copy plays on without saving"};
}

LoadResult DurableStore::load() {
    LoadResult result = readSave();
    shared_ = values_;
    return result;
}

bool DurableStore::mergeLatest(std::optional<std::string_view> latestText) {
    DecodedSave latest = latestText ? decodeSave(*latestText) : DecodedSave{shared_, {}};
    if (!latest.values) {
        merged_ = values_;
        return false;
    }
    merged_ = mergeSaves(*latest.values, shared_, values_);
    // Until the merge is written, the shared save holds what was just read.
    shared_ = std::move(*latest.values);
    if (merged_ != values_) {
        values_ = merged_;
        save();
    }
    return true;
}

LoadResult DurableStore::readSave() {
    flush();
    values_.clear();
    fileOnDisk_ = false;
    refused_ = false;
    auto unusable = [&](const std::string& why) {
        refused_ = true;
        return LoadResult{LoadOutcome::Unusable, {}, "error: store file " + path_ + " cannot be used: " + why};
    };
    if (int error = ops_.syncDirectory(directory_)) {
        return unusable("its directory " + directory_ + " cannot be opened (" + describe(error) + ")");
    }
    if (lockHandle_ < 0) {
        // One lock for every name of the save: a link to it from another
        // folder is the same save.
        lockPath_ = ops_.resolved(path_) + ".lock";
        for (const std::string& file : {path_, backupPath(), temporaryPath(), lockPath()}) {
            if (std::string why = refusalToWrite(ops_, file); !why.empty()) {
                return unusable((file == path_ ? why : file + ": " + why) + "; nothing was moved or changed");
            }
        }
        // Without a lock file (a folder that cannot be written) the store goes
        // on unlocked: its saves then fail and say so.
        inUse_ = ops_.lock(lockPath(), lockHandle_) == EWOULDBLOCK;
    }
    if (inUse_) return loadWithoutWriting();

    Reading current = read(path_);
    if (current.kind == Reading::Good) {
        values_ = std::move(current.values);
        fileOnDisk_ = true;
        return {LoadOutcome::Loaded, {}, {}};
    }

    LoadResult result;
    std::string warning = "warning: store file " + path_;
    if (current.kind == Reading::Damaged) {
        std::string problem;
        if (!keepAside(path_, result.keptAside, problem)) {
            return unusable("its content cannot be read (" + current.problem + ") and " + problem);
        }
        warning += " could not be read (" + current.problem + "); it was kept as " + result.keptAside;
    } else {
        warning += " is missing";
    }

    Reading backup = read(backupPath());
    if (backup.kind == Reading::Good) {
        values_ = std::move(backup.values);
        result.outcome = LoadOutcome::RecoveredFromBackup;
        result.warning = warning + "; the game goes on from the previous good copy " + backupPath();
        save();  // puts the save file back in place; on failure the next change tries again
        return result;
    }
    if (backup.kind == Reading::Missing && current.kind == Reading::Missing) return {LoadOutcome::FirstRun, {}, {}};
    if (backup.kind != Reading::Missing) {
        std::string asideBackup, problem;
        if (!keepAside(backupPath(), asideBackup, problem)) {
            return unusable("its previous copy " + backupPath() + " cannot be read (" + backup.problem + ") and " +
                            problem);
        }
        warning +=
            "; its previous copy could not be read either (" + backup.problem + ") and was kept as " + asideBackup;
    }
    result.outcome = LoadOutcome::StartedFromDefaults;
    result.warning = warning + "; the game starts from defaults";
    return result;
}

bool DurableStore::saveFailed(int error, const char* step) {
    if (!failing_.exchange(true)) {
        warn_("warning: could not save to " + path_ + " (" + step + ": " + describe(error) +
              "); the game goes on and tries again on the next change");
    }
    return false;
}

// The current save becomes the previous good copy: a second name for it, or,
// where a second name is refused for any reason (no hard links on the file
// system, a rule of the folder, a passing error), a synced copy of its bytes,
// so that one odd refusal never stops every save after it.
WriteOutcome DurableStore::keepPreviousCopy() {
    if (!fileOnDisk_) return {};
    if (int error = ops_.unlink(backupPath()); error != 0 && error != ENOENT) return {error, "remove old copy"};
    int error = ops_.link(path_, backupPath());
    if (error == 0 || error == ENOENT) return {};
    std::string current;
    if (int readError = ops_.readFile(path_, current, kMaxFileBytes)) return {readError, "read for copy"};
    return writeNewFile(ops_, backupPath(), current);
}

bool DurableStore::write(const std::string& bytes) {
    WriteOutcome outcome = replaceFile(ops_, path_, temporaryPath(), bytes, [this] { return keepPreviousCopy(); });
    if (outcome.replaced) fileOnDisk_ = true;
    if (!outcome.ok()) return saveFailed(outcome.error, outcome.step);
    failing_ = false;
    return true;
}

bool DurableStore::save() {
    if (inUse_ || refused_) return false;
    if (writing_ == Writing::OnTheCaller) return write(encodeSave(values_));
    saveChanges();
    flush();
    return !failing_;
}

void DurableStore::flush() {
    if (writer_) writer_->flush();
}

void DurableStore::saveChanges() {
    if (inUse_ || refused_) return;
    if (writing_ == Writing::OnTheCaller) {
        write(encodeSave(values_));
        return;
    }
    if (!writer_) writer_ = std::make_unique<SaveWriter>([this](const std::string& bytes) { write(bytes); });
    writer_->submit(encodeSave(values_));
}

void DurableStore::change(const std::string& key, Value value) {
    if (!assign(values_, key, value)) return;
    if (inBatch()) batchChanged_ = true;
    else saveChanges();
}

void DurableStore::batchClosed() {
    if (!batchChanged_) return;
    batchChanged_ = false;
    saveChanges();
}

int DurableStore::getInt(const std::string& key, int fallback) { return readInt(values_, key, fallback); }
void DurableStore::setInt(const std::string& key, int value) { change(key, value); }
bool DurableStore::getBool(const std::string& key, bool fallback) { return readBool(values_, key, fallback); }
void DurableStore::setBool(const std::string& key, bool value) { change(key, value); }

}  // namespace store
