#pragma once

#include "engine/scene/Component.h"

namespace Zorvik {

class CustomerEM;

/// The bag in a customer's hand: it appears with the first purchase, bulges with each item, and is gone next visit.
class ShoppingBag : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnEnable() override { m_bag->SetActive(false); }

private:
    void Fill() const;

    Ref<CustomerEM> m_customer;
    Ref<SceneObject> m_bag;
};

} // namespace Zorvik
