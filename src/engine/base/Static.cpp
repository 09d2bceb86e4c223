/*
 * Resets every holder by walking the list that their constructors link up, newest first.
 */
#include "engine/base/Static.h"

namespace Zorvik {

void StaticHolder::ResetAll() {
    for (StaticHolder* holder = s_first; holder; holder = holder->m_next)
        holder->Reset();
}

} // namespace Zorvik
