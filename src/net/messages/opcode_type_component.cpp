/*
 * Keeps a two-way map of opcodes and types beside a table of instances and their modules.
 * Registering first removes another module's claims on the opcode or the type, then adds to both.
 */
#include "net/messages/opcode_type_component.h"

namespace NetMessage {

void OpcodeTypeComponent::OnBuild() {
    opcodeTypes.Clear();
    typeMessages.clear();
}

void OpcodeTypeComponent::Register(std::int32_t opcode, Type type, ModuleId module) {
    // Created first, so a failure here leaves both tables as they were.
    const AnyMessage instance = type.Create();
    ForgetIfForeign(opcode, module);
    // Covers a type whose opcode changed: if another module had it under 1001 and it now comes as
    // 1002, the entry for 1001 goes. ContainsValue is asked because GetOpcode returns 0 for an
    // unknown type.
    if (opcodeTypes.ContainsValue(type)) ForgetIfForeign(GetOpcode(type), module);

    opcodeTypes.Add(opcode, type);
    if (!typeMessages.emplace(opcode, Registration{instance, module}).second) {
        throw Engine::ArgumentError("The opcode {} is already registered", opcode);
    }
}

void OpcodeTypeComponent::ForgetIfForeign(std::int32_t opcode, ModuleId module) {
    const auto found = typeMessages.find(opcode);
    if (found == typeMessages.end() || found->second.module == module) return;
    typeMessages.erase(found);
    opcodeTypes.RemoveByKey(opcode);
}

AnyMessage OpcodeTypeComponent::GetInstance(std::int32_t opcode) const {
    const auto found = typeMessages.find(opcode);
    if (found != typeMessages.end()) return found->second.instance;
    throw Engine::ArgumentError("The opcode {} is not registered", opcode);
}

}  // namespace NetMessage
