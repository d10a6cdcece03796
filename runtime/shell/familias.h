// The builtin families the runtime carries besides the engine's own, in one table that the
// driver binds before the engine starts. A new family (a subsystem's builtins) joins here.
#pragma once

#include "player/driver.h"

// Ends with a null entry.
extern const FamiliaBuiltins familiasRuntime[];
