#pragma once

#include "engine/scene/Component.h"

namespace Zorvik {

/// Fills a link that content left out with the component of that kind on the same object, if there is one.
template <class T>
void LinkSibling(const Component& owner, Ref<T>& link) {
    if (!link)
        link = owner.GetComponent<T>();
}

template <class T>
Ref<T> GetOrAddComponent(const Component& owner) {
    const Ref<T> found = owner.GetComponent<T>();
    return found ? found : Ref<T>(owner.GetObject().AddComponent<T>());
}

} // namespace Zorvik
