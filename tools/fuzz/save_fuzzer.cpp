#include "frame/save/save_format.h"
#include "fuzzer.h"

using namespace SaveLoadSystem;

namespace {

// Whatever the game accepts, it must be able to save and read back unchanged.
template <class Record>
void Check(std::string_view bytes) {
    const auto record = fuzz::Try([&] { return Decode<Record>(bytes); });
    if (!record) return;
    const std::string saved = Encode(*record);
    fuzz::Require(Encode(Decode<Record>(saved)) == saved, "The record has changed on its way through a save");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Check<SaveData>(fuzz::AsText(data, size));
    Check<TilesSaveData>(fuzz::AsText(data, size));
    Check<UpgradesSaveData>(fuzz::AsText(data, size));
    return 0;
}
