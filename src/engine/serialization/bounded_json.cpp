#include "engine/serialization/bounded_json.h"

#include <stdexcept>

namespace engine {
namespace {

using Json = nlohmann::json;

// Goes through the text without building anything, and stops at the first value beyond the bounds.
class BoundsCheck : public nlohmann::json_sax<Json> {
public:
    explicit BoundsCheck(const JsonBounds& bounds) : _bounds(bounds) {}

    bool null() override { return Count(); }
    bool boolean(bool /*value*/) override { return Count(); }
    bool number_integer(number_integer_t /*value*/) override { return Count(); }
    bool number_unsigned(number_unsigned_t /*value*/) override { return Count(); }
    bool number_float(number_float_t /*value*/, const string_t& /*text*/) override { return Count(); }
    bool string(string_t& value) override { return Short(value) && Count(); }
    bool binary(binary_t& /*value*/) override { return Count(); }
    bool key(string_t& value) override { return Short(value); }
    bool start_object(std::size_t /*count*/) override { return Open(); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t /*count*/) override { return Open(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& /*error*/) override {
        throw std::runtime_error("The text is not valid JSON");
    }

private:
    bool Count() {
        if (++_values > _bounds.mostValues) throw std::runtime_error("The JSON holds too many values");
        return true;
    }
    bool Short(const string_t& text) const {
        if (text.size() > _bounds.longestText)
            throw std::runtime_error("The JSON holds a text that is too long");
        return true;
    }
    bool Open() {
        if (++_depth > _bounds.deepest) throw std::runtime_error("The JSON is nested too deeply");
        return Count();
    }
    bool Close() {
        --_depth;
        return true;
    }

    const JsonBounds& _bounds;
    std::size_t _values = 0;
    int _depth = 0;
};

}  // namespace

nlohmann::json ParseBoundedJson(std::string_view text, const JsonBounds& bounds) {
    // A single long token would be held, and quoted in the library's message, before it could be refused.
    if (text.size() > bounds.largest) throw std::runtime_error("The JSON is too large");
    BoundsCheck check(bounds);
    Json::sax_parse(text, &check);
    // Within the bounds, what is built is small. The library's own messages would quote the text.
    Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded()) throw std::runtime_error("The text is not valid JSON");
    return parsed;
}

}  // namespace engine
