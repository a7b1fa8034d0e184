/*
 * Feeds arbitrary bytes to the level parser, which may refuse them only as Try allows.
 */
#include "content/level/level_file.h"
#include "fuzzer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Try([&] { return content::ParseLevel("level.json", fuzz::AsText(data, size)); });
    return 0;
}
