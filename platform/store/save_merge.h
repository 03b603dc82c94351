// How one copy of the game brings its own changes into a save that other
// copies of it (other tabs of a browser) may have changed since this copy last
// read it, so that no copy's stale values undo another's purchases, coins,
// progress or choices:
//   - the balances ("coin", and the pending credit "COINS") add up: this copy's
//     gain or spend since it last read the save is applied to the latest value;
//     a credit another copy has already collected is paid once, not twice;
//   - purchases, the highest level reached and a won level never go back: the
//     higher of the two values stays;
//   - every other key is a choice: the last copy to change it wins.
// A key this copy did not change takes the latest value; when no other copy
// changed anything, the result is exactly this copy's values.
#pragma once

#include "platform/store/values.h"

namespace store {

// `latest`: the save as it stands now; `base`: the save as this copy last read
// (or merged) it; `mine`: this copy's values now.
Values mergeSaves(const Values& latest, const Values& base, const Values& mine);

}  // namespace store
