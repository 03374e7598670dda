#pragma once
// The renderer of a particle effect in the world: its sorting and how
// sprite masks affect it.

#include "platform/rendering/renderer.h"

namespace platform {

class ParticleSystemRenderer : public Cloneable<ParticleSystemRenderer, Renderer> {};

}  // namespace platform
