// whiskerbay: the launcher of the desktop game, which lives in the game library.
#include "desktop_entry.h"

int main(int argc, char** argv) { return whiskerbayDesktopMain(argc, argv); }
