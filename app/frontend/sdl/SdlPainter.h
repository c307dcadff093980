#pragma once
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "app/frontend/DrawList.h"

namespace frontend {

// Paints a DrawList with an SDL renderer whose logical size is the engine's screen. Texts use
// one font at the sizes asked for; without the font file they are left out (said once).
class SdlPainter {
public:
    static constexpr const char* FontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    explicit SdlPainter(SDL_Renderer* renderer);
    ~SdlPainter();
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    void Paint(const DrawList& list);

private:
    struct Rendered {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        bool used = true;
    };
    using TextKey = std::tuple<std::string, int, int, int>;  // text, size, wrap width, alignment

    // World faces go to the renderer in one geometry call per run of them.
    void AddPolygon(const DrawList::Polygon& p, int screenHeight);
    void FlushPolygons();
    void PaintQuad(const DrawList::Quad& q, int screenHeight);
    void PaintRadial(const DrawList::Quad& q, const SDL_FRect& r);
    void PaintLabel(const DrawList::Label& l, int screenHeight);
    TTF_Font* Font(int size);
    // Drops the text textures the last frame did not use.
    void Sweep();

    SDL_Renderer* renderer;
    std::map<int, TTF_Font*> fonts;
    std::map<TextKey, Rendered> texts;
    bool fontMissing = false;
    std::vector<SDL_Vertex> batchVertices;
    std::vector<int> batchIndices;
};

}  // namespace frontend
