#pragma once
// A unique soldier's personality: the master rows (the lines a soldier speaks) use it too, so it
// lives with them.
#include "masterdata/types/PersonalityType.h"
