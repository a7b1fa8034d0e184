/*
 * Turns records into JSON and back, with one list of members per record type serving both
 * directions. Writing walks the list into an ordered object. Reading parses within bounds, then
 * walks the same list and picks a Read by each member's type, which recurses through nested
 * records and arrays. The first value that doesn't fit throws, with its key in the message.
 */
#include "services/kit/record_json.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <tuple>

#include "engine/serialization/bounded_json.h"
#include "services/kit/config_records.h"
#include "services/kit/records.h"
#include "services/kit/vantrel_debug.h"
#include "services/kit/vantrel_server_manager.h"

namespace VantrelSpace {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

template <class T>
struct Member {
    const char* key;
    T* value;
};

template <class T>
Member<T> MakeMember(const char* key, T& value) {
    return {key, &value};
}

// The key is the member's own name: MEMBER(level) becomes MakeMember("level", record.level).
// Renaming a member therefore changes the JSON, and a settings file saved under the old key would
// lose that value on reading.
#define MEMBER(name) MakeMember(#name, record.name)

auto MembersOf(RemoteGameConfig& /*record*/) {
    return std::tuple{};
}

auto MembersOf(VantrelSendEventJson& record) {
    return std::tuple{MEMBER(level),
                      MEMBER(stage),
                      MEMBER(context),
                      MEMBER(app_ver),
                      MEMBER(device),
                      MEMBER(device_id),
                      MEMBER(device_idfa),
                      MEMBER(device_os),
                      MEMBER(source),
                      MEMBER(campaign),
                      MEMBER(creative),
                      MEMBER(tracker),
                      MEMBER(external_device_id),
                      MEMBER(source_app_id),
                      MEMBER(placement),
                      MEMBER(ad_network),
                      MEMBER(network_placement_id),
                      MEMBER(revenue),
                      MEMBER(batch_mode)};
}

auto MembersOf(VantrelSavedSettings& record) {
    return std::tuple{MEMBER(deviceId),
                      MEMBER(source),
                      MEMBER(campaign),
                      MEMBER(creative),
                      MEMBER(tracker),
                      MEMBER(externalDeviceId),
                      MEMBER(sourceAppId),
                      MEMBER(offlineTime),
                      MEMBER(level),
                      MEMBER(stage),
                      MEMBER(trackingPopupShown),
                      MEMBER(registeredSKAD)};
}

auto MembersOf(AttributionRawData& record) {
    return std::tuple{MEMBER(adid),     MEMBER(network),    MEMBER(adgroup),      MEMBER(campaign),
                      MEMBER(creative), MEMBER(clickLabel), MEMBER(trackerName),  MEMBER(trackerToken),
                      MEMBER(costType), MEMBER(costAmount), MEMBER(costCurrency), MEMBER(fbInstallReferrer),
                      MEMBER(tryCount)};
}

auto MembersOf(InstallReferrerData& record) {
    return std::tuple{MEMBER(fb_install_referrer_publisher_platform),
                      MEMBER(fb_install_referrer_campaign_group_name),
                      MEMBER(fb_install_referrer_adgroup_name)};
}

auto MembersOf(VantrelDebug::VantrelExceptionReport& record) {
    return std::tuple{MEMBER(scene), MEMBER(exception), MEMBER(stackTrace)};
}

auto MembersOf(VantrelServerManager::VantrelServerTime& record) {
    return std::tuple{MEMBER(ts_int)};
}

auto MembersOf(VantrelGameSettings& record) {
    return std::tuple{MEMBER(facebook_id),
                      MEMBER(facebook_name),
                      MEMBER(facebook_client_token),
                      MEMBER(ga_key),
                      MEMBER(ga_secret),
                      MEMBER(admob_id),
                      MEMBER(adjust_id),
                      MEMBER(adjust_level_end_token),
                      MEMBER(adjust_level_end),
                      MEMBER(firebase_level_end),
                      MEMBER(adjust_iap_tokens),
                      MEMBER(notification_level_show)};
}

auto MembersOf(VantrelGameInternals& record) {
    return std::tuple{MEMBER(gdpr_enabled),
                      MEMBER(offline_time_enabled),
                      MEMBER(banner_enabled),
                      MEMBER(interstitial_enabled),
                      MEMBER(rewarded_enabled),
                      MEMBER(notification_enabled),
                      MEMBER(firebase_ads_events_enabled)};
}

auto MembersOf(VantrelAdsConfig& record) {
    return std::tuple{
        MEMBER(after_start),    MEMBER(between_interstitial), MEMBER(between_interstitial_array),
        MEMBER(after_rewarded), MEMBER(after_first_start),    MEMBER(test_ads)};
}

auto MembersOf(VantrelAdsInternals& record) {
    return std::tuple{MEMBER(banner_id), MEMBER(interstitial_id), MEMBER(rewarded_id)};
}

auto MembersOf(VantrelAdsPlacments& record) {
    return std::tuple{MEMBER(placement), MEMBER(status), MEMBER(type)};
}

auto MembersOf(LocalizationData& record) {
    return std::tuple{MEMBER(code), MEMBER(ar), MEMBER(de), MEMBER(en), MEMBER(fr), MEMBER(hi), MEMBER(it),
                      MEMBER(jp),   MEMBER(ko), MEMBER(pt), MEMBER(ru), MEMBER(sp), MEMBER(tr), MEMBER(zh)};
}

auto MembersOf(VantrelRemoteJSONConfig& record) {
    return std::tuple{MEMBER(game_config),  MEMBER(game_settings), MEMBER(internals),
                      MEMBER(ad_config),    MEMBER(ad_internals),  MEMBER(ads_placements),
                      MEMBER(localization), MEMBER(version),       MEMBER(debug),
                      MEMBER(gdpr)};
}

#undef MEMBER

// An overload of MembersOf has to stand above this template, because one added below it in this
// unnamed namespace isn't found when the template is instantiated.
template <class Record, class Visitor>
void ForEachMember(Record& record, Visitor visit) {
    // The fold visits the members from left to right, which gives ToJson its order of keys.
    std::apply([&](auto... members) { (visit(members.key, *members.value), ...); }, MembersOf(record));
}

void Expect(bool holds, const char* key, const char* kind) {
    if (!holds) throw std::runtime_error(fmt::format("{} is not {}", key, kind));
}

template <class Number>
bool Fits(const json& from) {
    // Compared as double before any conversion, since casting an out-of-range floating-point
    // number to int is undefined. For int, 2147483647 passes and 2147483648 doesn't. lowest()
    // rather than min() matters for float, whose min() is a tiny positive number.
    return from.is_number() && from.get<double>() >= std::numeric_limits<Number>::lowest() &&
           from.get<double>() <= std::numeric_limits<Number>::max();
}

void Read(const json& from, const char* key, bool& into) {
    Expect(from.is_boolean(), key, "true or false");
    into = from.get<bool>();
}

void Read(const json& from, const char* key, int& into) {
    // 3.0 is taken as 3, while 2.5 is refused instead of being cut to 2.
    Expect(Fits<int>(from) && std::trunc(from.get<double>()) == from.get<double>(), key, "a whole number");
    into = from.get<int>();
}

void Read(const json& from, const char* key, float& into) {
    Expect(Fits<float>(from), key, "a number");
    into = from.get<float>();
}

void Read(const json& from, const char* key, std::string& into) {
    Expect(from.is_string(), key, "a text");
    into = from.get<std::string>();
}

void Read(const json& from, const char* key, std::optional<std::string>& into) {
    // A null member is skipped before this overload is reached, so null leaves the optional empty,
    // while "" makes it hold an empty text.
    Read(from, key, into.emplace());
}

// Declared ahead for the vector overload, which calls it for arrays of records.
template <class Record>
void Read(const json& from, const char* key, Record& into);

template <class Item>
void Read(const json& from, const char* key, std::vector<Item>& into) {
    // An item of two bytes can become a record of hundreds.
    constexpr std::size_t kMostItems = 10'000;
    Expect(from.is_array(), key, "an array");
    // Checked before the loop, so no items are built for an array that is too long; 10,000 pass
    // and 10,001 don't.
    if (from.size() > kMostItems) throw std::runtime_error(fmt::format("{} has too many items", key));
    // Unlike a null member, a null item isn't skipped and fails its type check. The message names
    // the array: a number among adjust_iap_tokens gives "adjust_iap_tokens is not a text".
    for (const json& item : from) Read(item, key, into.emplace_back());
}

template <class Record>
void Read(const json& from, const char* key, Record& into) {
    Expect(from.is_object(), key, "an object");
    // The overload of Read follows from the member's type, so nested records come back here. An
    // error names the innermost key alone, such as "after_start is not a whole number".
    ForEachMember(into, [&](const char* memberKey, auto& member) {
        const auto found = from.find(memberKey);
        if (found != from.end() && !found->is_null()) Read(*found, memberKey, member);
    });
}

// Far more than a configuration holds, and as large as any answer of the service, yet what is built stays
// within a few tens of megabytes, and a record written back is far below the read bound even with every byte
// escaped.
constexpr engine::JsonBounds kBounds{
    .largest = 1 << 20, .deepest = 32, .mostValues = 200'000, .longestText = 4096};

// -1 puts everything on one line and false leaves non-ASCII letters unescaped. Without the replace
// handler, dump would throw on bad UTF-8.
std::string Dump(const ordered_json& value) {
    return value.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

}  // namespace

template <class Record>
std::string ToJson(const Record& record) {
    // MembersOf takes a record that can be changed, so that one list serves both directions; the
    // copy allows that for a const record.
    Record copy = record;
    ordered_json object;
    // Works for members the JSON library can convert; a nested record would need a conversion of
    // its own.
    ForEachMember(copy, [&](const char* key, const auto& member) { object[key] = member; });
    return Dump(object);
}

template <class Record>
Record FromJson(std::string_view text) {
    Record record;
    // The label stands in for a key at the top level, so an array as the whole text gives "The
    // JSON is not an object". A throw discards the half-filled record.
    Read(engine::ParseBoundedJson(text, kBounds), "The JSON", record);
    return record;
}

std::string JsonQuoted(const std::string& text) {
    return Dump(text);
}

// The templates' bodies are in this file, so a record type can be used elsewhere only if it's
// listed here. AttributionRawData and VantrelSendEventJson hold doubles, for which there is no
// Read, so reading them would need an overload first.
template std::string ToJson(const AttributionRawData&);
template std::string ToJson(const VantrelDebug::VantrelExceptionReport&);
template std::string ToJson(const VantrelSavedSettings&);
template std::string ToJson(const VantrelSendEventJson&);
template InstallReferrerData FromJson(std::string_view);
template VantrelRemoteJSONConfig FromJson(std::string_view);
template VantrelSavedSettings FromJson(std::string_view);
template VantrelServerManager::VantrelServerTime FromJson(std::string_view);

}  // namespace VantrelSpace
