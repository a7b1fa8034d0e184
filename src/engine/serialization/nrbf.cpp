/*
 * Supplies what the codecs share for generic types: it spells their names, picks bucket counts for
 * hash tables, and stores a list of ints as an object with a separate array, a size and a version.
 */
#include "engine/serialization/nrbf.h"

namespace engine::nrbf::detail {
namespace {

// Expects an odd number of at least 3. Dividing, rather than squaring the divisor, cannot
// overflow.
bool IsPrime(std::int32_t odd) {
    for (std::int32_t divisor = 3; divisor <= odd / divisor; divisor += 2) {
        if (odd % divisor == 0) return false;
    }
    return true;
}

// A list is stored with its spare room, and has some as soon as it holds anything.
void WriteItems(Writer& out, std::int32_t id, const std::vector<int>& list) {
    constexpr std::size_t kLeastCapacity = 4;
    // Three items are stored as four with a 0 at the end; five are stored as five.
    const std::size_t capacity = list.empty() ? 0 : std::max(list.size(), kLeastCapacity);
    out.BeginArray(Codec<int>::TypeOf(), id, capacity);
    for (std::size_t i = 0; i < capacity; ++i) out.Raw(i < list.size() ? list[i] : 0);
}

}  // namespace

Type GenericType(std::string_view name, std::initializer_list<Type> arguments) {
    Type type{.kind = BinaryType::SystemClass, .name = std::string(name)};
    char separator = '[';
    for (const Type& argument : arguments) {
        type.name += std::exchange(separator, ',') + argument.QualifiedName();
    }
    type.name += ']';
    return type;
}

std::int32_t HashSizeFor(std::size_t count) {
    if (count == 0) return 0;
    // Setting the lowest bit makes the number odd: 8 becomes 9, which 3 divides, so the result is
    // 11.
    std::int32_t size = std::max(3, static_cast<std::int32_t>(count) | 1);
    while (!IsPrime(size)) size += 2;
    return size;
}

void Codec<std::vector<int>>::Write(Writer& out, const std::vector<int>& list) {
    static const Class kClass{TypeOf(),
                              {{"_items", {BinaryType::PrimitiveArray, PrimitiveType::Int32}},
                               {"_size", Codec<int>::TypeOf()},
                               {"_version", Codec<int>::TypeOf()}}};
    // The callbacks hold the list by reference, so it must live until the writer has run them.
    out.Reference([&list](Writer& later, std::int32_t id) {
        later.BeginObject(kClass, id);
        later.Reference([&list](Writer& last, std::int32_t itemsId) { WriteItems(last, itemsId, list); });
        later.Raw(static_cast<std::int32_t>(list.size()));
        later.Raw(std::int32_t{list.empty() ? 0 : 1});
    });
}

void Codec<std::vector<int>>::Read(Reader& in, Reader::Value value, std::vector<int>& list) {
    const Reader::Members members = in.Object(value, kList);
    const auto items = in.Array(members["_items"]);
    const auto size = static_cast<std::size_t>(Reader::Primitive(members["_size"], PrimitiveType::Int32));
    // A negative size becomes huge in the cast and is refused here too, before first() would go
    // out of range.
    if (size > items.size()) throw FormatError("a list is longer than its items");
    list.clear();
    for (const Reader::Value item : items.first(size)) {
        list.push_back(Reader::Primitive(item, PrimitiveType::Int32));
    }
}

}  // namespace engine::nrbf::detail
