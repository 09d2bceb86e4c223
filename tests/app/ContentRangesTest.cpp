#include "core/save/GameDatas.h"
#include "core/settings/GameConfig.h"
#include "engine/content/TypeRegistry.h"
#include "support/GameTest.h"

namespace Zorvik {
namespace {

using ContentRangesTest = GameTest;

/// The numbers written in a value: itself, or those of its items.
void CollectNumbers(const DataNode& node, std::vector<double>& numbers) {
    if (node.IsScalar() && !node.text.empty())
        numbers.push_back(std::stod(node.text));
    for (const DataNode& item : node.items)
        CollectNumbers(item, numbers);
}

/// Walks every number field below these fields and tells, by its path, what is wrong with it: no range, or a range
/// that leaves out the field's default, which is what the game means it to be when content says nothing.
struct NumberWalk {
    void Walk(const Fields& fields, const std::string& path) {
        constexpr std::ptrdiff_t kDeepest = 12;
        for (const Fields::Field& field : fields.List()) {
            const std::string name = fmt::format("{}.{}", path, field.name);
            if (field.operations->holdsNumbers)
                Judge(field, name);
            if (std::ranges::count(name, '.') < kDeepest)
                field.operations->visitNested([&](const Fields& nested) { Walk(nested, name); });
        }
    }

    void Judge(const Fields::Field& field, const std::string& name) {
        ++count;
        if (!field.range) {
            faults.insert(name + ": no range");
            return;
        }
        std::vector<double> defaults;
        if (!field.isRequired)
            CollectNumbers(field.operations->write(field.value), defaults);
        for (const double number : defaults) {
            if (number < field.range->min || number > field.range->max)
                faults.insert(fmt::format("{}: its default {} is outside {} to {}", name, number, field.range->min,
                                          field.range->max));
        }
    }

    std::string Faults() const { return fmt::format("{}", fmt::join(faults, "\n")); }

    int count = 0;
    std::set<std::string> faults;
};

TEST_F(ContentRangesTest, EveryNumberThatContentCanGiveHasARangeThatAdmitsItsDefault) {
    // A number that nothing limits can stop the game short of its end, or choke it, and nothing says why. These are
    // the numbers of the game's tables: its settings, stations, upgrades, missions, tutorials, dialogues, sounds and
    // trees. The engine's own (models, sprites, components in templates) and the save's are not among them.
    TypeRegistry engineTypes;
    RegisterEngineTypes(engineTypes);
    NumberWalk tables;
    for (const auto& [name, type] : Engine::Get().Types().All()) {
        const std::unique_ptr<Object> sample = type.create();
        const bool isTable = !dynamic_cast<Component*>(sample.get()) || name.find("Tutorial") != std::string::npos;
        if (isTable && !engineTypes.Find(name) && name != TypeName(typeid(GameDatas)))
            tables.Walk(Fields::Of(*sample), name);
    }
    NumberWalk settings;
    settings.Walk(Fields::Of(GameConfig()), "GameConfig");
    EXPECT_EQ(settings.Faults(), "") << settings.count << " number fields in the settings";
    EXPECT_EQ(tables.Faults(), "") << tables.count << " number fields in all";
}

} // namespace
} // namespace Zorvik
