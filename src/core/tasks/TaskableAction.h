#pragma once

#include "engine/base/Event.h"

namespace Zorvik {

/// Something that a guidance step can wait for, such as the click of a button.
class ITaskableAction {
public:
    virtual ~ITaskableAction() = default;

    virtual void Subscribe(const Callback<>& callback) = 0;
    virtual void Unsubscribe(const Callback<>& callback) = 0;
};

/// An event that a guidance step can wait for: a touch, a collected pile, a claimed reward.
class TaskableAction : public Object {
public:
    void Invoke() const { action(); }

    TaskableAction& operator+=(const Callback<>& callback) {
        action.Add(callback);
        return *this;
    }
    TaskableAction& operator-=(const Callback<>& callback) {
        action.Remove(callback);
        return *this;
    }

    Event<> action;
};

} // namespace Zorvik
