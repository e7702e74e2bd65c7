#pragma once

namespace Engine {

// Makes the director, the camera brain and the sequencer's own tracks loadable, and ".sequence"
// files.
void RegisterSequencerTypes();

}  // namespace Engine
