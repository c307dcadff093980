#pragma once
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/store/JsonRead.h"

// The base of the three lane assets. Each lane kind reads only the template lists it uses.
class RiverLanesSpawnConfig {
public:
    enum class LaneType : int { Ground = 0, WaterMoving = 1, WaterStatic = 2 };

    virtual ~RiverLanesSpawnConfig() = default;

    std::string name;
    LaneType laneType = LaneType::Ground;
    std::vector<engine::TemplateRef> spawnablePlatformsTemplates;        // [0] small, [1] medium, [2] large log
    std::vector<engine::TemplateRef> spawnableStaticPlatformsTemplates;  // [0] stone, [1] turtle
    std::vector<engine::TemplateRef> spawnableObstacleTemplates;
    std::vector<engine::TemplateRef> spawnableTrainTemplates;
    std::vector<engine::TemplateRef> spawnableSharksTemplates;
    std::vector<engine::TemplateRef> spawnableTrampolineTemplates;
    std::vector<engine::TemplateRef> spawnableCrabTemplates;
    std::vector<engine::TemplateRef> spawnableBirdTemplates;
    engine::TemplateRef riverLaneMovingTemplate;
    engine::TemplateRef riverLaneStaticTemplate;
    engine::TemplateRef riverBorderLaneTemplate;

    // The concrete asset for a record, chosen by its "laneType"; throws ContentError naming the field.
    static std::unique_ptr<RiverLanesSpawnConfig> FromJson(const engine::Json& record,
                                                           const engine::JsonRead::Context& context);

    // Entry `index` of a template list, or nullptr with an error naming the lane and the list when
    // the entry is missing or names no registered template.
    static const engine::Template* TemplateAt(const std::vector<engine::TemplateRef>& list, std::size_t index,
                                              const std::string& laneName, const char* listName);
    static const engine::Template* TemplateOf(const engine::TemplateRef& ref, const std::string& laneName,
                                              const char* fieldName);

    // A per-cell code list (entry zMax + z for cell z) under its field name.
    struct CodeList {
        const char* field;
        const std::vector<int>* codes;
    };
    // The code lists this lane's kind reads when it is built; a list it does not read is not checked.
    virtual std::vector<CodeList> CodeListsRead() const { return {}; }

protected:
    virtual void ReadOwnFields(const engine::Json& record, const engine::JsonRead::Context& context) = 0;
    void ReadCommonFields(const engine::Json& record, const engine::JsonRead::Context& context);
};
