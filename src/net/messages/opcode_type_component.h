#pragma once

#include <cstdint>
#include <unordered_map>

#include "net/entity/component.h"
#include "net/messages/any_message.h"
#include "net/utils/double_map.h"

namespace NetMessage {

// The table of opcodes and message types.
class OpcodeTypeComponent : public Component, public IBuild<> {
public:
    void OnBuild() override;

    // A second use of an opcode is logged and throws. A second opcode for a type is logged, and
    // gets only its instance. But what another module registered gives way in silence, so that a
    // reloaded game module can register everything again.
    void Register(std::int32_t opcode, Type type, ModuleId module = &kThisModule);

    // 0, and null, for what is not registered.
    std::int32_t GetOpcode(Type type) const { return opcodeTypes.GetKeyByValue(type); }
    Type GetType(std::int32_t opcode) const { return opcodeTypes.GetValueByKey(opcode); }

    // The one instance that was made at registration. Throws for an unknown opcode.
    AnyMessage GetInstance(std::int32_t opcode) const;

private:
    struct Registration {
        AnyMessage instance;
        ModuleId module;
    };

    void ForgetIfForeign(std::int32_t opcode, ModuleId module);

    Utils::DoubleMap<std::int32_t, Type> opcodeTypes;
    std::unordered_map<std::int32_t, Registration> typeMessages;
};

}  // namespace NetMessage
