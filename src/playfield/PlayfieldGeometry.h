#pragma once

// Heights and boxes that the frog, the lanes, the platforms and the collectibles must agree on.
// One world unit per lane (along x) and per cell (along z). A lane's and a tile's origin is at
// y 0; the frog rests below it, and items sit above it at the offsets the lanes and tiles use.
// The frog's pick-up trigger is sized so that it meets an item on the tile or cell it stands on
// and never one on the next lane or cell.
namespace PlayfieldGeometry {

// Where the frog stands (world y), on ground and on tiles alike.
constexpr float FrogRestHeight = -0.12f;

// Item offsets above their holder's origin: a tile's item, a ground cell's item, a bird's drop
// (which falls to y 0), a flying bird and the train.
constexpr float TileItemHeight = 1;
constexpr float GroundItemHeight = 0.5f;
constexpr float DroppedItemHeight = 0;
constexpr float BirdFlightHeight = 1.5f;
constexpr float TrainHeight = 0.42f;

// A collectible's trigger: a cube standing on its origin.
constexpr float ItemBoxSize = 0.6f;
constexpr float ItemBoxCentreY = ItemBoxSize / 2;

// The frog's pick-up trigger, in the frog's space: from just below its feet up into a tile's item,
// but below a bird's flight (whose carried item must not be taken from the air).
constexpr float FrogTriggerWidth = 0.6f;
constexpr float FrogTriggerBottom = -0.3f;
constexpr float FrogTriggerTop = 1.3f;
constexpr float FrogTriggerHeight = FrogTriggerTop - FrogTriggerBottom;
constexpr float FrogTriggerCentreY = (FrogTriggerTop + FrogTriggerBottom) / 2;

// A landing tile's box (hop rays find it at the frog's height) and a ground lane's slab. A log's
// tiles abut along the lane, so its one unbroken trunk is tiles from end to end; a stone's or a
// turtle's tile is as wide as its look.
constexpr float TileBoxWidth = 0.9f;
constexpr float LogTileLength = 1;
constexpr float TileBoxHeight = 0.6f;
constexpr float TileBoxCentreY = -0.2f;
constexpr float GroundSlabHeight = 0.5f;
constexpr float GroundSlabCentreY = -GroundSlabHeight / 2;

// Kill volumes are a band around the frog's height only: they catch the frog, not the items that
// ride past them on tiles.
constexpr float KillVolumeHeight = 0.8f;
constexpr float KillVolumeCentreY = FrogRestHeight;

// The playable cells end half a cell past the outermost ones (|z| = zMax), where the lanes draw
// their edge line. A side kill volume stands beyond it so that the frog's trigger meets it just as
// the frog's centre crosses that line: a frog carried off is lost where it is drawn leaving.
constexpr float PlayableEdgeBeyond = 0.5f;
constexpr float SideKillVolumeDepth = 1;
constexpr float SideKillVolumeBeyond = PlayableEdgeBeyond + FrogTriggerWidth / 2 + SideKillVolumeDepth / 2;

namespace detail {
constexpr float WorldTriggerTop = FrogRestHeight + FrogTriggerTop;
constexpr float WorldTriggerBottom = FrogRestHeight + FrogTriggerBottom;
}  // namespace detail

static_assert(detail::WorldTriggerTop > TileItemHeight + 0.1f, "the frog reaches a tile's item");
static_assert(detail::WorldTriggerTop > GroundItemHeight + 0.1f, "the frog reaches a ground item");
static_assert(detail::WorldTriggerBottom < DroppedItemHeight + ItemBoxSize - 0.1f, "the frog reaches a dropped item");
static_assert(detail::WorldTriggerTop < BirdFlightHeight, "the frog does not reach a flying bird's item");
static_assert((FrogTriggerWidth + ItemBoxSize) / 2 < 1 - 0.1f, "the frog meets nothing on the next lane or cell");
static_assert(KillVolumeCentreY + KillVolumeHeight / 2 < TileItemHeight, "kill volumes pass under tile items");
static_assert(KillVolumeCentreY + KillVolumeHeight / 2 > detail::WorldTriggerBottom, "kill volumes reach the frog");

}  // namespace PlayfieldGeometry
