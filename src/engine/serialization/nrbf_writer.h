#pragma once

#include <cstring>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/dictionary.h"
#include "engine/serialization/nrbf_format.h"

namespace engine::nrbf {

// The declared type of a member or of an array's items.
struct Type {
    BinaryType kind = BinaryType::Primitive;
    PrimitiveType primitive = PrimitiveType::None;
    std::string name;

    // With its library, as it stands in the name of a generic class.
    std::string QualifiedName() const;
};

struct Class {
    struct Member {
        std::string_view name;
        Type type;
    };

    Type type;
    std::vector<Member> members;
};

// Writes one stream, with its objects numbered and ordered as the format's usual writers have them: what is
// referred to follows breadth first. Whatever it is given must stay in place until Write returns.
class Writer {
public:
    // Writes the object with that id.
    using Body = std::function<void(Writer&, std::int32_t id)>;

    static std::string Write(const Body& root);

    // The values of the members follow, in order.
    void BeginObject(const Class& objectClass, std::int32_t id);
    // The same for a value type, which stands in the place of a member or an item.
    void BeginValue(const Class& valueClass) { BeginObject(valueClass, -NextId()); }
    void BeginArray(const Type& itemType, std::int32_t id, std::size_t length);

    void Reference(Body body);
    void String(std::string_view text);

    template <class T>
    void Raw(T value) {
        std::memcpy(Extend(sizeof value), &value, sizeof value);
    }

private:
    std::int32_t NextId() { return ++_lastId; }
    // Where the next `count` bytes go. A large file is a great many tiny pieces, so this has to be inlined,
    // which a string's append is not.
    char* Extend(std::size_t count) {
        constexpr std::size_t kStep = 4096;
        if (_length + count > _bytes.size()) _bytes.resize(_length + count + kStep);
        return _bytes.data() + std::exchange(_length, _length + count);
    }
    void Text(std::string_view text);
    void Describe(const Class& objectClass, std::int32_t id);
    void TypeDetails(const Type& type);

    std::string _bytes;
    std::size_t _length = 0;  // of the part that is written
    std::int32_t _lastId = 0;
    std::deque<std::pair<std::int32_t, Body>> _waiting;
    std::vector<std::pair<const Class*, std::int32_t>> _described;
    Dictionary<std::string_view, std::int32_t> _stringIds;
};

}  // namespace engine::nrbf
