/*
 * Drives a customer through a cycle of joining a target, walking to its place, ordering at the
 * front, being served and moving on. Arrival at place 0 places the order, and on the frames after
 * that OnUpdate has WaitForTrade check whether it can be met, until CompleteTrade takes over as a
 * routine. m_currentTarget, m_isFirstCustomer and m_waitingForTrade hold the state, and leaving
 * clears them in an order that lets the target undo what arrival set up.
 */
#include "characters/customers/CustomerEM.h"

#include "characters/customers/ACustomerTarget.h"
#include "characters/customers/CustomerManager.h"
#include "characters/customers/CustomerMovementEM.h"
#include "core/economy/CurrencyModel.h"
#include "engine/Essentials.h"
#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "world/exchange/Exchange.h"
#include "world/visuals/ForwardMoverDefaultRotEM.h"
#include "world/visuals/SkinMeshCombiner.h"

namespace Zorvik {
namespace {

constexpr int kGenderCount = 2;
constexpr float kItemFlightDuration = 0.3f;
constexpr Vec3 kHandsOffset{0, 0.5f, 0};
constexpr Vec2 kItemHop{0, 1};
constexpr float kItemHopOvershoot = 1.5f;

int PickPart(const CustomerEM::BodypartWrapper& part) {
    return Random::Range(0, int(part.bodyparts.size()));
}

} // namespace

void CustomerEM::BodypartWrapper::Describe(Fields& fields) {
    fields.Required("bodyparts", bodyparts);
}

void CustomerEM::Describe(Fields& fields) {
    fields("m_animator", m_animator);
    fields("m_singleTradeDuration", m_singleTradeDuration);
    fields.Required("m_hairs", m_hairs);
    fields.Required("m_tops", m_tops);
    fields.Required("m_pants", m_pants);
    fields.Required("m_shoes", m_shoes);
    fields("m_skinMeshBaker", m_skinMeshBaker);
}

void CustomerEM::Check(ContentCheck& check) {
    if (m_hairs.size() != kGenderCount || m_tops.size() != kGenderCount || m_pants.size() != kGenderCount)
        check.Error("a customer needs two lists each of hairs, tops and pants");
    if (!GetComponent<CustomerMovementEM>())
        check.Error("a customer needs a CustomerMovementEM");
}

void CustomerEM::AttachModule() {
    linkedEntity()->AttachModule(this);
}

void CustomerEM::OnCreate() {
    forwardMoverDefaultRotEM = linkedEntity()->forwardMover().As<ForwardMoverDefaultRotEM>();
    ResetLook();
}

void CustomerEM::OnEnable() {
    CustomerManager::OnCustomerAvailable(*this, true);
}

void CustomerEM::OnDisable() {
    CustomerManager::OnCustomerAvailable(*this, false);
}

void CustomerEM::OnUpdate() {
    if (m_waitingForTrade)
        WaitForTrade();
    if (Input::WasPressed(Key::X))
        ChangeTarget();
}

void CustomerEM::ResetLook() {
    // -1 means that nothing has been picked yet. The old parts must be hidden before the indices
    // change, or they would stay visible along with the new ones.
    if (m_gender != -1)
        ShowLook(false);
    m_gender = Random::Range(0, kGenderCount);
    m_currentHair = PickPart(m_hairs.at(m_gender));
    m_currentTop = PickPart(m_tops.at(m_gender));
    m_currentPant = PickPart(m_pants.at(m_gender));
    m_currentShoes = PickPart(m_shoes);
    ShowLook(true);
    if (m_skinMeshBaker)
        m_skinMeshBaker->BakeCurrentSkin();
}

void CustomerEM::ShowLook(bool isShown) const {
    m_hairs[m_gender].bodyparts.at(m_currentHair)->SetActive(isShown);
    m_tops[m_gender].bodyparts.at(m_currentTop)->SetActive(isShown);
    m_pants[m_gender].bodyparts.at(m_currentPant)->SetActive(isShown);
    m_shoes.bodyparts.at(m_currentShoes)->SetActive(isShown);
}

void CustomerEM::ChangeTarget() {
    const std::vector<Ref<ACustomerTarget>>& targets = *CustomerManager::customerTargets;
    if (targets.empty())
        return;
    LeaveFirstPosition();
    // The search starts at a random target and wraps round, trying each at most once: with three
    // targets and a start of 2 the order is 2, 0, 1.
    const size_t start = Random::Range(0, int(targets.size()));
    for (size_t i = 0; i < targets.size(); ++i) {
        const Ref<ACustomerTarget> target = targets[(start + i) % targets.size()];
        // IsFull decides here, not HasSpaceForCustomer, so a line too long to bring new customers
        // into the world can still be joined.
        if (target != m_currentTarget && !target->IsFull()) {
            GoToTarget(target);
            return;
        }
    }
    GoToExit();
}

void CustomerEM::GoToTarget(const Ref<ACustomerTarget>& target) {
    if (target != m_currentTarget) {
        LeaveTarget();
        m_currentTarget = target;
        if (target && forwardMoverDefaultRotEM)
            forwardMoverDefaultRotEM->SetDefaultRot(target->GetTargetForward());
        // Joining comes before asking for a position, because in a CustomerLine the position
        // depends on the place that joining assigns.
        if (target)
            target->AddCustomer(*this);
    }
    if (target)
        WalkTo(target->GetCustomerPosition(*this), {this, &CustomerEM::OnReachPoint});
}

void CustomerEM::GoToExit() {
    LeaveTarget();
    const Vec3 exit = CustomerManager::HasEntry() ? CustomerManager::GetEntryPos() : GetTransform().Position();
    WalkTo(exit, {this, &CustomerEM::OnReachExit});
}

void CustomerEM::LeaveFirstPosition() {
    m_waitingForTrade = false;
    // Clearing the flag in the same step makes the notice go out once for each arrival at the
    // front, though ChangeTarget and LeaveTarget both call this.
    if (std::exchange(m_isFirstCustomer, false) && m_currentTarget)
        m_currentTarget->OnCustomerLeaveFirstPosition(*this);
}

void CustomerEM::LeaveTarget() {
    LeaveFirstPosition();
    if (const Ref<ACustomerTarget> target = std::exchange(m_currentTarget, {}))
        target->RemoveCustomer(*this);
}

void CustomerEM::WalkTo(Vec3 point, const Callback<>& onReach) const {
    linkedEntity()->movement().As<CustomerMovementEM>()->SetDestination(point, onReach);
}

void CustomerEM::OnReachExit() {
    CustomerManager::SendCustomerToPool(*this);
}

void CustomerEM::OnReachPoint() {
    if (!m_currentTarget) {
        GoToExit();
        return;
    }
    // One who has ordered arrives again after stepping aside for a newly opened front line.
    if (m_isFirstCustomer || m_currentTarget->GetCustomerIndex(*this) != 0)
        return;
    m_isFirstCustomer = true;
    m_currentTarget->OnCustomerReachedFirstPosition(*this);
    GetTrade();
    // Set even if the order came back empty, so that WaitForTrade asks again on later frames.
    m_waitingForTrade = true;
}

void CustomerEM::GetTrade() {
    m_tradeCount = 0;
    m_currentTrade = m_currentTarget->GetTrade(*this);
    onTradeRequest(m_currentTrade);
}

void CustomerEM::WaitForTrade() {
    if (!m_currentTarget)
        GoToExit();
    else if (!m_currentTrade.requestCustomer) // Nothing was on sale when it asked.
        GetTrade();
    else if (m_currentTarget->CanCompleteTrade(m_currentTrade))
        StartRoutine(CompleteTrade());
}

Routine CustomerEM::CompleteTrade() {
    // An order of 2 at 0.2 seconds announces 0.6: a pause after each item and one more at the end.
    onTradeStarted(m_singleTradeDuration * float(m_currentTrade.requestAmount + 1), *this);
    // Keeps OnUpdate from starting this routine again for the same order.
    m_waitingForTrade = false;

    std::vector<std::optional<CurrencyInstance>> items(m_currentTrade.requestAmount);
    // The whole order is taken before the first pause, since customers of other front lines draw
    // on the same selling point and could empty it meanwhile.
    for (std::optional<CurrencyInstance>& item : items)
        item = m_currentTarget->TakeOneFromTrade(m_currentTrade);
    for (const std::optional<CurrencyInstance>& item : items) {
        GetCurrency(item);
        co_await Seconds(m_singleTradeDuration);
    }
    // An item flies for 0.3 seconds, longer than the default pause of 0.2 after its launch; at
    // normal speed this extra pause lets the last one land before the customer moves on.
    co_await RealSeconds(m_singleTradeDuration);
    onTradeComplete(*this);
    if (m_currentTarget)
        ChangeTarget();
    else
        GoToExit();
}

void CustomerEM::GetCurrency(const std::optional<CurrencyInstance>& item) {
    // An empty item makes no flight and does not count, but its pause in CompleteTrade still
    // passes.
    if (!item || !item->currencyModel)
        return;
    // The aim is fixed at launch. The count goes up on arrival, so onGetTrade reports items
    // received, not items sent.
    ZKExchange::Exchange(item->currencyModel->GetObject())
        .Step(ZKExchange::Trajectory(GetTransform().Position() + kHandsOffset, kItemFlightDuration)
                  .SetDisplacementRightUp(kItemHop, Ease::Linear, kItemHopOvershoot))
        .OnComplete({this, [this] { onGetTrade(++m_tradeCount, *this); }})
        .DestroyOnArrival()
        .Start();
}

} // namespace Zorvik
