#include "core/save/GameDatas.h"
#include "core/settings/GameConfig.h"
#include "engine/content/TypeRegistry.h"
#include "support/GameTest.h"

namespace Zorvik {
namespace {

using ContentRangesTest = GameTest;

/// Every number field below these fields, by its path, and whether it has a range.
void Walk(const Fields& fields, const std::string& path, std::map<std::string, bool>& numbers) {
    constexpr std::ptrdiff_t kDeepest = 12;
    for (const Fields::Field& field : fields.List()) {
        const std::string name = fmt::format("{}.{}", path, field.name);
        if (field.operations->holdsNumbers)
            numbers[name] = field.range.has_value();
        if (std::ranges::count(name, '.') < kDeepest)
            field.operations->visitNested([&](const Fields& nested) { Walk(nested, name, numbers); });
    }
}

std::vector<std::string> Unlimited(const std::map<std::string, bool>& numbers) {
    std::vector<std::string> unlimited;
    for (const auto& [name, hasRange] : numbers) {
        if (!hasRange)
            unlimited.push_back(name);
    }
    return unlimited;
}

TEST_F(ContentRangesTest, EveryNumberThatContentCanGiveHasARange) {
    // A number that nothing limits can stop the game short of its end, or choke it, and nothing says why. These are
    // the numbers of the game's tables: its settings, stations, upgrades, missions, tutorials, dialogues, sounds and
    // trees. The engine's own (models, sprites, components in templates) and the save's are not among them.
    TypeRegistry engineTypes;
    RegisterEngineTypes(engineTypes);
    std::map<std::string, bool> numbers;
    for (const auto& [name, type] : Engine::Get().Types().All()) {
        const std::unique_ptr<Object> sample = type.create();
        const bool isTable = !dynamic_cast<Component*>(sample.get()) || name.find("Tutorial") != std::string::npos;
        if (isTable && !engineTypes.Find(name) && name != TypeName(typeid(GameDatas)))
            Walk(Fields::Of(*sample), name, numbers);
    }
    std::map<std::string, bool> settings;
    Walk(Fields::Of(GameConfig()), "GameConfig", settings);
    EXPECT_EQ(fmt::format("{}", fmt::join(Unlimited(settings), "\n")), "") << settings.size() << " in the settings";
    EXPECT_EQ(fmt::format("{}", fmt::join(Unlimited(numbers), "\n")), "") << numbers.size() << " in all";
}

} // namespace
} // namespace Zorvik
