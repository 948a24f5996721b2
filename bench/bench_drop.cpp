// How long a child's drop takes to return while the disk is slow: the
// puzzle kept aside, as the game keeps it, against kept at once on the
// game's thread, as it was kept before. A drop lets a piece go far from
// its home, so every one is kept and the puzzle never ends. The counters
// `p99_us` and `slowest_ms` are the 99th percentile and the longest drop
// of the run: a stutter under the child's finger is one slow drop, not the
// mean. `kept_nowhere` keeps nothing at all: its slowest drop is what the
// machine's own scheduling costs a drop, whatever keeps it.
//
// Meant to run on a disk that takes its time over every fsync
// (bench/drop.sh puts bench/slowdisk/ in front of it); the folder is a
// temporary one, or TANAPIKO_BENCH_FOLDER.
#include "game/ChildPuzzleRules.h"
#include "game/ChildPuzzleStore.h"
#include "game/Puzzle.h"
#include "progress/HalfDonePuzzle.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

class Level1 : public LevelStore {
public:
    progress::LevelRead read() override
    {
        progress::LevelRead read;
        read.outcome = progress::LevelRead::Outcome::Read;
        read.level = 1;
        return read;
    }
    progress::LevelWrite write(platform::Integer level) override
    {
        progress::LevelWrite write;
        write.written = true;
        write.kept = level;
        return write;
    }
};

class Nobody : public PuzzleEvents {};

// Nothing kept: the drop alone.
class KeptNowhere : public KeptChildPuzzles {
public:
    using KeptChildPuzzles::KeptChildPuzzles;
    void keepHalfDone(const progress::HalfDonePuzzle &) override {}
    progress::HalfDoneRead latestHalfDone(const progress::PlayablePuzzles &) override
    {
        return {progress::HalfDoneRead::Outcome::Read, {}, {}};
    }
};

// As the game kept its half-done puzzles before: on its own thread, the
// drop waiting for the disk.
class KeptAtOnce : public KeptChildPuzzles {
public:
    explicit KeptAtOnce(const progress::GameFiles &files) : KeptChildPuzzles(files), m_files(files) {}
    void keepHalfDone(const progress::HalfDonePuzzle &puzzle) override { progress::keepHalfDone(m_files, puzzle); }

private:
    progress::GameFiles m_files;
};

std::unique_ptr<QTemporaryDir> folder()
{
    const QString chosen = qEnvironmentVariable("TANAPIKO_BENCH_FOLDER");
    return std::make_unique<QTemporaryDir>(chosen.isEmpty() ? QDir::tempPath() + QStringLiteral("/tanapiko-XXXXXX")
                                                            : chosen + QStringLiteral("/tanapiko-XXXXXX"));
}

template <class Store>
void childsDrop(benchmark::State &state)
{
    const auto where = folder();
    const progress::GameFiles files(where->path());
    Level1 level;
    Nobody nobody;
    Store store(files);
    Puzzle puzzle(level, nobody, nullptr, &store);
    puzzle.setPlayArea(1024 * 15 - 1800, 768 * 15); // a 1024 x 768 screen
    puzzle.open();
    puzzle.chooseMode(Mode::Child);
    puzzle.choosePicture(1);
    puzzle.start(43210.5f);
    const int piece = 1;
    std::vector<double> took;
    bool there = false;
    for (auto _ : state) {
        // Far from home, to and fro: it never snaps.
        const platform::Twips x = there ? 9000 : 9600, y = there ? 2000 : 2600;
        there = !there;
        puzzle.takeUp(piece, 0, 0);
        puzzle.carry(piece, x - puzzle.piece(piece).left, y - puzzle.piece(piece).top);
        const auto before = std::chrono::steady_clock::now();
        puzzle.drop(piece);
        const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - before;
        state.SetIterationTime(seconds.count());
        took.push_back(seconds.count());
    }
    store.finishKeeping();
    if (puzzle.piece(piece).home || store.latestHalfDone({rules::childPuzzle::sizes, [](const auto &) { return true; }}).outcome
                                        != progress::HalfDoneRead::Outcome::Read)
        state.SkipWithError("the drops were not kept");
    std::sort(took.begin(), took.end());
    if (!took.empty()) {
        state.counters["p99_us"] = took[took.size() * 99 / 100] * 1e6;
        state.counters["slowest_ms"] = took.back() * 1000;
    }
}

void keptAside(benchmark::State &state) { childsDrop<KeptChildPuzzles>(state); }
void keptAtOnce(benchmark::State &state) { childsDrop<KeptAtOnce>(state); }
void keptNowhere(benchmark::State &state) { childsDrop<KeptNowhere>(state); }

} // namespace

BENCHMARK(keptAside)->Name("child_drop/kept_aside")->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2);
BENCHMARK(keptNowhere)->Name("child_drop/kept_nowhere")->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2);
BENCHMARK(keptAtOnce)->Name("child_drop/kept_at_once")->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2);

BENCHMARK_MAIN();
