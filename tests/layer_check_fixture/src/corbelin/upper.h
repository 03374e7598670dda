#pragma once
// Includes a header of the layer below, which is allowed.
#include "platform/reaches_up.h"
