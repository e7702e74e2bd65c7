#include "battle/data/lenient_fields.h"

#include <nlohmann/json.hpp>

#include "core/tools/json_tools.h"

namespace Quenmar::BattleSkill {

void ReadLeniently(const Engine::TypeInfo& info, void* object, const Engine::Json& json) {
    static const Engine::Json kNull;
    static const Engine::JsonContext kContext;
    for (const Engine::Field& field : info.fields) {
        const Engine::Json* member = Quenmar::Tools::FixJsonData(json, field.name);
        if (!member && field.whenMissing) {
            field.whenMissing(field.address(object));
        } else if (auto* integer = field.As<int>(object)) {
            *integer = Quenmar::Tools::FixJsonDataToInt(json, field.name, *integer);
        } else if (auto* real = field.As<float>(object)) {
            *real = Quenmar::Tools::FixJsonDataToFloat(json, field.name, *real);
        } else if (auto* flag = field.As<bool>(object)) {
            *flag = Quenmar::Tools::FixJsonDataToBool(json, field.name, *flag);
        } else if (auto* text = field.As<std::string>(object)) {
            *text = Quenmar::Tools::FixJsonDataToString(json, field.name, *text);
        } else {
            field.ops->read(field.address(object),
                            Engine::JsonReader(member ? *member : kNull, kContext));
        }
    }
}

}  // namespace Quenmar::BattleSkill
