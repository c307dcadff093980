/*
 * Turns an object about one local Euler axis by dragging. A press whose ray hits swerveLayer
 * within 100 units records the axis angle and the swerve input, and later frames set the angle
 * from that pair until the button is released. Frames that do not apply a drag can add a
 * self-rotation instead.
 */
#include "src/ui/RotatingModel.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "src/foundation/InputController.h"

float RotatingModel::Angle(engine::Vector3 euler) const {
    switch (rotationDirection) {
        case RotationDirection::X: return euler.x;
        case RotationDirection::Y: return euler.y;
        case RotationDirection::Z: return euler.z;
    }
    return euler.y;
}

void RotatingModel::Update() {
    auto* input = Brio::InputController::Instance.Get();
    if (engine::Input::GetMouseButtonDown(0) && !swerving) {
        engine::Camera* cam = engine::Camera::main();
        engine::RaycastHit hit;
        if (cam && input && engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition()), hit, 100.0f,
                                                     swerveLayer)) {
            startingRotation = Angle(transform().localEulerAngles());
            startingSwerve = input->SwerveInput();
            swerving = true;
        }
    } else if (engine::Input::GetMouseButtonUp(0)) {
        swerving = false;
    } else if (swerving) {
        if (!input) return;
        engine::Vector3 euler = transform().localEulerAngles();
        // Worked out from the values at the press, so nothing accumulates over frames: start angle
        // 30 with swerve going from 5 to 12 gives 37.
        const float angle = startingRotation + (input->SwerveInput() - startingSwerve);
        switch (rotationDirection) {
            case RotationDirection::X: euler.x = angle; break;
            case RotationDirection::Y: euler.y = angle; break;
            case RotationDirection::Z: euler.z = angle; break;
        }
        transform().SetLocalEulerAngles(euler);
        // Skips the self-rotation below, which would otherwise shift the angle just set.
        return;
    }
    if (rotateAlone) {
        // Turns about Y whatever rotationDirection is; DeltaTime keeps the speed independent of
        // the frame rate.
        transform().SetLocalRotation(transform().localRotation() *
                                     engine::Quaternion::Euler(engine::Vector3(0, 20.0f * engine::Time::DeltaTime(), 0)));
    }
}
