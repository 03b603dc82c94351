// The names the game's code shares with its save, its scene changes and its
// bridge, each written once: the key-value store's keys, the scene classes
// that are asked for by name, and the bridge's command words.
#pragma once

namespace names {

// Keys of the key-value store (integers unless said otherwise; absent reads as 0).
namespace key {
inline constexpr char kCoin[] = "coin";                   // the coin balance
inline constexpr char kPendingCoins[] = "COINS";          // credit from a watched video, not yet collected
inline constexpr char kBoat[] = "boat";                   // the chosen boat; "boat1" to "boat4" its purchases
inline constexpr char kStick[] = "stick";                 // the chosen rod; "stick1" to "stick8" its purchases
inline constexpr char kHook[] = "hook";                   // the chosen hook; "hook1" to "hook8" its purchases
inline constexpr char kLevel[] = "level";                 // how far the player has come on the level map
inline constexpr char kVideoWatched[] = "Video_Watched";  // boolean: the last reward video was watched
inline constexpr char kGameMode[] = "gameMode";           // read as 1 when absent
inline constexpr char kSelectedLevel[] = "SelectedLevel";
inline constexpr char kHighestLevel[] = "HighestLevel";
}  // namespace key

// Scene classes, as scenes are made and named by class (levels: the level table).
namespace scene {
inline constexpr char kSplash[] = "SplashScene";
inline constexpr char kHome[] = "Home";
inline constexpr char kLevelMap[] = "Selection1";
inline constexpr char kBoat[] = "Play1";
inline constexpr char kRod[] = "Play1a";
inline constexpr char kHook[] = "Play1b";
inline constexpr char kRewardVideo[] = "Reward_Video";
inline constexpr char kParentalGate[] = "ParentalGate";
}  // namespace scene

// The bridge's command words (privateMessage).
namespace word {
inline constexpr char kRateUs[] = "rateUs";
inline constexpr char kMoreGames[] = "moreGames";
inline constexpr char kVibrate[] = "Vibrate";
inline constexpr char kIcon1[] = "icon1";
inline constexpr char kIcon2[] = "icon2";
inline constexpr char kIcon3[] = "icon3";
inline constexpr char kIcon4[] = "icon4";
inline constexpr char kPromo[] = "promo";
inline constexpr char kCacheSlot1[] = "cacheSlot1";
inline constexpr char kShowSlot1[] = "showSlot1";
inline constexpr char kCacheSlot2[] = "cacheSlot2";
inline constexpr char kShowSlot2[] = "showSlot2";
inline constexpr char kCacheSlot3[] = "cacheSlot3";
inline constexpr char kShowSlot3[] = "showSlot3";
}  // namespace word

}  // namespace names
