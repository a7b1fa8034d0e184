// Kills a playing game again and again, and checks what each kill leaves in the data folder.

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <ctime>
#include <iostream>
#include <nlohmann/json.hpp>

#include "content/game.h"
#include "content/level/level_file.h"
#include "frame/save/save_format.h"
#include "platform/assets.h"
#include "platform/disk_files.h"
#include "platform/headless/headless_machine.h"
#include "playtest/data_folder.h"
#include "playtest/level_view.h"
#include "playtest/session.h"
#include "ui/menu_ui.h"
#include "ui/screens/win_ui.h"

namespace {

using Levels = std::vector<content::Level>;

// The limit for a level to load and for one win. The game that is to be killed gets twice as long.
constexpr double kSecondsToWin = 1800;

// What is counted down to the kill.
enum class Aim { Writes, WritesAfterWin, Frames };

// Ends this process with SIGKILL, a random few microseconds after the count has run out. So the kill can come
// in the middle of a write.
class Fuse : public engine::Object {
public:
    Fuse(Aim aim, engine::RandomSource& random) : _aim(aim) {
        // In the order of Aim's enumerators, which index it. The upper bound is excluded, so a
        // fuse for Writes lets 0 to 59 of them pass first.
        constexpr std::array kLongestCounts{60, 5, 3000};
        constexpr int kLongestDelay = 150'000;
        _count = random.Range(0, kLongestCounts.at(static_cast<std::size_t>(aim)));
        // Up to 150 microseconds. It starts at 1 because a delay of zero would disarm the timer
        // instead of firing it.
        _nanoseconds = random.Range(1, kLongestDelay);
    }

    void Count(Aim what) {
        // With a count of 2, two calls pass and the third starts the timer. The count is then
        // below zero, so later calls don't start another. Events of another kind leave the count
        // alone.
        if (what != _aim || _count-- != 0) return;
        sigevent signal{};
        signal.sigev_notify = SIGEV_SIGNAL;
        signal.sigev_signo = SIGKILL;
        // The kernel sends the signal while the game runs on. A forked child doesn't inherit
        // timers, so this has to happen in the process that is to die. If it fails, the process
        // exits normally, which KillOnce reports.
        timer_t timer{};
        const itimerspec delay{.it_value = {.tv_nsec = _nanoseconds}};
        if (timer_create(CLOCK_MONOTONIC, &signal, &timer) != 0 ||
            timer_settime(timer, 0, &delay, nullptr) != 0)
            _exit(EXIT_FAILURE);
    }

private:
    Aim _aim;
    int _count;
    int _nanoseconds;
};

struct FusedFiles : platform::DiskFiles {
    Fuse& fuse;
    bool isAfterWin = false;

    explicit FusedFiles(Fuse& toCount) : fuse(toCount) {}

    void Write(const std::string& path, std::string_view bytes) override {
        // Counted before the write begins, so that the delay can end inside it. A write after a
        // win is reported under both aims, and the fuse heeds only its own.
        fuse.Count(Aim::Writes);
        if (isAfterWin) fuse.Count(Aim::WritesAfterWin);
        DiskFiles::Write(path, bytes);
    }
};

void Require(bool condition, const std::string& complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

// Alternates between two games. KillOnce forks a child that plays on the real folder until its
// fuse kills it; CheckNextStart then plays in this process, on a copy in memory. The folder is
// kept between rounds, so each child goes on from what the last one left.
class KillTest {
public:
    KillTest(Levels levels, std::string folder, std::uint64_t seed)
        : _levels(std::move(levels)), _folder(std::move(folder)), _random(seed) {
        // A shared mapping stays common to both processes after a fork, so what the child notes
        // here outlives it. Ordinary memory would be copied. The page starts out as zeros, so the
        // highest level starts at 0.
        void* page = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        Require(page != MAP_FAILED, "can't share memory");
        _highestLevel = static_cast<int*>(page);
    }

    void KillOnce(Aim aim) {
        // Both the fuse and the seed are drawn before the fork. Drawn in the child, they would
        // advance only its copy of the generator, and the next round would repeat them.
        Fuse fuse(aim, _random);
        const std::uint64_t seed = _random.Next();
        const pid_t child = fork();
        Require(child >= 0, "can't fork");
        // This never returns, so the child can't run on into the parent's code.
        if (child == 0) PlayUntilKilled(fuse, seed);
        int status = 0;
        waitpid(child, &status, 0);
        // An exit of any kind is a failure: the child exits by itself only after a complaint, a
        // timer error or running out of time.
        Require(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the game ended before it was killed");
    }

    // On a copy, so that the next kill meets the folder just as this one left it.
    void CheckNextStart() {
        platform::HeadlessMachine machine;
        for (const auto& file : std::filesystem::directory_iterator(_folder)) {
            const std::string bytes = platform::DiskFiles().Read(file.path()).value_or("");
            CheckFile(file.path().filename(), bytes);
            machine.memoryFiles.contents[file.path()] = bytes;
        }
        std::string complaint;
        // Here a complaint is kept for the end, where it fails the round. In the child it ends the
        // process at once.
        Prepare(machine, _random.Next(), [&](const std::string& line) { complaint = line; });
        engine::Engine engine(machine, content::MakeGame(_levels));
        playtest::Session session(engine, machine.seed);
        Require(session.PlayUntil([] { return true; }, kSecondsToWin), "no level loads");
        const int level = playtest::LevelNumber();
        // The child notes a level as soon as it sees it loaded, so the progress must be on the
        // disk by then. If it had shown level 4 and the saves led back to 3, this would throw.
        Require(level >= *_highestLevel, fmt::format("level {} went back to {}", *_highestLevel, level));
        *_highestLevel = level;
        // Proves that the saves can be played on, not just loaded. The win stays in memory, so it
        // doesn't raise the highest level.
        Require(session.PlayToWins(1, kSecondsToWin), fmt::format("level {} can't be won", level));
        Require(complaint.empty(), complaint);
    }

    int HighestLevel() const { return *_highestLevel; }

private:
    void Prepare(platform::HeadlessMachine& machine, std::uint64_t seed,
                 const std::function<void(const std::string&)>& complain) const {
        machine.dataFolder = _folder;
        machine.seed = seed;
        // Saves that the game has to throw away are a warning.
        machine.logSink = [complain](engine::LogType type, const std::string& line) {
            if (type == engine::LogType::Exception || type == engine::LogType::Warning) complain(line);
        };
    }

    [[noreturn]] void PlayUntilKilled(Fuse& fuse, std::uint64_t seed) {
        // Declared before the machine and the engine, so that it outlives both.
        FusedFiles files(fuse);
        platform::HeadlessMachine machine;
        machine.files = &files;
        Prepare(machine, seed, [](const std::string& line) {
            std::cerr << line << '\n';
            _exit(EXIT_FAILURE);
        });
        engine::Engine engine(machine, content::MakeGame(_levels));
        playtest::Session session(engine, seed);
        // The flag is never cleared: from the first press on Continue, all later writes count as
        // after a win.
        playtest::Resolve<MenuUI>().winUI->OnContinueButton.Add(&fuse, [&] { files.isAfterWin = true; });
        session.player = [&] {
            fuse.Count(Aim::Frames);
            // The number is asked for only while a level is loaded.
            if (playtest::LoadedLevel()) *_highestLevel = std::max(*_highestLevel, playtest::LevelNumber());
            session.GetBot().Act();
        };
        // The condition never holds, so this ends by the kill or at the limit. _exit then leaves
        // out the exit handlers and destructors that belong to the parent.
        session.PlayUntil([] { return false; }, 2 * kSecondsToWin);
        _exit(EXIT_FAILURE);
    }

    // Throws for a damaged file. One that ends in ".new" is a write that was cut short, and is never read.
    static void CheckFile(const std::string& name, const std::string& bytes) {
        using namespace SaveLoadSystem;
        // The record itself is dropped; decoding is done for the exception it throws.
        if (name == "Save.dat") Decode<SaveData>(bytes);
        if (name == "TilesData1.dat") Decode<TilesSaveData>(bytes);
        if (name == "UpgradesData1.dat") Decode<UpgradesSaveData>(bytes);
        Require(!name.ends_with(".json") || nlohmann::json::accept(bytes), name + " is damaged");
        Require(name.find(".damaged") == std::string::npos, name + " was set aside");
    }

    Levels _levels;
    std::string _folder;
    engine::RandomSource _random;
    int* _highestLevel;  // that any run has shown; shared with the process that is killed
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App arguments("Kills the game at random moments, and checks that it can always go on.", "killtest");
    // Outside the try block, so that the handler can say how many rounds had passed.
    int done = 0;
    try {
        std::string dataFolder;
        std::string levelsFolder = platform::AssetsFolder() + "/levels";
        std::uint64_t seed = 1;
        int kills = 500;
        arguments.add_option("--data-dir", dataFolder, "Where to keep the saves")->type_name("DIR");
        arguments.add_option("--levels", levelsFolder, "The levels to play")->type_name("DIR");
        arguments.add_option("--seed", seed, "Varies the play and the moments");
        arguments.add_option("--kills", kills, "How many")->capture_default_str();
        arguments.parse(argc, argv);

        // Without --data-dir this is a temporary folder, deleted when the test ends.
        const playtest::DataFolder folder(dataFolder);
        platform::DiskFiles disk;
        KillTest test(content::ReadLevels(levelsFolder, disk), folder.Path(), seed);
        constexpr std::array kAims{Aim::Writes, Aim::Frames, Aim::WritesAfterWin};
        for (; done < kills; ++done) {
            // The aims take turns: round 7 has 7 % 3 = 1, which is Frames.
            test.KillOnce(kAims[static_cast<std::size_t>(done) % kAims.size()]);
            test.CheckNextStart();
        }
        std::cout << nlohmann::json{{"kills", done}, {"level", test.HighestLevel()}} << '\n';
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        // A request such as --help arrives as an exception too. It has to be caught before
        // std::exception, or it would count as a failure.
        return arguments.exit(request);
    } catch (const std::exception& error) {
        std::cerr << "killtest: after " << done << " sound kills: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
