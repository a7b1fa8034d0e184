/*
 * Feeds arbitrary bytes to the remote config's JSON reader, which may refuse them only as Try
 * allows.
 */
#include "fuzzer.h"
#include "services/kit/config_records.h"
#include "services/kit/record_json.h"

using namespace VantrelSpace;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Try([&] { return FromJson<VantrelRemoteJSONConfig>(fuzz::AsText(data, size)); });
    return 0;
}
