#pragma once

#include "website/VendorPages.h"

#include <QString>

#include <initializer_list>

class QObject;
class QPushButton;
class QWidget;

namespace rori {

class Platform;

// What the windows' controls do beyond what their forms say.
namespace Controls {

// A control that only opens one of the vendor's pages: a menu entry, a link or a button.
struct PageLink
{
    QObject *control;
    VendorPages::PageKey key;
};
void openPagesFrom(Platform &platform, std::initializer_list<PageLink> links);

// A button that acts once a key press: the keyboard's repeat, while Enter or Space is held
// down, is ignored. Given to every button that opens a page or sends something.
void pressOncePerKey(QPushButton *button);

// The critical box that refuses what the user typed or asked for, above its window.
void showRefusal(Platform &platform, const QString &message, QWidget *window);
void showRefusal(Platform &platform, const char *message, QWidget *window);

} // namespace Controls

} // namespace rori
