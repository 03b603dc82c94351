// FileOps for the browser (see browser_save_ops.h): the POSIX operations of the
// in-memory file system, plus writing the save folder through to IndexedDB.
#include "platform/web/browser_save_ops.h"

#include <cerrno>

#include <emscripten.h>
#include <unistd.h>

namespace web {
namespace {

// Hands the completed save to the page, which merges it into the save every
// tab shares in IndexedDB (saves_prejs.js).
EM_JS(void, keepInIndexedDb, (), {
    if (Module.mergeSave) Module.mergeSave();
});

class BrowserSaveOps final : public store::FileOps {
public:
    int inspect(const std::string& path, store::Entry& entry) override { return posix().inspect(path, entry); }
    std::string resolved(const std::string& path) override { return posix().resolved(path); }
    int readFile(const std::string& path, std::string& content, std::size_t limit) override {
        return posix().readFile(path, content, limit);
    }
    int create(const std::string& path, int& handle) override { return posix().create(path, handle); }
    int write(int handle, std::string_view bytes) override { return posix().write(handle, bytes); }
    int sync(int handle) override { return posix().sync(handle); }
    int close(int handle) override { return posix().close(handle); }
    int rename(const std::string& from, const std::string& to) override { return posix().rename(from, to); }
    int unlink(const std::string& path) override { return posix().unlink(path); }
    // Refused (EMLINK): the store then keeps its previous copy as a copy.
    int link(const std::string& from, const std::string& to) override { return posix().link(from, to); }
    // A lock in the page's memory: two tabs of the game do not see each other's.
    int lock(const std::string& path, int& handle) override { return posix().lock(path, handle); }

    int renameNoReplace(const std::string& from, const std::string& to) override {
        if (::access(to.c_str(), F_OK) == 0) return EEXIST;
        return rename(from, to);
    }

    // The point where a save is complete: it goes to IndexedDB now.
    int syncDirectory(const std::string& directory) override {
        if (::access(directory.c_str(), F_OK) != 0) return errno != 0 ? errno : EIO;
        keepInIndexedDb();
        return 0;
    }

private:
    static store::FileOps& posix() { return store::FileOps::posix(); }
};

}  // namespace

store::FileOps& browserSaveOps() {
    static BrowserSaveOps ops;
    return ops;
}

}  // namespace web
