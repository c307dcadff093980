#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

// A set of named shader properties. Materials are shared assets: every renderer that uses one sees
// its changes. Renderer::material() gives a renderer its own copy on first use.
class Material : public Object {
public:
    explicit Material(std::string name = "Material");
    Material(std::string name, Color mainColor);
    ~Material() override;

    const std::string& name() const { return materialName; }
    void SetName(std::string n) { materialName = std::move(n); }

    // A property that was never set reads as zero (colours as clear).
    void SetColor(const std::string& property, Color value);
    Color GetColor(const std::string& property) const;
    void SetFloat(const std::string& property, float value);
    float GetFloat(const std::string& property) const;
    void SetInt(const std::string& property, int value);
    int GetInt(const std::string& property) const;
    bool HasProperty(const std::string& property) const;

    // The main colour: the one property that templates, colour tweens, star power and the drawing
    // agree on.
    static constexpr const char* MainColor = "_BaseColor";
    Color color() const { return GetColor(MainColor); }
    void SetColor(Color value) { SetColor(MainColor, value); }

    // A copy with the same properties, named "<name> (Instance)".
    std::unique_ptr<Material> Clone() const;

private:
    std::string materialName;
    std::map<std::string, Color> colors;
    std::map<std::string, float> floats;
    std::map<std::string, int> ints;
};

}  // namespace engine
