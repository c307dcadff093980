#pragma once

class LanesSpawner;

// The level's lanes: the playfield's content, checked before any object stands (a bad file stops
// the build there), the lane spawner and the kill volumes along both sides of the level.
LanesSpawner* BuildLanes();
