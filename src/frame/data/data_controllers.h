#pragma once

#include "frame/data/game_buildings_controller.h"
#include "frame/data/game_progress_controller.h"
#include "frame/data/game_resources_controller.h"
#include "frame/data/game_tiles_controller.h"
#include "frame/data/game_upgrades_controller.h"
