// Opening a 20-megapixel JPEG into the view's picture (LoadPictureFile: file, decode,
// 32-bit ARGB QImage), against libjpeg-turbo's own command-line decoder `djpeg` on the
// same file in the same run (`djpeg -outfile /dev/null FILE`, started as a child
// process; its time includes its start and exit). Median of several alternating runs.
// Goal: a ratio of at most 1.2.
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "workspace/jpeg_codec.h"
#include "workspace/picture_file.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A scan-like picture: paper with smooth shading, a grid, curves and noise.
QImage scanLikePicture(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    unsigned seed = 12345;
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            seed = seed * 1103515245u + 12345u;
            const int noise = static_cast<int>((seed >> 16) % 17) - 8;
            int v = 235 - (x + y) / 200 + noise;
            if (x % 400 < 2 || y % 400 < 2) v = 120 + noise;
            const int curve = static_cast<int>(h / 2 + (h / 3) * std::sin(x / 700.0));
            if (std::abs(y - curve) < 3) v = 20;
            v = std::clamp(v, 0, 255);
            line[x] = qRgb(v, std::clamp(v - 5, 0, 255), std::clamp(v + 3, 0, 255));
        }
    }
    return img;
}

double runDjpeg(const std::string& file)
{
    const char* argv[] = {"djpeg", "-outfile", "/dev/null", file.c_str(), nullptr};
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, "djpeg", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    const double t = ms(Clock::now() - start);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? t : -1;
}

}  // namespace

int main()
{
    const int w = 5472, h = 3648;  // 19.96 megapixels, a common scanner and camera size
    QTemporaryDir dir;
    const std::string file = dir.path().toStdString() + "/scan.jpg";
    {
        QByteArray bytes;
        std::string error;
        if (!tracely::EncodeJpeg(scanLikePicture(w, h), tracely::TJpegOptions{90, false, 0}, bytes, error)) {
            std::fprintf(stderr, "encoding failed: %s\n", error.c_str());
            return 1;
        }
        std::FILE* f = std::fopen(file.c_str(), "wb");
        if (!f || std::fwrite(bytes.constData(), 1, bytes.size(), f) != static_cast<size_t>(bytes.size())) return 1;
        std::fclose(f);
        std::printf("JPEG %d x %d (%.1f MP), %.1f MB, quality 90, 4:2:0\n", w, h, w * h / 1e6, bytes.size() / 1e6);
    }

    if (runDjpeg(file) < 0) {
        std::fprintf(stderr, "djpeg (libjpeg-turbo-progs) did not run\n");
        return 1;
    }
    (void)tracely::LoadPictureFile(file);  // warm caches for both

    std::vector<double> ours, theirs;
    for (int run = 0; run < 7; ++run) {
        theirs.push_back(runDjpeg(file));
        const Clock::time_point start = Clock::now();
        tracely::TPictureLoad loaded = tracely::LoadPictureFile(file);
        ours.push_back(ms(Clock::now() - start));
        if (loaded.Image.size() != QSize(w, h)) {
            std::fprintf(stderr, "load failed: %s\n", loaded.Error.c_str());
            return 1;
        }
    }
    const double a = median(ours), b = median(theirs);
    std::printf("LoadPictureFile to ARGB32 QImage: median %.1f ms\n", a);
    std::printf("djpeg -outfile /dev/null:         median %.1f ms\n", b);
    std::printf("ratio %.2f (goal <= 1.20)\n", a / b);
    return 0;
}
