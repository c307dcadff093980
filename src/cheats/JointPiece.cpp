/*
 * Switches off the sprite and collider where they are set, and zeroes the gravity scale.
 */
#include "src/cheats/JointPiece.h"

void JointPiece::AnchorSetup() {
    if (jointSprite) jointSprite->SetEnabled(false);
    if (coll) coll->SetEnabled(false);
    rig.gravityScale = 0;
}
