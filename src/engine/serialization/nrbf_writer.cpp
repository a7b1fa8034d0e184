/*
 * Builds one binary stream, starting from a callback that writes the root object. Write puts out
 * the header and the library, runs that callback, and then runs the bodies that Reference has
 * queued until none are left. A class description or a string is written in full once and
 * afterwards named by the id it got then. Objects, value types and strings draw their ids from one
 * counter, so the order of the calls decides the numbering.
 */
#include "engine/serialization/nrbf_writer.h"

#include <algorithm>

namespace engine::nrbf {
namespace {

constexpr const char* kOwnLibrary = "Emberline, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr const char* kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;

}  // namespace

std::string Type::QualifiedName() const {
    return "[" + name + ", " + (kind == BinaryType::Class ? kOwnLibrary : kSystemLibrary) + "]";
}

std::string Writer::Write(const Body& root) {
    constexpr std::int32_t kNoHeaders = -1, kMajorVersion = 1, kMinorVersion = 0;
    Writer writer;
    writer.Raw(RecordType::StreamHeader);
    for (const std::int32_t field : {kRootId, kNoHeaders, kMajorVersion, kMinorVersion}) writer.Raw(field);
    writer.Raw(RecordType::BinaryLibrary);
    writer.Raw(kLibraryId);
    writer.Text(kOwnLibrary);

    writer._lastId = kLibraryId;
    root(writer, kRootId);
    // An entry leaves the queue only after its body has run, because `id` and `body` are
    // references into it. The body may queue more meanwhile: adding at the end of a deque leaves
    // such references valid.
    for (; !writer._waiting.empty(); writer._waiting.pop_front()) {
        const auto& [id, body] = writer._waiting.front();
        body(writer, id);
    }
    writer.Raw(RecordType::MessageEnd);
    // Extend grows the string ahead of need, so the spare tail is cut off.
    writer._bytes.resize(writer._length);
    return std::move(writer._bytes);
}

void Writer::BeginObject(const Class& objectClass, std::int32_t id) {
    // Classes are told apart by address. The id found is that of the first object of the class,
    // whose description the short record borrows.
    const auto known = std::ranges::find(_described, &objectClass, [](auto entry) { return entry.first; });
    if (known == _described.end()) return Describe(objectClass, id);
    Raw(RecordType::ClassWithId);
    Raw(id);
    Raw(known->second);
}

void Writer::BeginArray(const Type& itemType, std::int32_t id, std::size_t length) {
    constexpr std::uint8_t kSingleDimension = 0;
    constexpr std::int32_t kRank = 1;
    const bool primitive = itemType.kind == BinaryType::Primitive;
    if (!primitive) _stringIds.Reserve(_stringIds.Count() + length);
    Raw(primitive ? RecordType::ArraySinglePrimitive : RecordType::BinaryArray);
    Raw(id);
    if (!primitive) {
        Raw(kSingleDimension);
        Raw(kRank);
    }
    Raw(static_cast<std::int32_t>(length));
    // The record type already says when the items are primitive, so the kind is written for other
    // items alone.
    if (!primitive) Raw(itemType.kind);
    TypeDetails(itemType);
}

void Writer::Reference(Body body) {
    Raw(RecordType::MemberReference);
    Raw(_waiting.emplace_back(NextId(), std::move(body)).first);
}

void Writer::String(std::string_view text) {
    // An id is drawn even for a repeated text, which leaves a gap: if a text gets 3, writing it
    // again refers to 3 but uses up 4, and the next object is 5.
    const std::int32_t freshId = NextId();
    std::int32_t& id = _stringIds[text];
    const bool isNew = id == 0;
    if (isNew) id = freshId;
    Raw(isNew ? RecordType::BinaryObjectString : RecordType::MemberReference);
    Raw(id);
    if (isNew) Text(text);
}

// The length comes first, seven bits to a byte.
void Writer::Text(std::string_view text) {
    std::size_t length = text.size();
    // The low bits go first, and a set high bit says that more follow: 300 becomes 0xAC, 0x02.
    for (; length >= 0x80; length >>= 7) Raw(static_cast<std::uint8_t>(length | 0x80));
    Raw(static_cast<std::uint8_t>(length));
    text.copy(Extend(text.size()), text.size());
}

void Writer::Describe(const Class& objectClass, std::int32_t id) {
    _described.emplace_back(&objectClass, id);
    const bool own = objectClass.type.kind == BinaryType::Class;
    Raw(own ? RecordType::ClassWithMembersAndTypes : RecordType::SystemClassWithMembersAndTypes);
    Raw(id);
    Text(objectClass.type.name);
    Raw(static_cast<std::int32_t>(objectClass.members.size()));
    for (const auto& member : objectClass.members) Text(member.name);
    // The format groups all names, then all kinds, then all details, hence the separate passes.
    for (const auto& member : objectClass.members) Raw(member.type.kind);
    for (const auto& member : objectClass.members) TypeDetails(member.type);
    if (own) Raw(kLibraryId);
}

void Writer::TypeDetails(const Type& type) {
    if (type.primitive != PrimitiveType::None) Raw(type.primitive);
    if (type.kind == BinaryType::SystemClass || type.kind == BinaryType::Class) Text(type.name);
    if (type.kind == BinaryType::Class) Raw(kLibraryId);
}

}  // namespace engine::nrbf
