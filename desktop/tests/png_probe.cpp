// png_probe FILE [X Y R G B TOLERANCE]...: reads a PNG and checks the colour at each pixel
// (origin top-left) channel by channel within the tolerance. Prints every colour it read, so
// that `png_probe FILE X Y` alone shows what a picture holds. Exit 0 all near, 1 one is not,
// 2 bad arguments or an unreadable file.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: png_probe FILE [X Y R G B TOLERANCE]...\n");
        return 2;
    }
    std::vector<int> numbers;
    for (int i = 2; i < argc; ++i) numbers.push_back(std::atoi(argv[i]));
    const bool checking = numbers.size() % 6 == 0;
    if (!checking && numbers.size() != 2) {
        std::fprintf(stderr, "png_probe: give X Y, or groups of X Y R G B TOLERANCE\n");
        return 2;
    }
    SDL_Surface* loaded = IMG_Load(argv[1]);
    SDL_Surface* image = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (!image) {
        std::fprintf(stderr, "png_probe: cannot read %s: %s\n", argv[1], IMG_GetError());
        return 2;
    }
    int result = 0;
    const size_t step = checking ? 6 : 2;
    for (size_t i = 0; i + 1 < numbers.size(); i += step) {
        const int x = numbers[i], y = numbers[i + 1];
        if (x < 0 || y < 0 || x >= image->w || y >= image->h) {
            std::fprintf(stderr, "png_probe: (%d, %d) is outside the %d x %d picture\n", x, y, image->w, image->h);
            result = 1;
            continue;
        }
        const auto* p = static_cast<const Uint8*>(image->pixels) + y * image->pitch + 4 * x;
        std::printf("(%d, %d): %d %d %d\n", x, y, p[0], p[1], p[2]);
        if (!checking) continue;
        for (int c = 0; c < 3; ++c) {
            if (std::abs(p[c] - numbers[i + 2 + c]) > numbers[i + 5]) {
                std::fprintf(stderr, "png_probe: (%d, %d) is %d %d %d, expected %d %d %d within %d\n", x, y, p[0], p[1],
                             p[2], numbers[i + 2], numbers[i + 3], numbers[i + 4], numbers[i + 5]);
                result = 1;
                break;
            }
        }
    }
    SDL_FreeSurface(image);
    SDL_FreeSurface(loaded);
    return result;
}
