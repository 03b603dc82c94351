// What a platform provides to the engine and the game: audio, the key-value
// store, opening links, the interstitial-ad plug-in, text measurement, leaving
// the process and a view of the words the game sends out.
// The headless backend implements every one deterministically (recording the
// calls); the SDL2 desktop backend for real.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/geometry.h"

namespace engine {

class AudioService {
public:
    virtual ~AudioService() = default;
    virtual void playMusic(const std::string& file, bool loop) = 0;
    virtual void stopMusic() = 0;
    // One-shot effect at pitch 1, pan 0, gain 1.
    virtual void playEffect(const std::string& file) = 0;
    // Stops every sound effect (never the music).
    virtual void stopAllEffects() = 0;
    // The platform's one switch for all sound is off: nothing is heard,
    // whatever the game plays.
    virtual bool muted() const { return false; }
};

// Integers and booleans by key; an absent key reads as the given default.
// Changes made while a batch is open (see StoreBatch) are read back at once
// but kept together: a store that saves them writes them as one save when
// the outermost batch closes, so a crash keeps all of them or none.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    virtual int getInt(const std::string& key, int fallback = 0) = 0;
    virtual void setInt(const std::string& key, int value) = 0;
    virtual bool getBool(const std::string& key, bool fallback = false) = 0;
    virtual void setBool(const std::string& key, bool value) = 0;
    // False while changes live in memory only and will be lost when the game
    // ends: another copy of the game owns the save, there is nowhere to keep
    // one, or writing it fails. The game then tells the grown-up on screen.
    virtual bool keepsChanges() const { return true; }

    // Everything stored, for diagnostics (the simulator's dump).
    virtual std::map<std::string, int> intValues() const { return {}; }
    virtual std::map<std::string, bool> boolValues() const { return {}; }

    void beginBatch() { ++openBatches_; }
    void endBatch() {
        if (openBatches_ > 0 && --openBatches_ == 0) batchClosed();
    }

protected:
    bool inBatch() const { return openBatches_ > 0; }
    // The outermost batch has closed: save what it changed (nothing by default).
    virtual void batchClosed() {}

private:
    int openBatches_ = 0;
};

// Holds a batch of store changes open for its lifetime: every change made
// through the store meanwhile is saved together when it ends.
class StoreBatch {
public:
    explicit StoreBatch(KeyValueStore& store) : store_(store) { store_.beginBatch(); }
    ~StoreBatch() { store_.endBatch(); }
    StoreBatch(const StoreBatch&) = delete;
    StoreBatch& operator=(const StoreBatch&) = delete;

private:
    KeyValueStore& store_;
};

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void open(const std::string& url) = 0;
};

// A link opener that first checks with a grown-up (the game's parental gate)
// unless it is switched off. The game supplies it to stand in front of the
// platform's own opener (GameLink::guardLinks).
class GuardedUrlOpener : public UrlOpener {
public:
    virtual void setEnabled(bool on) = 0;
    virtual bool isEnabled() const = 0;
    // Passes or fails the check on screen now, as a grown-up would; false when none shows.
    virtual bool settle(bool pass) = 0;
};

// An interstitial-ad network plug-in with named placements.
class AdPlugin {
public:
    virtual ~AdPlugin() = default;
    virtual void initialise() = 0;
    virtual void cache(const std::string& placement) = 0;
    virtual bool isAvailable(const std::string& placement) = 0;
    virtual void show(const std::string& placement) = 0;
};

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual Size measure(const std::string& font, int size, const std::string& text) = 0;
};

struct Services {
    AudioService* audio = nullptr;
    KeyValueStore* store = nullptr;
    UrlOpener* urls = nullptr;
    AdPlugin* ads = nullptr;
    TextMeasurer* text = nullptr;
    // Leaves the process at once with the given status (the desktop exits; the
    // headless backend records it).
    std::function<void(int)> exit;
    // Sees every command word the game sends to the platform through its bridge,
    // before the bridge acts on it (the headless backend records them). May be empty.
    std::function<void(const std::string&)> messageSent;
    // Whether the files a scene of the named class draws with are at hand (a
    // browser page fetches most of them while the title plays). Empty: every
    // file is there from the start.
    std::function<bool(const std::string& sceneClass)> sceneFilesArrived;
    // Shows or hides the platform's loading screen over a scene change that
    // waits for its files. May be empty.
    std::function<void(bool shown)> showLoading;
};

}  // namespace engine
