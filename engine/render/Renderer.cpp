/*
 * Gives a renderer private copies of its materials on demand and keeps them in copies while a slot
 * uses them. A copy pushed out of its slot moves to retired, and Adopt brings it back if the
 * caller sets it again. Slots hold plain pointers, so ownership is decided by looking a pointer up
 * in copies.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

Material* Renderer::material() { return OwnCopy(0); }

Material* Renderer::sharedMaterial() const { return slots.empty() ? nullptr : slots[0]; }

void Renderer::SetSharedMaterial(Material* m) {
    if (slots.empty()) slots.resize(1, nullptr);
    Material* old = slots[0];
    Adopt(m);
    slots[0] = m;
    // Comes after the slot is written, because the search through the slots must no longer find
    // the old pointer there.
    RetireIfUnused(old);
}

std::vector<Material*> Renderer::materials() {
    if (slots.empty()) OwnCopy(0);
    std::vector<Material*> out;
    for (std::size_t i = 0; i < slots.size(); ++i) out.push_back(OwnCopy(i));
    return out;
}

void Renderer::SetSharedMaterials(std::vector<Material*> ms) {
    std::vector<Material*> old = std::move(slots);
    slots = std::move(ms);
    for (Material* m : slots) Adopt(m);
    for (Material* m : old) RetireIfUnused(m);
}

Material* Renderer::OwnInstance(const Material& source) {
    // Passing in an instance made here returns that instance, not a copy of the copy.
    for (auto& [from, copy] : instances)
        if (from == &source || copy.get() == &source) return copy.get();
    instances.emplace_back(&source, source.Clone());
    return instances.back().second.get();
}

bool Renderer::Owns(const Material* m) const {
    return m && std::any_of(copies.begin(), copies.end(), [m](const auto& c) { return c.get() == m; });
}

Material* Renderer::OwnCopy(std::size_t slot) {
    if (slot >= slots.size()) slots.resize(slot + 1, nullptr);
    Material* current = slots[slot];
    if (Owns(current)) return current;
    // Making a new copy is the point where replaced ones are freed, which ends the life of
    // pointers to them.
    retired.clear();
    copies.push_back(current ? current->Clone() : std::make_unique<Material>("Default-Material (Instance)"));
    slots[slot] = copies.back().get();
    return slots[slot];
}

void Renderer::RetireIfUnused(Material* m) {
    if (!Owns(m) || std::find(slots.begin(), slots.end(), m) != slots.end()) return;
    auto it = std::find_if(copies.begin(), copies.end(), [m](const auto& c) { return c.get() == m; });
    retired.push_back(std::move(*it));
    copies.erase(it);
}

void Renderer::Adopt(Material* m) {
    auto it = std::find_if(retired.begin(), retired.end(), [m](const auto& c) { return c.get() == m; });
    if (it == retired.end()) return;
    copies.push_back(std::move(*it));
    retired.erase(it);
}

}  // namespace engine
