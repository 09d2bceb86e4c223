#pragma once

#include "world/entities/EntityModule.h"
#include "world/slots/CustomerTrade.h"

#include <optional>

namespace Zorvik {

class ACustomerTarget;
class Animator;
class ForwardMoverDefaultRotEM;
class SkinMeshCombiner;
struct CurrencyInstance;

/// A customer's mind: it joins a line, orders at the front, takes its goods, and goes on to another line or home.
class CustomerEM : public EntityModule {
public:
    /// The alternatives for one part of the body.
    struct BodypartWrapper {
        void Describe(Fields& fields);

        std::vector<Ref<SceneObject>> bodyparts;
    };

    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) override;

    /// Goes to another target that has room, or leaves.
    void ChangeTarget();
    /// Joins the target. If it is the current one, walks to its place there again.
    void GoToTarget(const Ref<ACustomerTarget>& target);
    void GoToExit();
    /// Places an order with the target.
    void GetTrade();
    void WaitForTrade();
    Routine CompleteTrade();
    /// Flies a bought item to the customer.
    void GetCurrency(const std::optional<CurrencyInstance>& item);
    /// Dresses the customer at random.
    void ResetLook();
    void OnReachPoint();
    void OnReachExit();

    const Ref<Animator>& animator() const { return m_animator; }
    const Ref<ACustomerTarget>& currentTarget() const { return m_currentTarget; }
    const CustomerTrade& CurrentTrade() const { return m_currentTrade; }
    /// It has ordered, and is not being served yet.
    bool IsWaitingForTrade() const { return m_waitingForTrade; }

    Event<const CustomerTrade&> onTradeRequest;
    /// With the number of items received so far.
    Event<int, CustomerEM&> onGetTrade;
    Event<CustomerEM&> onTradeComplete;
    /// With the seconds that serving will take.
    Event<float, CustomerEM&> onTradeStarted;
    /// Absent if the customer turns in some other way.
    Ref<ForwardMoverDefaultRotEM> forwardMoverDefaultRotEM;

protected:
    void AttachModule() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void WalkTo(Vec3 point, const Callback<>& onReach) const;
    void LeaveFirstPosition();
    void LeaveTarget();
    void ShowLook(bool isShown) const;

    Ref<Animator> m_animator;
    Ref<ACustomerTarget> m_currentTarget;
    bool m_waitingForTrade = false;
    CustomerTrade m_currentTrade;
    /// Seconds between the items of an order.
    float m_singleTradeDuration = 0.2f;
    int m_tradeCount = 0;
    /// These three have an entry for each gender.
    std::vector<BodypartWrapper> m_hairs;
    std::vector<BodypartWrapper> m_tops;
    std::vector<BodypartWrapper> m_pants;
    BodypartWrapper m_shoes;
    Ref<SkinMeshCombiner> m_skinMeshBaker;
    int m_currentHair = -1;
    int m_currentTop = -1;
    int m_currentPant = -1;
    int m_currentShoes = -1;
    int m_gender = -1;
    /// It has reached the front of its target and ordered there.
    bool m_isFirstCustomer = false;
};

} // namespace Zorvik
