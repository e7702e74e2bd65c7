#pragma once

// Game modules: game code that arrives as bytes and runs in this process.
//
// A module is a shared object, mapped from memory. It shares the framework's libraries, and so
// their singletons, while its own statics start afresh at every load. None is ever unmapped, since
// listeners, components and tasks may point into it. Loading one runs it: its bytes must come from
// a trusted place, as those of a signed asset bundle do. declaration.h is the module's own side.

#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/host/modules/module_type.h"

namespace Engine {

class GameModule {
public:
    // Throws a FormatError, having run none of it, if the image is not a whole module for this
    // processor and this interface version, and an Error if it cannot be linked. Main thread only.
    static std::shared_ptr<const GameModule> Load(ByteView image);

    // In the order declared.
    std::vector<const ModuleType*> Types() const;

    // Null if there is no type of that name, or none that the value is an instance of.
    const ModuleType* FindType(std::string_view name) const;
    const ModuleType* FindTypeOf(const Value& instance) const;

private:
    std::deque<ModuleType> _types;
};

}  // namespace Engine
