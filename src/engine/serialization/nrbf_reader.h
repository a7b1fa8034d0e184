#pragma once

#include <deque>
#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "engine/serialization/nrbf_format.h"

namespace engine::nrbf {

// Decodes a whole stream into plain values, whatever the ids and the order of its objects; it makes nothing
// that the stream names. Time and memory stay in proportion to the number of bytes, which must outlive it.
// Every operation throws FormatError where the stream holds something other than what is asked for.
class Reader {
public:
    struct Value {
        PrimitiveType primitive = PrimitiveType::None;  // None for an object, whose id the bits are
        std::int32_t bits = 0;
    };

    // The members of one object.
    struct Members {
        std::span<const std::string_view> names;
        std::span<const Value> values;

        Value operator[](std::string_view name) const;
    };

    explicit Reader(std::string_view bytes);

    Value Root() const { return {.bits = _rootId}; }
    static std::int32_t Primitive(Value value, PrimitiveType type);
    std::string_view String(Value value);
    std::span<const Value> Array(Value value) const;
    // The name of a generic class is given without its arguments. Libraries are not compared.
    Members Object(Value value, std::string_view className) const;

private:
    enum class Kind : std::uint8_t { Object, String, Array };

    // Kept small: touching fresh memory is most of what a large file costs.
    struct Entry {
        Kind kind : 2;
        std::uint32_t size : 30;  // for an object, its place in `_layouts`
        std::uint32_t first;      // a place in `_values`; for a string, in `_bytes`
    };

    struct Layout {
        std::string_view className;
        std::vector<std::string_view> names;
        std::vector<PrimitiveType> primitives;  // None for a member that is a record of its own
    };

    template <class T>
    T Take();
    std::string_view TakeBytes(std::size_t count);
    std::string_view TakeText();
    std::size_t TakeCount();
    RecordType TakeRecordType();
    PrimitiveType TakeTypeDetails(BinaryType kind);
    Value TakePrimitive(PrimitiveType type);
    Value TakeValue(PrimitiveType declared, int depth);
    Value TakeRecord(RecordType type, int depth);
    std::uint32_t TakeLayout(bool hasLibrary);
    void TakeMembers(std::int32_t id, std::uint32_t layout, int depth);
    void TakeArray(std::int32_t id, RecordType type, int depth);

    std::size_t AddContainer(std::int32_t id, Kind kind, std::size_t size, std::size_t valueCount);
    void Add(std::int32_t id, Kind kind, std::size_t size, std::size_t first);
    const Entry& Find(Value value, Kind kind) const;

    std::string_view _bytes;
    std::size_t _position = 0;
    std::int32_t _rootId = 0;
    // Many values can refer to one long string, so what is handed out is limited too.
    std::size_t _textBudget;
    std::vector<Entry> _entries;
    std::vector<Value> _values;
    std::deque<Layout> _layouts;
    // From an id to its place in `_entries`, counted from 1. Ids are usually small and close together.
    std::vector<std::uint32_t> _nearIds;
    std::map<std::int32_t, std::uint32_t> _farIds;
};

}  // namespace engine::nrbf
