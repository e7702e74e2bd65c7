#pragma once

// All of Quenmar::Tools.

#include "core/tools/editor_tools.h"
#include "core/tools/file_tools.h"
#include "core/tools/json_tools.h"
#include "core/tools/scene_tools.h"
#include "core/tools/value_tools.h"
#include "core/tools/web_tools.h"
