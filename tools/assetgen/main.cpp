// Builds the game's asset pack: every picture and sound, painted and synthesised here.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <thread>
#include <vector>

#include "Bmp.h"
#include "Catalogue.h"
#include "Movie.h"
#include "OggVorbis.h"
#include "SoundLevels.h"

namespace {

using namespace orv::gen;
namespace fs = std::filesystem;

// Writes one file of the pack; false on failure.
bool writePicture(const fs::path& root, const PictureFile& file) {
    const fs::path path = root / file.path;
    fs::create_directories(path.parent_path());
    return writeBmp(path.string(), finish(paintSheet(file), file.finish));
}

// Sounds also report their levels and how long they took, so music and effects can be
// levelled against each other.
bool writeSound(const fs::path& root, const SoundFile& file) {
    const fs::path path = root / file.path;
    fs::create_directories(path.parent_path());
    const auto start = std::chrono::steady_clock::now();
    std::vector<float> samples;
    try {
        samples = file.render();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", file.path.c_str(), e.what());
        return false;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%-30s %6.1f s  %s  made in %.1f s\n", file.path.c_str(),
                samples.size() / double(file.channels) / file.rate,
                describeLevels(measureLevels(samples, file.rate, file.channels)).c_str(), seconds);
    return writeOggVorbis(path.string(), samples, file.rate, file.channels);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const fs::path root = argv[1];
    fs::create_directories(root);

    // The movie and the sounds take longest, so they are handed out first; two workers share
    // the list.
    const auto& pictures = pictureFiles();
    const auto& sounds = soundFiles();
    const size_t jobs = 1 + sounds.size() + pictures.size();
    std::atomic<size_t> nextJob{0};
    std::atomic<int> failures{0};
    auto work = [&] {
        for (size_t j = nextJob++; j < jobs; j = nextJob++) {
            bool ok;
            if (j == 0)
                ok = writeOpeningMovie((root / "OP.mpeg").string());
            else if (j <= sounds.size())
                ok = writeSound(root, sounds[j - 1]);
            else
                ok = writePicture(root, pictures[j - 1 - sounds.size()]);
            if (!ok) ++failures;
        }
    };
    std::thread helper(work);
    work();
    helper.join();

    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (failures > 0) {
        std::fprintf(stderr, "asset pack: %d files could not be written\n", failures.load());
        return 1;
    }
    std::printf("asset pack: %zu files in %.1f s\n", jobs, seconds);
    return 0;
}
