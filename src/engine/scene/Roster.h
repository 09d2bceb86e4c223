#pragma once

#include "engine/base/Object.h"
#include "engine/base/OrderedMap.h"

#include <vector>

namespace Zorvik {

/// The components that a system serves, in the order in which they joined. They may join and leave during a walk.
template <class T>
class Roster {
public:
    void Add(T& member) { m_members.push_back(member); }

    void Remove(T& member) {
        const int index = IndexOf(m_members, &member);
        if (index >= 0)
            m_members[index] = nullptr;
    }

    /// Those that join on the way wait for the next walk.
    void ForEach(auto&& visit) {
        for (size_t i = 0, count = m_members.size(); i < count; ++i) {
            if (T* member = m_members[i].Get())
                visit(*member);
        }
    }

    /// Closes the gaps of those that have left. Not during a walk.
    void Tidy() { std::erase(m_members, nullptr); }

private:
    std::vector<Ref<T>> m_members;
};

} // namespace Zorvik
