// A key-value store that lives only in memory: for tests and runs that need
// no file. Reads follow the same rules as the durable store.
#pragma once

#include "engine/services.h"
#include "platform/store/values.h"

namespace store {

class MemoryStore : public engine::KeyValueStore {
public:
    int getInt(const std::string& key, int fallback = 0) override { return readInt(values_, key, fallback); }
    void setInt(const std::string& key, int value) override { assign(values_, key, value); }
    bool getBool(const std::string& key, bool fallback = false) override { return readBool(values_, key, fallback); }
    void setBool(const std::string& key, bool value) override { assign(values_, key, value); }

    std::map<std::string, int> intValues() const override { return intsOf(values_); }
    std::map<std::string, bool> boolValues() const override { return boolsOf(values_); }

    const Values& values() const { return values_; }

private:
    Values values_;
};

}  // namespace store
