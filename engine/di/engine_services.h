#pragma once

namespace engine::di {

class Builder;

// Registers the running game's engine services (scene loader, localisation, audio, platform stand-in,
// cursor, physics world, input, drawing, developer switches) as instances of a scope, so game code gets
// them by injection like everything else it uses. The root scope does this first; a test scope of a few
// services does it too.
void RegisterEngineServices(Builder& builder);

}  // namespace engine::di
