// The game as a platform sees it: its design area, its start hook, its scenes
// by class name, its reward entry and its parental gate in front of links. The
// program that runs the game on a platform hands this to the platform.
#pragma once

#include "engine/game_link.h"

engine::GameLink whiskerbayGame();
