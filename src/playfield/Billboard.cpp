#include "src/playfield/Billboard.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

void Billboard::Update() {
    if (engine::Camera* camera = engine::Camera::main()) transform().LookAt(camera->transform().position());
}
