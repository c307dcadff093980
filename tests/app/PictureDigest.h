#pragma once
#include <cstddef>
#include <cstdint>
#include <variant>

#include "app/frontend/DrawList.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace testing_picture {

// One frame's picture as one number: every face's corners, colour, depth and object, in order, so
// two runs of the same play can be held frame by frame against each other.
inline std::uint64_t Digest(const frontend::DrawList& list) {
    std::uint64_t h = 1469598103934665603ull;
    const auto mix = [&h](const void* data, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    };
    for (const auto& item : list.items) {
        const auto* p = std::get_if<frontend::DrawList::Polygon>(&item);
        if (!p) continue;
        mix(p->points, sizeof(engine::Vector2) * static_cast<std::size_t>(p->count));
        mix(&p->color, sizeof p->color);
        mix(&p->depth, sizeof p->depth);
        if (p->renderer) mix(p->renderer->gameObject().name().data(), p->renderer->gameObject().name().size());
    }
    return h;
}

}  // namespace testing_picture
