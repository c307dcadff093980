#pragma once
#include "engine/core/Math.h"

namespace engine {

// A simple solid that a renderer draws, in its object's space: render data set by templates
// beside the materials (there are no mesh files). `size` is the solid's extent along the object's
// x, y and z; a cylinder or cone runs along `axis` (a cone's tip toward +axis) and is round across
// it; a sphere fills its size as an ellipsoid. `materialSlot` picks the renderer's material.
struct Shape {
    enum class Kind { Box, Cylinder, Sphere, Cone };
    enum class Axis { X, Y, Z };

    Kind kind = Kind::Box;
    Vector3 center{0, 0, 0};
    Vector3 size{1, 1, 1};
    Axis axis = Axis::Y;
    int materialSlot = 0;

    static Shape Box(Vector3 center, Vector3 size, int slot = 0) { return {Kind::Box, center, size, Axis::Y, slot}; }
    static Shape Cylinder(Vector3 center, Vector3 size, Axis axis = Axis::Y, int slot = 0) {
        return {Kind::Cylinder, center, size, axis, slot};
    }
    static Shape Cone(Vector3 center, Vector3 size, Axis axis = Axis::Y, int slot = 0) {
        return {Kind::Cone, center, size, axis, slot};
    }
    static Shape Sphere(Vector3 center, Vector3 size, int slot = 0) {
        return {Kind::Sphere, center, size, Axis::Y, slot};
    }
    static Shape Sphere(Vector3 center, float diameter, int slot = 0) {
        return Sphere(center, {diameter, diameter, diameter}, slot);
    }
};

}  // namespace engine
