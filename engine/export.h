// Marks the few names the game library exports to the programs and glue that
// load it; everything else is built hidden and stays inside the library.
#pragma once

#define WB_EXPORT __attribute__((visibility("default")))
