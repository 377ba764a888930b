// Builds the objects that scene files describe. `Scenes` calls it to load a scene; nothing else needs to.
#pragma once

namespace Engine {

class Scene;

// Fills `scene` with the objects of the content file "scenes/<its name>", dormant, with every reference resolved.
// Throws ContentError naming the file and the field of each mistake; what it built by then stays dormant in
// `scene`, which the caller then discards.
void ReadSceneFile(Scene& scene);

} // namespace Engine
