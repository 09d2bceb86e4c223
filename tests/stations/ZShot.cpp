/*
 * Walks a player through building and then upgrading a mill and saves a picture at six moments. It
 * makes no assertions; its result is the images, numbered 0 to 5 in the order of the calls to
 * shot().
 */
#include "engine/render/Rendering.h"
#include "support/WorldTest.h"
#include "stations/unlocking/CurrenciesUnlockerInteractable.h"
namespace Zorvik {
TEST_F(WorldTest, ZShot) {
    EditSave([](GameDatas& d) { d.currencies[CurrencyType::MoneyWorld001] = 70; });
    BootWorld(R"(
- {name: Paint, components: [Ground: {size: [64, 64]}]}
- {base: stations/mill, position: [0, 0, 5]}
- {base: stations/coming_soon, position: [-1, 0, 18]}
- {name: U1, base: unlockers/build, with: {station: Mill, key: m, title: Mill, icon: goods/flour, index: "00.00", cost: {MoneyWorld001: 150}, delay: 40}}
- {name: U2, base: unlockers/upgrade, with: {station: Mill, key: m, level: 2, title: Mill, icon: goods/flour, index: "00.01", cost: {MoneyWorld001: 1500, Wood: 12, Stone: 4}, delay: 20}}
)");
    int n = 0;
    // The counter rises with each call, so a picture added in between shifts the numbers of all
    // later ones.
    auto shot = [&] { Rendering::SaveFrame("/tmp/unlock_s" + std::to_string(n++) + ".png"); };
    Vec3 at = Find<Transform>("U1")->Position();
    WalkTo(at); StepSeconds(2); WalkTo(at + Vec3(2.5, 0, 0)); StepSeconds(1); shot();
    // 70 from the save and 80 here make exactly the 150 that U1 costs.
    Datas().AddCurrency(CurrencyType::MoneyWorld001, 80);
    WalkTo(at); StepSeconds(6); shot();
    // The wait matches the delay of 40 given to U1.
    WalkTo(at + Vec3(2.5, 0, 0)); StepSeconds(40); shot();
    WalkTo(at); StepSeconds(2); Teleport(Player(), {5, 0, 4}); StepSeconds(3); shot();
    Datas().AddCurrency(CurrencyType::MoneyWorld001, 1500);Datas().AddCurrency(CurrencyType::Wood, 80);Datas().AddCurrency(CurrencyType::Stone, 80);
    Teleport(Player(), Find<Transform>("U2")->Position()); StepSeconds(9); shot();
    Teleport(Player(), {-1, 0, 15.4}); StepSeconds(1.5); shot();
}
}
