// The merge rules of the game's keys (see save_merge.h).
#include "platform/store/save_merge.h"

#include <algorithm>
#include <array>
#include <climits>
#include <string_view>

namespace store {
namespace {

enum class KeyKind { Choice, Balance, NeverBack };

// The game's keys (as names/game_names.h names them, a layer above this one).
constexpr const char* kBalanceKey = "coin";
constexpr const char* kCreditKey = "COINS";

bool isPurchaseKey(std::string_view key) {
    // "boat1" to "boat4", "stick1" to "stick8", "hook1" to "hook8": the price paid.
    for (std::string_view prefix : std::array<std::string_view, 3>{"boat", "stick", "hook"}) {
        if (key.size() == prefix.size() + 1 && key.substr(0, prefix.size()) == prefix && key.back() >= '1' &&
            key.back() <= '8')
            return true;
    }
    return false;
}

KeyKind kindOf(std::string_view key) {
    if (key == kBalanceKey || key == kCreditKey) return KeyKind::Balance;
    if (isPurchaseKey(key) || key == "level" || key == "HighestLevel" || key == "levelWon") return KeyKind::NeverBack;
    return KeyKind::Choice;
}

const Value* find(const Values& values, const std::string& key) {
    auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

// An absent key reads as 0, as the game reads it.
long long number(const Value* value) { return value ? value->asInt() : 0; }

int withinInt(long long n) { return static_cast<int>(std::clamp<long long>(n, INT_MIN, INT_MAX)); }

// The value of a key this copy changed from `base` to `mine`; a key no other
// copy changed meanwhile takes this copy's value, whatever it is.
Value mergedValue(KeyKind kind, const Value* latest, const Value* base, const Value& mine) {
    if (!latest || (base && *latest == *base)) return mine;
    switch (kind) {
    case KeyKind::Balance: return withinInt(number(latest) + number(&mine) - number(base));
    case KeyKind::NeverBack:
        if (mine.isBool()) return Value(mine.asBool() || latest->asBool());
        return std::max(mine.asInt(), latest->asInt());
    case KeyKind::Choice: break;
    }
    return mine;
}

// A credit collected by two copies: the balance gave it twice, the credit went
// below 0. What was paid beyond the credit is taken back from the balance.
void payCreditOnce(Values& merged) {
    auto credit = merged.find(kCreditKey);
    if (credit == merged.end() || credit->second.asInt() >= 0) return;
    const long long overpaid = -static_cast<long long>(credit->second.asInt());
    credit->second = 0;
    auto balance = merged.find(kBalanceKey);
    if (balance != merged.end()) balance->second = withinInt(std::max(0LL, balance->second.asInt() - overpaid));
}

// A balance two copies spent at once keeps nothing below 0.
void noNegativeBalance(Values& merged) {
    auto balance = merged.find(kBalanceKey);
    if (balance != merged.end() && balance->second.asInt() < 0) balance->second = 0;
}

}  // namespace

Values mergeSaves(const Values& latest, const Values& base, const Values& mine) {
    Values merged = latest;
    for (const auto& [key, value] : mine) {
        const Value* before = find(base, key);
        if (before && *before == value) continue;  // not changed here: the latest value stands
        merged[key] = mergedValue(kindOf(key), find(latest, key), before, value);
    }
    if (latest != base) {
        payCreditOnce(merged);
        noNegativeBalance(merged);
    }
    return merged;
}

}  // namespace store
