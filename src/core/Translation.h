#pragma once

#include <QCoreApplication>
#include <QString>

namespace rori {

// The program's texts outside its windows' forms are translated in one context, "rori", where
// they reach the user; each is marked where it is written, QT_TRANSLATE_NOOP("rori", "..."), so
// that lupdate finds it. English is the source. A choice the user makes is handed on as its
// source text, which the logic compares, never as its translation.
// The source is a text ending in a null character, as every literal and every view of one is.
inline QString translated(const char *source)
{
    return QCoreApplication::translate("rori", source);
}

} // namespace rori
