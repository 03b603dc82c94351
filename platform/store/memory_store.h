// A key-value store that lives only in memory: for tests and runs that need
// no file, and for a platform with nowhere to keep a save (made with
// Kept::No, it says that its changes are lost at the end).
// Reads follow the same rules as the durable store.
#pragma once

#include "engine/services.h"
#include "platform/store/values.h"

namespace store {

class MemoryStore : public engine::KeyValueStore {
public:
    enum class Kept { AsASave, No };
    explicit MemoryStore(Kept kept = Kept::AsASave) : kept_(kept) {}

    bool keepsChanges() const override { return kept_ == Kept::AsASave; }
    int getInt(const std::string& key, int fallback = 0) override { return readInt(values_, key, fallback); }
    void setInt(const std::string& key, int value) override { assign(values_, key, value); }
    bool getBool(const std::string& key, bool fallback = false) override { return readBool(values_, key, fallback); }
    void setBool(const std::string& key, bool value) override { assign(values_, key, value); }

    std::map<std::string, int> intValues() const override { return intsOf(values_); }
    std::map<std::string, bool> boolValues() const override { return boolsOf(values_); }

    const Values& values() const { return values_; }

private:
    Kept kept_;
    Values values_;
};

}  // namespace store
