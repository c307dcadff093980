/*
 * Turns one frame's draw list into SDL calls, in list order, so later items cover earlier ones.
 * Polygons collect in a shared vertex and index batch, which is flushed before a quad or label is
 * drawn and once more at the end, so batching does not change what covers what. Label textures are
 * cached by text, size, wrap width and alignment; drawing marks an entry as used, and the sweep
 * that closes the frame drops the unmarked ones. The list's y axis points up and SDL's points
 * down, so shapes are flipped with the screen height on the way.
 */
#include "app/frontend/sdl/SdlPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"

namespace frontend {

namespace {

// NaN would pass through the clamp and leave the rounding without a defined result, so non-finite
// values become 0, infinity included. Others are clamped first: 0.5 gives 127.5, rounded to 128,
// and 1.7 gives 255.
Uint8 Channel(float v) {
    if (!std::isfinite(v)) v = 0;
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(engine::Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// The box in the window's picture (origin top left).
SDL_FRect Flip(const DrawList::Box& b, int screenHeight) {
    // SDL wants the top edge: on a screen 1000 high, a box with y 100 and height 50 starts at 1000
    // - 150 = 850.
    return {b.x, static_cast<float>(screenHeight) - (b.y + b.height), b.width, b.height};
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* r) : renderer(r) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

// Must run while the renderer and SDL_ttf are still up, since the textures and fonts depend on
// them. Null entries stand for texts and sizes that failed, hence the checks.
SdlPainter::~SdlPainter() {
    for (auto& [key, t] : texts)
        if (t.texture) SDL_DestroyTexture(t.texture);
    for (auto& [size, font] : fonts)
        if (font) TTF_CloseFont(font);
}

void SdlPainter::Paint(const DrawList& list) {
    SDL_Color bg = ToSdl(list.background);
    SDL_SetRenderDrawColor(renderer, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(renderer);
    for (const DrawList::Item& item : list.items) {
        if (auto* p = std::get_if<DrawList::Polygon>(&item)) {
            AddPolygon(*p, list.screenHeight);
            continue;
        }
        FlushPolygons();
        if (auto* q = std::get_if<DrawList::Quad>(&item))
            PaintQuad(*q, list.screenHeight);
        else if (auto* l = std::get_if<DrawList::Label>(&item))
            PaintLabel(*l, list.screenHeight);
    }
    FlushPolygons();
    Sweep();
}

void SdlPainter::AddPolygon(const DrawList::Polygon& p, int screenHeight) {
    if (p.count < 3 || p.count > DrawList::Polygon::MaxPoints) return;
    const SDL_Color c = ToSdl(p.color);
    if (c.a == 0) return;
    const float h = static_cast<float>(screenHeight);
    // Convex, so a fan from the first corner covers it.
    const int first = static_cast<int>(batchVertices.size());
    for (int i = 0; i < p.count; ++i) {
        float x = p.points[i].x, y = p.points[i].y;
        if (!std::isfinite(x) || !std::isfinite(y)) {
            // Takes back the corners this polygon has already pushed. Its indices are added only
            // after the loop, so the batch is again as it was before the call.
            batchVertices.resize(static_cast<std::size_t>(first));
            return;
        }
        // Far outside the window the renderer's fixed-point maths would overflow.
        x = std::clamp(x, -1e6f, 1e6f);
        y = std::clamp(y, -1e6f, 1e6f);
        batchVertices.push_back({{x, h - y}, c, {0, 0}});
    }
    // Five corners give (0,1,2), (0,2,3) and (0,3,4), each shifted by `first` because the batch
    // may already hold other polygons.
    for (int i = 1; i + 1 < p.count; ++i) batchIndices.insert(batchIndices.end(), {first, first + i, first + i + 1});
}

void SdlPainter::FlushPolygons() {
    if (!batchIndices.empty())
        SDL_RenderGeometry(renderer, nullptr, batchVertices.data(), static_cast<int>(batchVertices.size()),
                           batchIndices.data(), static_cast<int>(batchIndices.size()));
    batchVertices.clear();
    batchIndices.clear();
}

void SdlPainter::PaintQuad(const DrawList::Quad& q, int screenHeight) {
    using Fill = DrawList::Quad::Fill;
    float amount = std::clamp(q.fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    SDL_FRect r = Flip(q.box, screenHeight);
    if (q.fill == Fill::Horizontal) r.w *= amount;
    if (q.fill == Fill::Vertical) {
        // Fills from the bottom up: at 0.25 a box 100 high starts 75 lower and keeps 25 of its
        // height.
        r.y += r.h * (1 - amount);
        r.h *= amount;
    }
    if (q.fill == Fill::Radial && amount < 1) return PaintRadial(q, r);
    SDL_Color c = ToSdl(q.color);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer, &r);
}

void SdlPainter::PaintRadial(const DrawList::Quad& q, const SDL_FRect& r) {
    // A fan from the centre, clockwise from the top, out to the edge of the box.
    const SDL_Color c = ToSdl(q.color);
    const float cx = r.x + r.w / 2, cy = r.y + r.h / 2, hw = r.w / 2, hh = r.h / 2;
    // About 64 slices to a full turn, and at least 2: a fill of 0.25 gives 16 slices over 90
    // degrees, hence 18 vertices and 16 triangles.
    const int steps = std::max(2, static_cast<int>(std::ceil(64 * q.fillAmount)));
    std::vector<SDL_Vertex> vertices;
    vertices.push_back({{cx, cy}, c, {0, 0}});
    for (int i = 0; i <= steps; ++i) {
        float angle = 6.2831853f * q.fillAmount * static_cast<float>(i) / static_cast<float>(steps);
        float dx = std::sin(angle), dy = -std::cos(angle);
        // Distance along the ray to whichever box edge it meets first. A component near zero never
        // reaches its edge, so infinity leaves the choice to the other one; both cannot be near
        // zero, as their squares add up to 1.
        float t = std::min(std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : INFINITY,
                           std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : INFINITY);
        vertices.push_back({{cx + dx * t, cy + dy * t}, c, {0, 0}});
    }
    std::vector<int> indices;
    for (int i = 1; i <= steps; ++i) indices.insert(indices.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

// The first failed open sets `fontMissing`, and from then on new sizes get null without touching
// the file. Sizes opened earlier still come from the map, which keeps them until the painter is
// destroyed.
TTF_Font* SdlPainter::Font(int size) {
    auto it = fonts.find(size);
    if (it != fonts.end()) return it->second;
    TTF_Font* font = fontMissing ? nullptr : TTF_OpenFont(FontPath, size);
    if (!font && !fontMissing) {
        fontMissing = true;
        engine::Log::Warning(std::string("Texts are not drawn: cannot open the font ") + FontPath + ": " +
                             TTF_GetError());
    }
    fonts[size] = font;
    return font;
}

void SdlPainter::PaintLabel(const DrawList::Label& l, int screenHeight) {
    const int size = std::clamp(static_cast<int>(std::lround(l.fontSize)), 1, 512);
    const int wrap = std::clamp(static_cast<int>(std::floor(l.box.width)), 0, 16384);
    // Uses the rounded size and whole wrap width, so font sizes 23.8 and 24.2 share one texture
    // when the rest matches.
    TextKey key{l.text, size, wrap, static_cast<int>(l.align)};
    auto it = texts.find(key);
    if (it == texts.end()) {
        TTF_Font* font = Font(size);
        if (!font) return;
        // Alignment is a setting of the font, which labels of one size share, so it is set again
        // before each rendering.
        TTF_SetFontWrappedAlign(font, l.align == DrawList::Label::Align::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                      : l.align == DrawList::Label::Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                                 : TTF_WRAPPED_ALIGN_CENTER);
        // Drawn white once and tinted at each use, so a colour tween makes no new texture.
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, l.text.c_str(), {255, 255, 255, 255},
                                                              static_cast<Uint32>(wrap));
        Rendered rendered;
        if (surface) {
            rendered.texture = SDL_CreateTextureFromSurface(renderer, surface);
            rendered.width = surface->w;
            rendered.height = surface->h;
            SDL_FreeSurface(surface);
        }
        // Stored even without a texture, so a text that failed to render is not tried again in
        // each frame that draws it.
        it = texts.emplace(std::move(key), rendered).first;
    }
    Rendered& t = it->second;
    t.used = true;
    if (!t.texture) return;
    SDL_FRect box = Flip(l.box, screenHeight);
    float x = box.x;
    if (l.align == DrawList::Label::Align::Center) x += (box.w - static_cast<float>(t.width)) / 2;
    if (l.align == DrawList::Label::Align::Right) x += box.w - static_cast<float>(t.width);
    SDL_FRect dst{x, box.y + (box.h - static_cast<float>(t.height)) / 2, static_cast<float>(t.width),
                  static_cast<float>(t.height)};
    SDL_Color c = ToSdl(l.color);
    SDL_SetTextureColorMod(t.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t.texture, c.a);
    SDL_RenderCopyF(renderer, t.texture, nullptr, &dst);
}

void SdlPainter::Sweep() {
    for (auto it = texts.begin(); it != texts.end();) {
        if (!it->second.used) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = texts.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace frontend
