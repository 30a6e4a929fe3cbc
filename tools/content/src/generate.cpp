/*
 * Turns the two manifests into picture and sound files, redoing only the rows that are out of
 * date. generateContent stops early if a manifest has errors; otherwise it compares each row's
 * hash with the records of the last run and makes a job of each row that differs. Worker threads
 * draw the jobs from one shared list through an atomic counter, while the report and the map of
 * finished files are changed only under a mutex. After the threads have joined, the new records
 * are written, and the stamp comes last because it depends on there being no errors.
 */
#include "generate.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <thread>

#include "canvas.h"
#include "manifest.h"
#include "paint.h"
#include "sound.h"
#include "text.h"
#include "trim.h"

namespace content {

namespace fs = std::filesystem;

namespace {

// Gives 16 hex digits with no space, which readRecords relies on to split hash from name. The
// bytes are read as unsigned so that those above 127 are not sign-extended. Changing a constant
// here makes the stored hashes mismatch and redoes the whole set.
std::string fnv1a(const std::string& s) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    char buf[17];
    snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

// Each line is a hash, a space and a file name; the name is the rest of the line, so it may
// contain spaces. A missing file gives an empty map, which makes every row out of date.
std::map<std::string, std::string> readRecords(const fs::path& path) {
    std::map<std::string, std::string> records;
    std::ifstream in(path);
    std::string hash, file;
    while (in >> hash && std::getline(in >> std::ws, file)) records[file] = hash;
    return records;
}

// Written beside the target and renamed, so an interrupted run never leaves half a file.
bool replaceFile(const fs::path& target, const fs::path& tmp, std::string& error) {
    std::error_code ec;
    fs::rename(tmp, target, ec);
    if (ec) {
        // The message is built before the removal below, which overwrites `ec`.
        error = target.string() + ": " + ec.message();
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

// The temporary file is in the target's own folder, so the rename stays within one file system.
// Its leading dot keeps it apart from manifest files, whose names may not start with one. Returns
// "" on success.
std::string writeBytes(const std::vector<uint8_t>& bytes, const fs::path& target) {
    fs::path tmp = target.parent_path() / ("." + target.filename().string() + ".tmp");
    {
        // The inner block ends the stream's life, and so closes the file, before it is renamed.
        std::ofstream out(tmp, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out) return tmp.string() + ": cannot write";
    }
    std::string error;
    replaceFile(target, tmp, error);
    return error;
}

// The picture cut to its visible part; a picture that was cut carries where that part belongs.
std::string writePng(const Canvas& canvas, const fs::path& target) {
    const Trim part = visiblePart(canvas);
    const bool cut = part.width != canvas.width() || part.height != canvas.height();
    // The surface made below borrows these pixels without copying them, so the vector must live
    // until the surface is freed.
    std::vector<uint8_t> pixels = cut ? cropPixels(canvas, part) : canvas.rgba();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), part.width, part.height, 32,
                                                              part.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return std::string("cannot make a surface: ") + SDL_GetError();
    // SDL_image writes only to an SDL_RWops of a known size: the file first, then the chunk.
    fs::path tmp = target.parent_path() / ("." + target.filename().string() + ".png.tmp");
    // This name ends in .png.tmp, so it differs from the one writeBytes uses for the same target:
    // a.png goes through .a.png.png.tmp here and .a.png.tmp there.
    int rc = IMG_SavePNG(surface, tmp.c_str());
    SDL_FreeSurface(surface);
    if (rc != 0) return target.string() + ": " + IMG_GetError();
    std::vector<uint8_t> png;
    {
        std::ifstream in(tmp, std::ios::binary);
        png.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::error_code ec;
    fs::remove(tmp, ec);
    // Only a cut picture gets the chunk, which is given the full canvas size as well as the part.
    if (cut && !addTrimChunk(png, canvas.width(), canvas.height(), part))
        return target.string() + ": SDL_image wrote no PNG header";
    return writeBytes(png, target);
}

// Just one of the two pointers is set, and it tells the worker what to make. They point into the
// parsed manifests, whose lists must not change while jobs exist.
struct Job {
    const PictureSpec* picture = nullptr;
    const SoundSpec* sound = nullptr;
    std::string file, hash;
};

}  // namespace

Report generateContent(const Options& options) {
    Report report;
    Parsed<PictureSpec> pictures = readPictureManifest(options.pictureManifest);
    Parsed<SoundSpec> sounds = readSoundManifest(options.soundManifest);
    report.pictures = int(pictures.items.size());
    report.sounds = int(sounds.items.size());
    report.errors = pictures.errors;
    report.errors.insert(report.errors.end(), sounds.errors.begin(), sounds.errors.end());
    const fs::path out(options.outDir);
    std::error_code ec;
    // With a faulty manifest nothing is drawn and the old files and records stay; only the stamp
    // goes.
    if (!report.errors.empty()) {
        fs::remove(out / kStampName, ec);
        return report;
    }

    fs::create_directories(out, ec);
    if (ec) {
        report.errors.push_back(options.outDir + ": " + ec.message());
        return report;
    }

    std::map<std::string, std::string> records =
        options.force ? std::map<std::string, std::string>{} : readRecords(out / kRecordName);
    std::vector<Job> jobs;
    // A job that fails is never added, so its row has no record and is tried again next time. Rows
    // gone from the manifests drop out of the records the same way.
    std::map<std::string, std::string> done;  // file → hash of everything that is up to date
    auto plan = [&](const std::string& file, const std::string& line, Job job) {
        // The generator id is part of the hash, so a changed id makes each row out of date even if
        // its text is the same.
        std::string hash = fnv1a(line + "\n" + options.generatorId);
        auto it = records.find(file);
        // The file itself must exist too, so deleting one output is enough to have it made again.
        if (it != records.end() && it->second == hash && fs::exists(out / file)) {
            ++report.skipped;
            done[file] = hash;
            return;
        }
        job.file = file;
        job.hash = hash;
        jobs.push_back(job);
    };
    for (const PictureSpec& p : pictures.items) plan(p.file, p.line, Job{&p, nullptr, "", ""});
    for (const SoundSpec& s : sounds.items) plan(s.file, s.line, Job{nullptr, &s, "", ""});

    // When everything is up to date, neither SDL_image nor the text code is started.
    if (!jobs.empty()) {
        std::string textError;
        IMG_Init(IMG_INIT_PNG);
        // A false result counts as an error and so withholds the stamp; true with a message is
        // only a warning.
        if (!initText(textError)) report.errors.push_back(textError);
        else if (!textError.empty()) report.warnings.push_back(textError + "; pictures are drawn without words");

        std::mutex mutex;
        std::atomic<size_t> next{0};
        auto worker = [&] {
            // Taking and raising the counter is one atomic step, so no two threads get the same
            // job.
            for (size_t i; (i = next++) < jobs.size();) {
                const Job& job = jobs[i];
                std::string error;
                if (job.picture) {
                    Canvas canvas(job.picture->width, job.picture->height);
                    error = paintPicture(*job.picture, canvas);
                    if (error.empty()) error = writePng(canvas, out / job.file);
                } else {
                    error = writeBytes(wavFile(synthesize(*job.sound)), out / job.file);
                }
                // The drawing above runs unlocked, in parallel; only the bookkeeping waits its
                // turn.
                std::lock_guard<std::mutex> lock(mutex);
                if (!error.empty()) report.errors.push_back(job.file + ": " + error);
                else ++report.written, done[job.file] = job.hash;
            }
        };
        // hardware_concurrency may return 0 when it cannot tell, hence the minimum of 1. There are
        // never more threads than jobs: 8 processors and 3 jobs give 3.
        int threads = options.jobs > 0 ? options.jobs : int(std::max(1u, std::thread::hardware_concurrency()));
        threads = std::min<int>(threads, int(jobs.size()));
        std::vector<std::thread> pool;
        // Starts at 1 because the calling thread does a share of the work too.
        for (int t = 1; t < threads; ++t) pool.emplace_back(worker);
        worker();
        for (std::thread& t : pool) t.join();
        quitText();
    }

    // Written even when no job ran, so that rows taken out of the manifests lose their records.
    fs::path tmp = out / (std::string(kRecordName) + ".tmp");
    {
        std::ofstream records(tmp);
        for (const auto& [file, hash] : done) records << hash << ' ' << file << '\n';
    }
    std::string error;
    if (!replaceFile(out / kRecordName, tmp, error)) report.errors.push_back(error);
    // Rewritten on every good run, so the build sees it as newer than the manifests it read.
    if (report.errors.empty()) std::ofstream(out / kStampName, std::ios::trunc) << report.written << " written\n";
    else fs::remove(out / kStampName, ec);
    return report;
}

}  // namespace content
