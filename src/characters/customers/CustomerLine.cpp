/*
 * Queues customers at a counter and keeps three records in step: the queues themselves, each
 * customer's place, and the front line it stands in. Newcomers go to the shortest open front line
 * with room, else to the back queue; when somebody leaves, those behind move up. Places are
 * numbered first and walked to afterwards, through CustomerEM::GoToTarget, which asks
 * GetCustomerPosition for the new spot. Orders, goods and the selling gauge are passed on to the
 * selling point.
 */
#include "characters/customers/CustomerLine.h"

#include "core/economy/CurrencyModel.h"
#include "core/settings/GameConfig.h"
#include "engine/Essentials.h"
#include "engine/content/Content.h"
#include "stations/selling/SellingPoint.h"
#include "ui/currency/MultiCurrencyDisplay.h"

namespace Zorvik {
namespace {

constexpr std::string_view kBubbleCountError =
    "Currency display per line count is not equal to simultaneous customers count";

} // namespace

void CustomerLine::Describe(Fields& fields) {
    fields("m_spaceBetweenCustomers", m_spaceBetweenCustomers);
    fields("m_maxNumberOfFrontLines", m_maxNumberOfFrontLines);
    fields("m_customersPerFrontLine", m_customersPerFrontLine);
    fields("m_startOffset", m_startOffset);
    fields("m_lineDirection", m_lineDirection);
    fields("m_sellingPoint", m_sellingPoint);
    fields("m_currencyDisplayPerLine", m_currencyDisplayPerLine);
}

void CustomerLine::Check(ContentCheck& check) {
    if (!m_sellingPoint)
        check.Error("a customer line needs a selling point");
    if (std::ssize(m_currencyDisplayPerLine) != m_maxNumberOfFrontLines)
        check.Error(std::string(kBubbleCountError));
}

void CustomerLine::OnLink() {
    if (!m_sellingPoint)
        m_sellingPoint = GetComponent<SellingPoint>();
}

void CustomerLine::OnCreate() {
    // Sized for the maximum, not for the lines now open, so that a line's index stays valid when
    // goods come and go.
    m_frontCustomerLines.resize(m_maxNumberOfFrontLines);
    m_currentCustomerPerFrontLine.resize(m_maxNumberOfFrontLines);
    if (std::ssize(m_currencyDisplayPerLine) != m_maxNumberOfFrontLines)
        Log::Error(this, "{}", kBubbleCountError);
}

void CustomerLine::OnStart() {
    m_sellingPoint->onSellingTypeAvailabilityChanged.Add(this, &CustomerLine::RefreshCustomersPositions);
}

int CustomerLine::m_currentNumberOfFrontLines() const {
    // With a maximum of 2, three goods open 2 lines and one good opens 1; with none, newcomers
    // wait in the back queue.
    return std::min(m_maxNumberOfFrontLines, m_sellingPoint->currentAcceptedCurrenciesCount());
}

bool CustomerLine::IsFull() const {
    return std::ssize(m_customerIndex) >= GameConfig::current().game.maxCustomersPerLine;
}

bool CustomerLine::HasSpaceForCustomer() const {
    const GameConfig::GameSettings& settings = GameConfig::current().game;
    const float refillBelow = settings.customerRatioBeforeRefill * float(settings.maxCustomersPerLine);
    // The floor of 1 lets an empty line draw customers even if the ratio gives less: a ratio of
    // 0.1 and a limit of 5 make 0.5, but 1 > 0 still holds.
    return std::max(1.0f, refillBelow) > float(m_customerIndex.size());
}

void CustomerLine::AddCustomer(CustomerEM& customer) {
    int shortest = -1;
    for (int line = 0; line < m_currentNumberOfFrontLines(); ++line) {
        if (HasRoom(line) &&
            (shortest < 0 || m_frontCustomerLines[line].size() < m_frontCustomerLines[shortest].size()))
            shortest = line;
    }
    if (shortest >= 0) {
        JoinFrontLine(customer, shortest);
        return;
    }
    // Counted before the append: with 3 places in a front line and 2 customers waiting here, the
    // newcomer gets place 5.
    m_customerIndex[customer] = m_customersPerFrontLine + int(m_customerLine.size());
    m_customerLine.emplace_back(customer);
}

void CustomerLine::JoinFrontLine(CustomerEM& customer, int frontLine) {
    Queue& line = m_frontCustomerLines[frontLine];
    m_customerIndex[customer] = int(line.size());
    m_customerFrontLineIndex[customer] = frontLine;
    line.emplace_back(customer);
    if (line.size() == 1)
        Serve(frontLine, customer);
}

void CustomerLine::Serve(int frontLine, CustomerEM& customer) {
    m_currentCustomerPerFrontLine[frontLine] = customer;
    ListenTo(customer);
}

void CustomerLine::RemoveCustomer(CustomerEM& customer) {
    // Read before the entry is removed, after which it would be -1.
    const int place = GetCustomerIndex(customer);
    if (!m_customerIndex.Remove(customer))
        return;
    if (place >= m_customersPerFrontLine) {
        RemoveFirst(m_customerLine, &customer);
        // Place 5 with 3 to a front line was position 2 of the back queue; those now from there on
        // move up by one.
        CloseUp(m_customerLine, m_customersPerFrontLine, place - m_customersPerFrontLine);
        return;
    }

    const int frontLine = m_customerFrontLineIndex.At(&customer);
    Queue& line = m_frontCustomerLines[frontLine];
    m_customerFrontLineIndex.Remove(customer);
    RemoveFirst(line, &customer);
    if (place == 0) {
        StopListeningTo(customer);
        m_currentCustomerPerFrontLine[frontLine] = nullptr;
        if (!line.empty())
            Serve(frontLine, *line.front());
    }
    CloseUp(line, 0, place);
    if (!m_customerLine.empty()) {
        CallForward(frontLine);
        CloseUp(m_customerLine, m_customersPerFrontLine);
    }
}

void CustomerLine::CallForward(int frontLine) {
    CustomerEM& customer = *m_customerLine.front();
    m_customerLine.erase(m_customerLine.begin());
    // Joining must come first, as the walk reads the new place. The customer already has this line
    // as its target, so GoToTarget only walks and does not add it again.
    JoinFrontLine(customer, frontLine);
    customer.GoToTarget(this);
}

void CustomerLine::CloseUp(const Queue& queue, int firstPlace, int from) {
    for (int position = from; position < std::ssize(queue); ++position) {
        m_customerIndex[queue[position]] = firstPlace + position;
        queue[position]->GoToTarget(this);
    }
}

void CustomerLine::RefreshCustomersPositions() {
    const size_t waitingBefore = m_customerLine.size();
    for (int line = 0; line < m_currentNumberOfFrontLines(); ++line) {
        while (!m_customerLine.empty() && HasRoom(line))
            CallForward(line);
        // Even those whose place is unchanged must walk, because their sideways shift depends on
        // how many lines are open.
        CloseUp(m_frontCustomerLines[line], 0);
    }
    if (m_customerLine.size() != waitingBefore)
        CloseUp(m_customerLine, m_customersPerFrontLine);
}

Vec3 CustomerLine::GetCustomerPosition(const CustomerEM& customer) const {
    const int place = GetCustomerIndex(customer);
    if (place < 0)
        return GetTransform().Position();
    const Vec3 step = Normalized(m_lineDirection) * m_spaceBetweenCustomers;
    const Vec3 onAxis = GetTransform().Position() + m_startOffset + step * float(place);
    const int* frontLine = m_customerFrontLineIndex.Find(&customer);
    if (!frontLine)
        return onAxis;
    const Vec3 sideStep = FromEuler({0, 90, 0}) * step;
    // Centres the lines on the axis: two lines shift by 0.5 and -0.5 side steps, three by 1, 0 and
    // -1.
    return onAxis + sideStep * (float(m_currentNumberOfFrontLines() - 1) / 2 - float(*frontLine));
}

CustomerTrade CustomerLine::GetTrade(CustomerEM& customer) {
    const CustomerTrade trade = m_sellingPoint->GetTrade(customer);
    // A trade without a customer means that nothing was on sale, and CustomerEM will ask again;
    // only a real order is registered.
    if (trade.requestCustomer)
        m_sellingPoint->RegisterTrade(trade.requestType);
    return trade;
}

bool CustomerLine::CanCompleteTrade(const CustomerTrade& trade) const {
    return m_sellingPoint->CanCompleteTrade(trade);
}

std::optional<CurrencyInstance> CustomerLine::TakeOneFromTrade(const CustomerTrade& trade) {
    return m_sellingPoint->TakeOneFromSlotManager(trade.requestType);
}

void CustomerLine::OnCustomerLeaveFirstPosition(CustomerEM& customer) {
    m_sellingPoint->UnregisterTrade(customer.CurrentTrade().requestType);
}

void CustomerLine::OnTradeStarted(float duration, CustomerEM&) {
    m_sellingPoint->StartSellingGaugeAnimation(duration);
}

Ref<MultiCurrencyDisplay> CustomerLine::BubbleOf(const CustomerEM& customer) const {
    const int frontLine = m_customerFrontLineIndex.At(&customer);
    // A line beyond the configured displays gets none, a mismatch that OnCreate logs but lets
    // pass.
    return frontLine < std::ssize(m_currencyDisplayPerLine) ? m_currencyDisplayPerLine[frontLine] : nullptr;
}

} // namespace Zorvik
