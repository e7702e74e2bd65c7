/*
 * Tags a value with a one-letter flag and later turns it back into a general Value. Construction
 * takes the flag from the value's type through DELEGATE_MAP, and GetObjectValue picks the field by
 * that flag. The letters tie the map to the chain of tests, so a change to one needs the same
 * change in the other.
 */
#include "startup/game_code/inspector_parameter.h"

namespace Framework {

using namespace Engine;

// Types are matched exactly: typeid(short) is not found, although a short would fit in intValue.
const std::map<std::type_index, std::string> InspectorParameter::DELEGATE_MAP{
    {typeid(bool), "B"},         {typeid(std::int32_t), "I"},  {typeid(std::uint32_t), "X"},
    {typeid(std::int64_t), "L"}, {typeid(std::uint64_t), "A"}, {typeid(float), "F"},
    {typeid(double), "D"},       {typeid(std::string), "S"},   {typeid(SceneObject), "O"},
    {typeid(Transform), "T"},
};

std::string InspectorParameter::CastFlag(std::type_index type) {
    const auto flag = DELEGATE_MAP.find(type);
    return flag == DELEGATE_MAP.end() ? "" : flag->second;
}

// The flag comes from the object's own type. Hold would look up the type of the Ref around it,
// which the map does not list.
InspectorParameter::InspectorParameter(const Ref<SceneObject>& value)
    : useFlag(CastFlag(typeid(SceneObject))), gameObject(value) {}

InspectorParameter::InspectorParameter(const Ref<Transform>& value)
    : useFlag(CastFlag(typeid(Transform))), transform(value) {}

void InspectorParameter::Describe(Fields<InspectorParameter>& fields) {
    fields.Add("intValue", &InspectorParameter::intValue);
    fields.Add("uintValue", &InspectorParameter::uintValue);
    fields.Add("longValue", &InspectorParameter::longValue);
    fields.Add("ulongValue", &InspectorParameter::ulongValue);
    fields.Add("boolValue", &InspectorParameter::boolValue);
    fields.Add("stringValue", &InspectorParameter::stringValue);
    fields.Add("floatValue", &InspectorParameter::floatValue);
    fields.Add("useFlag", &InspectorParameter::useFlag);
    fields.Add("gameObject", &InspectorParameter::gameObject);
    fields.Add("transform", &InspectorParameter::transform);
}

// Only the flag decides, whatever the other fields contain: a parameter built from the
// std::int32_t 7 has the flag "I" and gives back 7.
Value InspectorParameter::GetObjectValue() const {
    if (useFlag == "B") return boolValue;
    if (useFlag == "I") return intValue;
    if (useFlag == "X") return uintValue;
    if (useFlag == "L") return longValue;
    if (useFlag == "A") return ulongValue;
    if (useFlag == "F") return floatValue;
    if (useFlag == "S") return stringValue;
    if (useFlag == "O") return gameObject;
    if (useFlag == "T") return transform;
    return {};
}

}  // namespace Framework
