/*
 * The constructor goes through the stream once and files each object under its id; the other
 * public calls then resolve values on demand. A member that holds an object is kept as that
 * object's id, so it may refer to one that comes later, and a missing object or a wrong kind shows
 * only at the lookup. The values of all containers lie in one shared row, each container owning a
 * stretch of it. Texts are views into the input, which must outlive them.
 */
#include "engine/serialization/nrbf_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>

namespace engine::nrbf {
namespace {

// Sizes and positions are stored in 32 bits, so the input must stay below that range.
constexpr std::size_t kLongest = 1 << 30;
// Records within records are read by recursion, so this also bounds the call stack.
constexpr int kDeepest = 32;
// A stream of 1000 bytes can hand out at most 4000 bytes of text.
constexpr std::size_t kUsesOfAString = 4;
constexpr std::size_t kBytesOfASmallObject = 10;

[[noreturn]] void Fail(const char* complaint) {
    throw FormatError(complaint);
}

inline void Require(bool condition, const char* complaint) {
    if (!condition) Fail(complaint);
}

// 0, -1, 1, -2 ... become 0, 1, 2, 3 ...
std::uint32_t Unsigned(std::int32_t id) {
    // Ids near zero on either side stay small enough for a table. For -2, the shift gives
    // 0xFFFFFFFC and the exclusive or with all ones turns it into 3.
    return static_cast<std::uint32_t>(id) << 1 ^ static_cast<std::uint32_t>(id >> 31);
}

}  // namespace

Reader::Value Reader::Members::operator[](std::string_view name) const {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) throw FormatError(fmt::format("the member {} is missing", name));
    return values[static_cast<std::size_t>(found - names.begin())];
}

Reader::Reader(std::string_view bytes) : _bytes(bytes), _textBudget(kUsesOfAString * bytes.size()) {
    Require(bytes.size() < kLongest, "it is too long");
    Require(Take<RecordType>() == RecordType::StreamHeader, "it has no stream header");
    _rootId = Take<std::int32_t>();
    Take<std::int32_t>();  // the id of the headers of a remote call
    Require(Take<std::int32_t>() == 1 && Take<std::int32_t>() == 0, "its format version is unknown");

    const std::size_t likelyObjects = bytes.size() / kBytesOfASmallObject;
    // Filled with 0, which means that no entry has the id. For 1000 bytes there are 200 places;
    // ids beyond them go to _farIds.
    _nearIds.resize(2 * likelyObjects);
    _entries.reserve(likelyObjects);
    _values.reserve(2 * likelyObjects);
    for (RecordType type = TakeRecordType(); type != RecordType::MessageEnd; type = TakeRecordType()) {
        TakeRecord(type, 0);
    }
}

// For a reference, the primitive is None and the bits are an id, which is how Find uses this.
std::int32_t Reader::Primitive(Value value, PrimitiveType type) {
    Require(value.primitive == type, "a value has the wrong type");
    return value.bits;
}

std::string_view Reader::String(Value value) {
    const Entry& entry = Find(value, Kind::String);
    // One stored string can be referred to many times, so each use is charged, not just the first.
    Require(entry.size <= _textBudget, "a string is repeated too often");
    _textBudget -= entry.size;
    return _bytes.substr(entry.first, entry.size);
}

std::span<const Reader::Value> Reader::Array(Value value) const {
    const Entry& entry = Find(value, Kind::Array);
    return std::span(_values).subspan(entry.first, entry.size);
}

Reader::Members Reader::Object(Value value, std::string_view className) const {
    const Entry& entry = Find(value, Kind::Object);
    // For an object, size is the index of its layout, and the layout tells how many values there
    // are.
    const Layout& layout = _layouts[entry.size];
    if (layout.className != className) throw FormatError(fmt::format("a {} was expected", className));
    return {layout.names, std::span(_values).subspan(entry.first, layout.names.size())};
}

template <class T>
T Reader::Take() {
    T value;
    std::memcpy(&value, TakeBytes(sizeof value).data(), sizeof value);
    return value;
}

std::string_view Reader::TakeBytes(std::size_t count) {
    Require(count <= _bytes.size() - _position, "it ends too early");
    _position += count;
    return {_bytes.data() + _position - count, count};
}

std::string_view Reader::TakeText() {
    std::uint64_t length = 0;
    // Seven bits come from each byte, lowest first, and a set top bit means that more follow: 0xAC
    // 0x02 gives 44 + 256 = 300. Five bytes are the most.
    for (int shift = 0;; shift += 7) {
        Require(shift <= 28, "a string's length is malformed");
        const auto byte = Take<std::uint8_t>();
        length |= std::uint64_t{byte & 0x7fU} << shift;
        if (byte < 0x80) return TakeBytes(length);
    }
}

std::size_t Reader::TakeCount() {
    const auto count = Take<std::uint32_t>();
    // Whatever is counted takes at least a byte, so a larger count is false. It is checked before
    // anything is sized by it; a negative one reads as huge.
    Require(count <= _bytes.size() - _position, "a count exceeds the bytes left");
    return count;
}

// A library may be declared before any record.
RecordType Reader::TakeRecordType() {
    auto type = Take<RecordType>();
    for (; type == RecordType::BinaryLibrary; type = Take<RecordType>()) {
        Take<std::int32_t>();
        TakeText();
    }
    return type;
}

PrimitiveType Reader::TakeTypeDetails(BinaryType kind) {
    Require(kind <= BinaryType::PrimitiveArray, "a member's type is unknown");
    if (kind == BinaryType::SystemClass || kind == BinaryType::Class) TakeText();
    if (kind == BinaryType::Class) Take<std::int32_t>();
    if (kind == BinaryType::PrimitiveArray) Take<PrimitiveType>();
    if (kind != BinaryType::Primitive) return PrimitiveType::None;
    const auto primitive = Take<PrimitiveType>();
    Require(primitive != PrimitiveType::None, "a primitive's type is unknown");
    return primitive;
}

Reader::Value Reader::TakePrimitive(PrimitiveType type) {
    if (type == PrimitiveType::Boolean) return {type, Take<std::uint8_t>() != 0};
    Require(type == PrimitiveType::Int32 || type == PrimitiveType::Single, "a primitive's type is unknown");
    return {type, Take<std::int32_t>()};
}

Reader::Value Reader::TakeValue(PrimitiveType declared, int depth) {
    return declared != PrimitiveType::None ? TakePrimitive(declared)
                                           : TakeRecord(TakeRecordType(), depth + 1);
}

Reader::Value Reader::TakeRecord(RecordType type, int depth) {
    Require(depth <= kDeepest, "it is nested too deeply");
    if (type == RecordType::ObjectNull) return {};
    if (type == RecordType::MemberPrimitiveTyped) return TakePrimitive(Take<PrimitiveType>());

    // The two kinds above carry no id, so they had to be dealt with first. For a reference this is
    // the id of its target.
    const auto id = Take<std::int32_t>();
    switch (type) {
        case RecordType::MemberReference: break;
        case RecordType::BinaryObjectString: {
            const auto length = TakeText().size();
            Add(id, Kind::String, length, _position - length);
            break;
        }
        case RecordType::ClassWithId:
            // Reuses the layout of an earlier object, which must already have been filed.
            TakeMembers(id, Find({.bits = Take<std::int32_t>()}, Kind::Object).size, depth);
            break;
        case RecordType::SystemClassWithMembersAndTypes: TakeMembers(id, TakeLayout(false), depth); break;
        case RecordType::ClassWithMembersAndTypes: TakeMembers(id, TakeLayout(true), depth); break;
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive: TakeArray(id, type, depth); break;
        default: throw FormatError("it holds an unknown kind of record");
    }
    return {.bits = id};
}

std::uint32_t Reader::TakeLayout(bool hasLibrary) {
    // Members are looked up by name, once for each use of their object.
    constexpr std::size_t kMostMembers = 64;
    Layout& layout = _layouts.emplace_back();
    const std::string_view fullName = TakeText();
    layout.className = fullName.substr(0, fullName.find('['));
    const std::size_t count = TakeCount();
    Require(count <= kMostMembers, "a class has too many members");
    for (std::size_t i = 0; i < count; ++i) layout.names.push_back(TakeText());
    // The bytes for the kinds stand together, and the details of each follow after all of them in
    // the same order.
    for (const char kind : TakeBytes(count)) {
        layout.primitives.push_back(TakeTypeDetails(static_cast<BinaryType>(kind)));
    }
    if (hasLibrary) Take<std::int32_t>();
    return static_cast<std::uint32_t>(_layouts.size() - 1);
}

void Reader::TakeMembers(std::int32_t id, std::uint32_t layout, int depth) {
    // Reading a member can add layouts while this reference is held, so _layouts must keep its
    // elements in place as it grows.
    const auto& primitives = _layouts[layout].primitives;
    std::size_t place = AddContainer(id, Kind::Object, layout, primitives.size());
    // The right side runs before the left one is indexed, so a nested container may enlarge
    // _values in the meantime.
    for (const PrimitiveType declared : primitives) _values[place++] = TakeValue(declared, depth);
}

void Reader::TakeArray(std::int32_t id, RecordType type, int depth) {
    const bool general = type == RecordType::BinaryArray;
    if (general)
        Require(Take<std::uint8_t>() == 0 && Take<std::int32_t>() == 1, "an array is not a plain row");
    const std::size_t count = TakeCount();
    const PrimitiveType declared = TakeTypeDetails(general ? Take<BinaryType>() : BinaryType::Primitive);
    const std::size_t first = AddContainer(id, Kind::Array, count, count);
    for (std::size_t i = 0; i < count; ++i) _values[first + i] = TakeValue(declared, depth);
}

std::size_t Reader::AddContainer(std::int32_t id, Kind kind, std::size_t size, std::size_t valueCount) {
    const std::size_t first = _values.size();
    // Nested containers could each claim the same bytes. In 1000 bytes, an array of 900 within an
    // array of 900 is refused, since 1800 values cannot fit.
    Require(first + valueCount <= _bytes.size(), "it claims more values than it has bytes");
    // Filed before its members are read, so an object inside it can already reuse its layout.
    Add(id, kind, size, first);
    _values.resize(first + valueCount);
    return first;
}

void Reader::Add(std::int32_t id, Kind kind, std::size_t size, std::size_t first) {
    std::uint32_t& place = Unsigned(id) < _nearIds.size() ? _nearIds[Unsigned(id)] : _farIds[id];
    Require(id != 0 && place == 0, "an object's id is 0 or used twice");
    _entries.push_back(Entry{kind, static_cast<std::uint32_t>(size), static_cast<std::uint32_t>(first)});
    // The place is the index plus one, keeping 0 for ids without an entry.
    place = static_cast<std::uint32_t>(_entries.size());
}

const Reader::Entry& Reader::Find(Value value, Kind kind) const {
    const std::int32_t id = Primitive(value, PrimitiveType::None);
    std::uint32_t place = 0;
    if (Unsigned(id) < _nearIds.size()) {
        place = _nearIds[Unsigned(id)];
    } else if (const auto found = _farIds.find(id); found != _farIds.end()) {
        place = found->second;
    }
    Require(place != 0, "an object is missing");
    Require(_entries[place - 1].kind == kind, "a value has the wrong type");
    return _entries[place - 1];
}

}  // namespace engine::nrbf
