#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

// A linker's symbol as it was written in the source.
std::string Demangle(const char* symbol);

// "Quenmar::Shake"
std::string FullTypeName(const std::type_info& type);

// "Shake"
std::string TypeName(const std::type_info& type);

}  // namespace Engine
