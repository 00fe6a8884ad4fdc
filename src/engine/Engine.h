#pragma once

// The engine's whole public interface.

#include "engine/Libraries.h"
#include "engine/anim/Tweens.h"
#include "engine/base/Clock.h"
#include "engine/base/Error.h"
#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/base/Random.h"
#include "engine/base/Signal.h"
#include "engine/base/Task.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Script.h"
#include "engine/system/Crypto.h"
#include "engine/system/DateTime.h"
#include "engine/system/Files.h"
#include "engine/system/Json.h"
#include "engine/system/Log.h"
#include "engine/system/Resources.h"
#include "engine/system/Settings.h"
#include "engine/system/Strings.h"
#include "engine/view/Attributes.h"
