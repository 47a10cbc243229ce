// jpegencode IN.png OUT.jpg [QUALITY]: re-encodes a picture as an opaque JPEG.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fputs("usage: jpegencode IN.png OUT.jpg [QUALITY 1-100, default 88]\n", stderr);
        return 2;
    }
    // atoi gives 0 for text that isn't a number, which the range check below then rejects.
    int quality = argc == 4 ? std::atoi(argv[3]) : 88;
    if (quality < 1 || quality > 100) {
        std::fputs("jpegencode: quality must be 1 to 100\n", stderr);
        return 2;
    }
    SDL_Surface* in = IMG_Load(argv[1]);
    if (!in) {
        std::fprintf(stderr, "jpegencode: cannot read %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    // JPEG has no alpha: flatten onto black.
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, in->w, in->h, 24, SDL_PIXELFORMAT_RGB24);
    // The new surface starts out black and the blit blends by alpha, so a value of 200 at half
    // opacity ends up near 100. A failed allocation becomes -1 and shares the error path below.
    int ok = rgb ? SDL_BlitSurface(in, nullptr, rgb, nullptr) : -1;
    SDL_FreeSurface(in);
    if (ok != 0 || IMG_SaveJPG(rgb, argv[2], quality) != 0) {
        std::fprintf(stderr, "jpegencode: cannot write %s: %s\n", argv[2], IMG_GetError());
        // rgb may be null here; SDL_FreeSurface ignores null.
        SDL_FreeSurface(rgb);
        return 1;
    }
    SDL_FreeSurface(rgb);
    return 0;
}
