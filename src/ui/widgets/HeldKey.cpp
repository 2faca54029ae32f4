/*
 * Sorts key presses into new ones and repeats. A press counts as a repeat when Qt flags it, when
 * the same key was pressed with no release since, or when it follows that key's release at the
 * identical timestamp.
 */
#include "HeldKey.h"

#include <QKeyEvent>

namespace rori {

bool HeldKey::repeats(const QKeyEvent *press)
{
    const int key = press->key();
    // Events made by the program itself carry no moment.
    const bool repeated
        = press->isAutoRepeat() || key == m_heldKey
          || (key == m_releasedKey && m_releasedAt != 0 && press->timestamp() == m_releasedAt);
    m_heldKey = key;
    return repeated;
}

bool HeldKey::released(const QKeyEvent *release)
{
    if (release->isAutoRepeat())
        return false;
    m_heldKey = 0;
    m_releasedKey = release->key();
    m_releasedAt = release->timestamp();
    return true;
}

} // namespace rori
