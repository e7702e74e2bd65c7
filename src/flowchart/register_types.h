#pragma once

namespace Quenmar {

// Makes ".flowchart" files and every kind of flowchart node loadable.
void RegisterFlowchartTypes();

}  // namespace Quenmar
