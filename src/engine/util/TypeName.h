#pragma once
// Readable C++ type names for log lines.
#include <string>
#include <typeinfo>

namespace engine {

std::string DemangledName(const std::type_info& type);

template <typename T>
std::string TypeNameOf() {
    return DemangledName(typeid(T));
}

}  // namespace engine
