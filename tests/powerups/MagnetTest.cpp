#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "tests/powerups/PowerUpFixture.h"

using namespace poweruptest;

namespace {

std::string Padded(const std::string& letters) { return letters + std::string(7 - letters.size(), '.'); }

bool Played(const std::vector<int>& effects, int index) {
    return std::find(effects.begin(), effects.end(), index) != effects.end();
}

class Magnet : public PowerUpWorld {};

struct MagnetCase {
    const char* rack;
    const char* types;
    char chosen;
    int taken;
    const char* after;
};

}  // namespace

// The most frequent type is taken from the rack, the triple is completed with new items that
// appear on alternating sides, and one merge counts once the middle item has joined.
TEST_F(Magnet, CompletesTheMostFrequentType) {
    const MagnetCase cases[] = {
        {"ABB", "ABD", 'B', 2, "A"},  // two B taken, one created
        {"AB", "ABD", 'B', 1, "A"},   // a tie goes to the later type of the list
        {"", "ABD", 'D', 0, ""},      // an empty rack: the last type, three created
        {"BAA", "ABD", 'A', 2, "B"},  // the count decides, not the order in the rack
    };
    for (const MagnetCase& c : cases) {
        SCOPED_TRACE(std::string("rack ") + c.rack);
        rack->ClearRack();
        world.Frame();
        merges = 0;
        engine::RecordingAnalytics::Current().Clear();
        SetTypes(c.types);
        Fill(c.rack);
        ASSERT_EQ(Model(), Padded(c.rack));
        const std::size_t effectsBefore = Effects().size();

        ASSERT_TRUE(rack->Powerup_Magnet());
        EXPECT_EQ(Model(), Padded(c.after));
        EXPECT_EQ(SlotContents(), Padded(c.after));
        EXPECT_EQ(rack->slotsFilled(), static_cast<int>(std::string(c.after).size()));
        EXPECT_EQ(MagnetContents(), std::string(3, c.chosen));
        EXPECT_EQ(CustomEvents(), std::vector<std::string>{"Use_Magnet_1"});
        std::vector<int> effects = Effects();
        EXPECT_TRUE(Played(std::vector<int>(effects.begin() + static_cast<long>(effectsBefore), effects.end()), 8));

        // Created items fill the magnet's slots after the taken ones, alternating sides, starting
        // on the side opposite to the last item taken.
        float side = c.taken % 2 == 0 ? -1.0f : 1.0f;
        for (int k = c.taken; k < 3; ++k) {
            GameObject* item = rack->magnet->transform().GetChild(k)->gameObject().GetComponent<Slot>()->Item();
            ASSERT_NE(item, nullptr);
            const Vector3 p = item->transform().position();
            EXPECT_FLOAT_EQ(p.z, 10 * side);
            EXPECT_FLOAT_EQ(p.y, 1);
            EXPECT_TRUE(p.x >= 2 && p.x <= 7 && p.x == std::floor(p.x)) << p.x;
            EXPECT_FALSE(item->GetComponent<engine::Collider>()->enabled());
            side = -side;
        }

        EXPECT_FALSE(rack->Powerup_Magnet()) << "a magnet in flight refuses a second use";
        world.Seconds(0.25f);
        EXPECT_EQ(merges, 0);
        EXPECT_TRUE(rack->magnetInUse);
        world.Seconds(0.1f);
        EXPECT_EQ(merges, 1);
        EXPECT_FALSE(rack->magnetInUse);
        EXPECT_EQ(MagnetContents(), "...");
        effects = Effects();
        EXPECT_FALSE(Played(std::vector<int>(effects.begin() + static_cast<long>(effectsBefore), effects.end()), 9))
            << "the magnet plays no merge sound";
        EXPECT_EQ(CustomEvents().size(), 1u);
    }
}

// A third item still flying in when the magnet takes its type: the magnet completes the triple and
// the waiting merge finds nothing, so the triple counts once.
TEST_F(Magnet, TakesTheItemsOfAWaitingMerge) {
    Fill("BAA");
    Pick('A');
    world.Seconds(0.12f);  // placed, its merge waits for the jump
    ASSERT_TRUE(rack->isMerging);
    ASSERT_TRUE(rack->Powerup_Magnet());
    EXPECT_EQ(MagnetContents(), "AAA");
    EXPECT_EQ(Model(), Padded("B"));
    world.Seconds(1);
    EXPECT_EQ(merges, 1);
    EXPECT_FALSE(rack->isMerging);
    EXPECT_EQ(Model(), Padded("B"));
    EXPECT_EQ(SlotContents(), Padded("B"));
    EXPECT_EQ(rack->slotsFilled(), 1);
}

// Without the template of the chosen type the triple cannot be completed: nothing is taken and
// nothing is sent, so the button does not charge for it.
TEST_F(Magnet, RefusesATypeWithoutItsTemplate) {
    Fill("AB");
    T('B')->typeTemplate = engine::TemplateRef("NoSuchItem");
    EXPECT_FALSE(rack->Powerup_Magnet());
    EXPECT_FALSE(rack->magnetInUse);
    EXPECT_EQ(Model(), Padded("AB"));
    EXPECT_TRUE(CustomEvents().empty());
}
