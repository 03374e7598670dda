#pragma once
// The part of a UI object that hands its graphic to the canvas. The front
// ends draw graphics straight from the UI tree, so it holds nothing: it
// marks an object made for the canvas, as authoring tools give one.

#include "platform/scene/component.h"

namespace platform {

class CanvasRenderer : public Cloneable<CanvasRenderer> {};

}  // namespace platform
