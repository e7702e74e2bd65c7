/*
 * Fills an object from JSON by walking the field list of its type. A missing member is settled
 * first, by the field's own fallback or by a default; a present one goes through the converter for
 * its type. Fields that are not plain are left to their codec.
 */
#include "battle/data/lenient_fields.h"

#include <nlohmann/json.hpp>

#include "core/tools/json_tools.h"

namespace Quenmar::BattleSkill {
namespace {

bool IsPlain(const Engine::Field& field) {
    const std::type_info& type = field.ops->type;
    return type == typeid(int) || type == typeid(float) || type == typeid(bool) ||
           type == typeid(std::string);
}

}  // namespace

void ReadLeniently(const Engine::TypeInfo& info, void* object, const Engine::Json& json,
                   const void* defaults) {
    static const Engine::Json kNull;
    static const Engine::JsonContext kContext;
    for (const Engine::Field& field : info.fields) {
        void* value = field.address(object);
        const Engine::Json* member = Quenmar::Tools::FixJsonData(json, field.name);
        // This comes first, so a field's own fallback wins over `defaults`: a missing focus_type
        // becomes 1 even if the defaults object holds 0.
        if (!member && field.whenMissing) {
            field.whenMissing(value);
        } else if (!member && IsPlain(field)) {
            // Without a defaults object the value stays as it was, usually the member's
            // initializer. The cast only satisfies address(); the defaults object is the source of
            // the copy.
            if (defaults) field.ops->copy(field.address(const_cast<void*>(defaults)), value, {});
        } else if (auto* integer = field.As<int>(object)) {
            *integer = Quenmar::Tools::FixJsonDataToInt(json, field.name);
        } else if (auto* real = field.As<float>(object)) {
            *real = Quenmar::Tools::FixJsonDataToFloat(json, field.name);
        } else if (auto* flag = field.As<bool>(object)) {
            *flag = Quenmar::Tools::FixJsonDataToBool(json, field.name);
        } else if (auto* text = field.As<std::string>(object)) {
            *text = Quenmar::Tools::FixJsonDataToString(json, field.name);
        } else {
            field.ops->read(value, Engine::JsonReader(member ? *member : kNull, kContext));
        }
    }
}

}  // namespace Quenmar::BattleSkill
