// A tiles file of 10,000 cells, between its record and the disk.

#include <fmt/format.h>

#include "bench/benchmarks.h"
#include "frame/save/save_format.h"
#include "platform/disk_files.h"
#include "playtest/data_folder.h"

using namespace SaveLoadSystem;

namespace bench {
namespace {

// The folder comes first because the path is made from it. It is also destroyed last.
struct TilesFile {
    playtest::DataFolder folder;
    std::string path = folder.Path() + "/TilesData1.dat";
    platform::DiskFiles disk;
    TilesSaveData record;

    TilesFile() {
        constexpr int kSide = 100;
        for (int i = 0; i < kSide * kSide; ++i) {
            // Cell 237, for example, becomes "(37, 0, 2)".
            const std::string id = fmt::format("({}, 0, {})", i % kSide, i / kSide);
            (*record.TilesData.tiles)[id] = {id, GridObjectType::Locked};
        }
        // Read needs a file from the start: value() throws if there is none.
        Write();
    }

    void Write() { disk.Write(path, Encode(record)); }
    TilesSaveData Read() { return Decode<TilesSaveData>(disk.Read(path).value()); }
};

}  // namespace

void ReadTiles(benchmark::State& state) {
    // Making the 10,000 cells and their first file stays outside the timed loop.
    TilesFile file;
    while (state.KeepRunning()) benchmark::DoNotOptimize(file.Read());
}

void WriteTiles(benchmark::State& state) {
    TilesFile file;
    while (state.KeepRunning()) file.Write();
}

}  // namespace bench
