// Builds the game's asset pack: every picture and sound, painted and synthesised here.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <exception>
#include <filesystem>
#include <string_view>
#include <thread>
#include <vector>

#include "Bmp.h"
#include "Catalogue.h"
#include "DesktopIcon.h"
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
    try {
        return writeBmp(path.string(), finish(paintSheet(file), file.finish));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", file.path.c_str(), e.what());
        return false;
    }
}

bool writeMovie(const fs::path& root, bool english) {
    const fs::path path = english ? root / englishVariantPath("OP.mpeg") : root / "OP.mpeg";
    fs::create_directories(path.parent_path());
    return writeOpeningMovie(path.string(), english);
}

// Processor time of the calling thread: the machine may be busy with other work.
double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec * 1e-9;
}

// Sounds also report their levels and how long they took, so music and effects can be
// levelled against each other.
bool writeSound(const fs::path& root, const SoundFile& file, std::atomic<double>& cpuSeconds) {
    const fs::path path = root / file.path;
    fs::create_directories(path.parent_path());
    const double start = threadSeconds();
    std::vector<float> samples;
    try {
        samples = file.render();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", file.path.c_str(), e.what());
        return false;
    }
    const double seconds = threadSeconds() - start;
    cpuSeconds += seconds;
    std::printf("%-30s %6.1f s  %s  %.1f s of CPU\n", file.path.c_str(),
                samples.size() / double(file.channels) / file.rate,
                describeLevels(measureLevels(samples, file.rate, file.channels)).c_str(), seconds);
    return writeOggVorbis(path.string(), samples, file.rate, file.channels);
}

}  // namespace

int main(int argc, char** argv) {
    // The icons for desktop menus are installed with the game, apart from its pack.
    if (argc == 4 && std::string_view(argv[1]) == "--desktop-icons") {
        return writeDesktopIcons(argv[2], argv[3]) ? 0 : 1;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n       %s --desktop-icons FOLDER NAME\n",
                     argv[0], argv[0]);
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const fs::path root = argv[1];
    fs::create_directories(root);

    // The movies (Japanese, then English) and the sounds take longest, so they are handed out
    // first; two workers share the list.
    const auto& pictures = pictureFiles();
    const auto& sounds = soundFiles();
    constexpr size_t kMovies = 2;
    const size_t jobs = kMovies + sounds.size() + pictures.size();
    std::atomic<size_t> nextJob{0};
    std::atomic<int> failures{0};
    std::atomic<double> soundSeconds{0};
    auto work = [&] {
        for (size_t j = nextJob++; j < jobs; j = nextJob++) {
            bool ok;
            if (j < kMovies)
                ok = writeMovie(root, j == 1);
            else if (j < kMovies + sounds.size())
                ok = writeSound(root, sounds[j - kMovies], soundSeconds);
            else
                ok = writePicture(root, pictures[j - kMovies - sounds.size()]);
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
    std::printf("asset pack: %zu files in %.1f s; the sounds took %.1f s of CPU\n", jobs, seconds,
                soundSeconds.load());
    return 0;
}
