#pragma once
// Includes a header of the layer above: the check must name this line.
#include "platform/own_layer.h"
#include "corbelin/upper.h"
