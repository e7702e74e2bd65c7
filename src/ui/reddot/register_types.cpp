/*
 * Registers the red-dot graph asset under \".reddot\", its node type and the ReddotInfo component.
 */
#include "ui/reddot/register_types.h"

#include "ui/reddot/reddot_graph.h"
#include "ui/reddot/reddot_info.h"

namespace Quenmar {

void RegisterReddotTypes() {
    Engine::RegisterGraphAsset<ReddotGraph>(".reddot");
    Engine::RegisterGraphNode<ReddotNode>();
    Engine::RegisterComponent<ReddotInfo>();
}

}  // namespace Quenmar
