#pragma once

#include "engine/core/TempFolder.h"

using engine::TempFolder;
