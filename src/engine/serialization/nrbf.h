/*
 * Turns records into bytes and back by walking the fields a Schema lists and letting the type of
 * each field choose its Codec. Writing puts the values out in the order in which the class
 * description names them, with nothing to mark which is which, so the two orders have to agree.
 * Reading looks members up by name after the Reader has gone through the whole stream, so there
 * the order is free. Serialize and Deserialize are the ways in, and handle the outermost record.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <tuple>
#include <type_traits>

#include "engine/core/dictionary.h"
#include "engine/serialization/nrbf_reader.h"
#include "engine/serialization/nrbf_writer.h"

namespace engine::nrbf {

// Specialise it for each record, and (with the name alone) for each enumeration:
//
//     template <>
//     struct Schema<Lamp> {
//         static constexpr const char* kName = "Lights.Lamp";
//         static constexpr std::tuple kFields{Field{"lit", &Lamp::lit}, Field{"power", &Lamp::power}};
//     };
template <class T>
struct Schema;

template <class Record, class T>
struct Field {
    std::string_view name;
    T Record::*member;
};

// Takes both types from the member pointer, so a schema need not spell them out.
template <class Record, class T>
Field(const char*, T Record::*) -> Field<Record, T>;

namespace detail {

// How a T is declared (TypeOf), written in the place of a member (Write) and read from there (Read). Unless
// it is specialised below, T is a record.
template <class T>
struct Codec {
    static Type TypeOf() { return {.kind = BinaryType::Class, .name = Schema<T>::kName}; }

    static void Write(Writer& out, const T& record) {
        out.Reference([&record](Writer& later, std::int32_t id) { WriteObject(later, id, record); });
    }

    // Apart from Write because Serialize calls it directly: the outermost record gets its id from
    // the writer and stands in no member's place.
    static void WriteObject(Writer& out, std::int32_t id, const T& record) {
        // One description per record type, built at the first use and passed to the writer for
        // each object of it.
        static const Class kClass = Describe();
        out.BeginObject(kClass, id);
        ForEachField([&]<class M>(Field<T, M> field) { Codec<M>::Write(out, record.*field.member); });
    }

    static void Read(Reader& in, Reader::Value value, T& record) {
        const Reader::Members members = in.Object(value, Schema<T>::kName);
        // A missing member throws, and one that the schema does not list is passed over.
        ForEachField([&]<class M>(Field<T, M> field) {
            Codec<M>::Read(in, members[field.name], record.*field.member);
        });
    }

private:
    static void ForEachField(const auto& visit) {
        // The comma fold visits the fields strictly from left to right, which keeps Describe and
        // WriteObject in step.
        std::apply([&](auto... field) { (visit(field), ...); }, Schema<T>::kFields);
    }

    static Class Describe() {
        Class described{TypeOf()};
        ForEachField([&]<class M>(Field<T, M> field) {
            described.members.push_back({field.name, Codec<M>::TypeOf()});
        });
        return described;
    }
};

template <class T, PrimitiveType kType>
struct PrimitiveCodec {
    static void Write(Writer& out, T value) { out.Raw(value); }

    static void Read(Reader& /*in*/, Reader::Value value, T& result) {
        const std::int32_t bits = Reader::Primitive(value, kType);
        // A bool is not as wide as the stored 32 bits, so it is converted; for a float the same
        // bits are reinterpreted, 0x3F800000 giving 1.
        if constexpr (std::is_same_v<T, bool>) {
            result = bits != 0;
        } else {
            result = std::bit_cast<T>(bits);
        }
    }
};

template <>
struct Codec<bool> : PrimitiveCodec<bool, PrimitiveType::Boolean> {
    static Type TypeOf() { return {BinaryType::Primitive, PrimitiveType::Boolean, "System.Boolean"}; }
};

template <>
struct Codec<int> : PrimitiveCodec<int, PrimitiveType::Int32> {
    static Type TypeOf() { return {BinaryType::Primitive, PrimitiveType::Int32, "System.Int32"}; }
};

template <>
struct Codec<float> : PrimitiveCodec<float, PrimitiveType::Single> {
    static Type TypeOf() { return {BinaryType::Primitive, PrimitiveType::Single, "System.Single"}; }
};

template <>
struct Codec<std::string> {
    static Type TypeOf() { return {.kind = BinaryType::String, .name = "System.String"}; }
    static void Write(Writer& out, const std::string& text) { out.String(text); }
    static void Read(Reader& in, Reader::Value value, std::string& text) { text = in.String(value); }
};

template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static Type TypeOf() { return {.kind = BinaryType::Class, .name = Schema<T>::kName}; }

    // An enumeration is an object with a single int member, written in place rather than through
    // Reference. Its values have to fit in 32 bits.
    static void Write(Writer& out, T value) {
        static const Class kClass{TypeOf(), {{"value__", Codec<int>::TypeOf()}}};
        out.BeginValue(kClass);
        out.Raw(static_cast<std::int32_t>(value));
    }

    // The number may be one that has no name.
    static void Read(Reader& in, Reader::Value value, T& result) {
        const Reader::Value number = in.Object(value, Schema<T>::kName)["value__"];
        result = static_cast<T>(Reader::Primitive(number, PrimitiveType::Int32));
    }
};

// Never null.
template <class T>
struct Codec<std::shared_ptr<T>> {
    // The pointer leaves no trace in the type: a shared T is declared just as a T is.
    static Type TypeOf() { return Codec<T>::TypeOf(); }
    static void Write(Writer& out, const std::shared_ptr<T>& shared) { Codec<T>::Write(out, *shared); }

    static void Read(Reader& in, Reader::Value value, std::shared_ptr<T>& shared) {
        // Each read makes its own T, so pointers that shared one object before writing come back
        // as separate ones.
        shared = std::make_shared<T>();
        Codec<T>::Read(in, value, *shared);
    }
};

// Without type arguments, because the reader cuts a class name at its first bracket before
// comparing.
inline constexpr std::string_view kList = "System.Collections.Generic.List`1";
inline constexpr std::string_view kDictionary = "System.Collections.Generic.Dictionary`2";
inline constexpr std::string_view kPair = "System.Collections.Generic.KeyValuePair`2";
inline constexpr std::string_view kComparer = "System.Collections.Generic.GenericEqualityComparer`1";

Type GenericType(std::string_view name, std::initializer_list<Type> arguments);
// The number of buckets that a reader's hash table should start with.
std::int32_t HashSizeFor(std::size_t count);

template <>
struct Codec<std::vector<int>> {
    static Type TypeOf() { return GenericType(kList, {Codec<int>::TypeOf()}); }
    static void Write(Writer& out, const std::vector<int>& list);
    static void Read(Reader& in, Reader::Value value, std::vector<int>& list);
};

template <class Key, class T>
struct Codec<Dictionary<Key, T>> {
    static Type TypeOf() { return OfKeyAndValue(kDictionary); }

    static void Write(Writer& out, const Dictionary<Key, T>& dictionary) {
        out.Reference([&dictionary](Writer& later, std::int32_t id) { WriteObject(later, id, dictionary); });
    }

    static void Read(Reader& in, Reader::Value value, Dictionary<Key, T>& dictionary) {
        const Reader::Members members = in.Object(value, kDictionary);
        // An empty dictionary is stored without KeyValuePairs, so asking for that member would
        // throw. The dictionary is left as it came.
        if (Reader::Primitive(members["HashSize"], PrimitiveType::Int32) == 0) return;
        const auto pairs = in.Array(members["KeyValuePairs"]);
        // Checked before room is made: an array of anything else could be many times as long.
        for (const Reader::Value item : pairs) in.Object(item, kPair);
        dictionary.Reserve(pairs.size());
        for (const Reader::Value item : pairs) {
            const Reader::Members pair = in.Object(item, kPair);
            Key key{};
            Codec<Key>::Read(in, pair["key"], key);
            Codec<T>::Read(in, pair["value"], dictionary[key]);
        }
        // Equal keys fall into one entry: pairs with the keys 1, 2 and 1 leave a count of 2
        // against 3 pairs. This holds only if the dictionary was empty at the start.
        if (dictionary.Count() != pairs.size()) throw FormatError("a dictionary has a key twice");
    }

private:
    static Type OfKeyAndValue(std::string_view name) {
        return GenericType(name, {Codec<Key>::TypeOf(), Codec<T>::TypeOf()});
    }

    static Type ComparerType() { return GenericType(kComparer, {Codec<Key>::TypeOf()}); }

    // Filled and empty dictionaries need two descriptions, since the member for the pairs is there
    // only when there are some. The order here is the order in which WriteObject puts the values
    // out.
    static Class Describe(bool withPairs) {
        const Type number = Codec<int>::TypeOf();
        Class described{TypeOf(), {{"Version", number}, {"Comparer", ComparerType()}, {"HashSize", number}}};
        if (withPairs) {
            described.members.push_back({"KeyValuePairs", OfKeyAndValue(kPair)});
            // The brackets go behind the finished generic name, making it an array of pairs.
            described.members.back().type.name += "[]";
        }
        return described;
    }

    static void WriteObject(Writer& out, std::int32_t id, const Dictionary<Key, T>& dictionary) {
        static const Class kEmpty = Describe(false), kFilled = Describe(true), kComparerClass{ComparerType()};
        const bool filled = dictionary.Count() > 0;
        out.BeginObject(filled ? kFilled : kEmpty, id);
        out.Raw(static_cast<std::int32_t>(dictionary.Count()));
        out.Reference(
            [](Writer& later, std::int32_t laterId) { later.BeginObject(kComparerClass, laterId); });
        // This is 0 exactly when the dictionary is empty, the sign by which Read knows that no
        // pairs follow.
        out.Raw(HashSizeFor(dictionary.Count()));
        if (!filled) return;
        out.Reference(
            [&dictionary](Writer& later, std::int32_t laterId) { WritePairs(later, laterId, dictionary); });
    }

    static void WritePairs(Writer& out, std::int32_t id, const Dictionary<Key, T>& dictionary) {
        static const Class kClass{OfKeyAndValue(kPair),
                                  {{"key", Codec<Key>::TypeOf()}, {"value", Codec<T>::TypeOf()}}};
        out.BeginArray(kClass.type, id, dictionary.Count());
        // The pairs are values within the array, so each is begun with BeginValue, without a
        // Reference of its own.
        for (const auto& [key, value] : dictionary) {
            out.BeginValue(kClass);
            Codec<Key>::Write(out, key);
            Codec<T>::Write(out, value);
        }
    }
};

}  // namespace detail

template <class Record>
std::string Serialize(const Record& record) {
    return Writer::Write(
        [&record](Writer& out, std::int32_t id) { detail::Codec<Record>::WriteObject(out, id, record); });
}

// Throws FormatError.
template <class Record>
Record Deserialize(std::string_view bytes) {
    // The reader's strings are views into the bytes; the record gets copies, so it may outlive
    // them.
    Reader in(bytes);
    Record record;
    detail::Codec<Record>::Read(in, in.Root(), record);
    return record;
}

}  // namespace engine::nrbf
