#include "support/GameTest.h"

namespace Zorvik {
namespace {

using SaveFileTest = ManagersTest;

TEST_F(SaveFileTest, BalancesSurviveARestartToTheLastDigit) {
    constexpr uint64_t kFortune = 18'446'744'073'709'551'557u;
    Datas().AddCurrency(CurrencyType::MoneyWorld001, kFortune);
    Reboot();
    EXPECT_EQ(Datas().mainCurrency(), kFortune);
}

} // namespace
} // namespace Zorvik
