#pragma once

namespace engine::di {
class Builder;
}

namespace game {

// Registers the engine's services of the running game (scene loader, localisation, audio, platform
// stand-in, cursor) as instances, so game code gets them by injection like everything else it uses. The
// root scope does this first; a test scope of a few services does it too.
void RegisterEngineServices(engine::di::Builder& builder);

}  // namespace game
