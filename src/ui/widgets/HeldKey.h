#pragma once

#include <QtGlobal>

class QKeyEvent;

namespace rori {

// Tells the presses of a key held down from new presses, however the desktop reports them: the
// X server's repeats can reach the program as presses Qt does not mark as repeats, either with
// no release between them or each after a release of the same moment.
class HeldKey
{
public:
    // Whether the press repeats a key held down; the key counts as held from now on.
    [[nodiscard]] bool repeats(const QKeyEvent *press);
    // Notes a release; false for one that Qt marks as part of a repeat.
    bool released(const QKeyEvent *release);
    // The focus has gone, and with it the key's release.
    void forget() { m_heldKey = 0; }

private:
    int m_heldKey = 0;
    int m_releasedKey = 0;
    quint64 m_releasedAt = 0;
};

} // namespace rori
