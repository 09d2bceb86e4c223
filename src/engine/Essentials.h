#pragma once

// What nearly every source file of the game uses. Headers include only what they name.
#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Random.h"
#include "engine/content/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
