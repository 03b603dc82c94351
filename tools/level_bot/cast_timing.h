// The timing of a cast in a fishing level, in frames counted from an accepted
// tap, each figure the state after that frame has run: the swing ends with the
// cast step in frame 36, which turns the line toward the target over 12 frames;
// segment 1, whose box is the hook's, leaves the rod tip after frame 38 and
// flies straight to the target in 48 frames; the retrieve step closes the catch
// window in frame 92, before that frame's catch test. The line is free again
// 212 frames after a tap that caught nothing, or 237 frames after a catch.
// Shared by the players in tools/ that fish through the simulator.
#pragma once

namespace cast_timing {

inline constexpr int kFramesPerSecond = 60;
inline constexpr int kTurnAfter = 36;
inline constexpr int kTurnFrames = 12;
inline constexpr int kFlightAfter = 38;
inline constexpr int kFlightFrames = 48;
inline constexpr int kCatchWindowEnds = 92;
inline constexpr int kMissFreesLine = 212;
inline constexpr int kCatchFreesLine = 237;

// The water a tap may aim at (bounds excluded).
inline constexpr float kWaterLeft = 88, kWaterRight = 1008, kWaterBottom = 60, kWaterTop = 420;

}  // namespace cast_timing
