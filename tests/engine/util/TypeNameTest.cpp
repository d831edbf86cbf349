/*
 * Compares DemangledName with the C++ ABI's own demangler on class names it reads, and with the
 * raw type name on those it leaves alone. The types declared first exist only to give typeid names
 * of different shapes: nested, templated, anonymous and with template values.
 */
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/util/TypeName.h"

namespace {

struct Local {};
template <typename A, typename B>
struct Pair {};
enum class Side { Left, Right };
template <typename T, Side S, int N, bool B>
struct Valued {};

}  // namespace

namespace outer::inner {
struct Deep {
    struct Nested {};
};
template <typename T>
struct Box {};
}  // namespace outer::inner

struct Global {};

namespace {

// The demangler returns a malloc'ed buffer, so the pointer frees it with std::free, after the
// result string has copied it. If demangling fails, the mangled name is returned.
std::string Abi(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : type.name();
}

TEST(TypeName, ReadsClassNamesAsTheAbisDemanglerWritesThem) {
    const std::vector<const std::type_info*> types = {
        &typeid(Global),
        &typeid(outer::inner::Deep),
        &typeid(outer::inner::Deep::Nested),
        &typeid(Local),
        &typeid(outer::inner::Box<int>),
        &typeid(outer::inner::Box<outer::inner::Box<float>>),
        &typeid(Pair<outer::inner::Deep, outer::inner::Deep>),  // a substitution
        &typeid(Pair<unsigned long long, Local>),
        &typeid(outer::inner::Box<Pair<bool, outer::inner::Deep::Nested>>),
        &typeid(Valued<outer::inner::Deep, Side::Right, -3, true>),  // values of a template
    };
    for (const std::type_info* t : types) EXPECT_EQ(engine::DemangledName(*t), Abi(*t));
    // Written out in full, so that these two names don't depend on what Abi returns.
    EXPECT_EQ(engine::TypeNameOf<outer::inner::Deep::Nested>(), "outer::inner::Deep::Nested");
    EXPECT_EQ(engine::TypeNameOf<Local>(), "(anonymous namespace)::Local");
}

// Getting type.name() back unchanged is the agreed sign of a name that was not read: int* stays
// "Pi" under this ABI. A type that becomes readable belongs in the list above instead.
TEST(TypeName, KeepsTheMangledNameOfWhatItDoesNotRead) {
    // Standard library types with their allocators, pointers and functions.
    for (const std::type_info* t : {&typeid(std::vector<int>), &typeid(int*),
                                    &typeid(void (*)(int)), &typeid(std::map<int, int>)})
        EXPECT_EQ(engine::DemangledName(*t), t->name());
}

}  // namespace
