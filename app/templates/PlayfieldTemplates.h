#pragma once

// Registers the playfield's templates: the three whole-lane templates ("GroundLane",
// "RiverLaneMoving", "RiverLaneStatic"), logs ("Log_Small", "Log_Medium", "Log_Large"), "Stone",
// "Turtle", obstacles ("Rock", "Bush"), a lone "PlatformTile" and a lone "DespawnVolume".
void RegisterPlayfieldTemplates();

// The layer pairs the playfield relies on, for the current runtime: gap triggers meet only each
// other, so a log joins the stream on the log ahead and on nothing else.
void ApplyPlayfieldLayerMatrix();
