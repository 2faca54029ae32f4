#pragma once

#include <QString>
#include <QStringList>

// Which control opens which page of the vendor's site, typed once for every test that presses
// them: each text and address is the literal the program must show and open.
namespace rori::test {

// Every page address starts so; the page's key follows.
inline const QString PageAddress = QStringLiteral(
    "http://www.dezezuve.example/rz-free-cholesterol-risk-ziruruvovo/ssd.php?page=");

enum class Window { Main, About, Promotion };

// A link label: its window, its name, the text it shows (and a screen reader speaks), the
// page's key.
struct PageLink
{
    Window window;
    const char *name;
    const char *text;
    const char *page;
};

inline constexpr PageLink PageLinks[] = {
    {Window::Main, "forumLink",
     "The Most Popular Online Dezezuve Discussion Forum.\nClick Here To Visit VevadedeZaviv Now.",
     "home-page"},
    {Window::Main, "coBrandingLink",
     "Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your "
     "site's name &  link here. See \"Help\" for details.    Click Here for more info on "
     "co-branding.",
     "co-brand"},
    {Window::Main, "fullBrandingLink",
     "Home Business Opportunity. Start your own Internet business and make money online. Get "
     "this software fully branded for your website. Click here for more details.",
     "fully-branded"},
    {Window::About, "homePageLink", "Click here to visit http://www.dezezuve.example", "home-page"},
    {Window::About, "fullBrandingLink", "Click here for more details.", "fully-branded"},
    {Window::Promotion, "downloadsLink", "Click Here To Visit Dezezuve Softwares",
     "daderividuvavarez"},
};

// A menu entry of the main window that opens a page: its name, the page's key.
struct MenuPage
{
    const char *name;
    const char *page;
};

// The Help menu's entries, "-" for a separator.
inline const QStringList HelpMenuTexts{
    "&Online Help", "&Visit Us Online", "-", "Check for Software &Update", "-", "&About Software"};

inline constexpr MenuPage MenuPages[] = {
    {"onlineHelpAction", "help-web-page"},         {"visitUsAction", "home-page"},
    {"checkForUpdateAction", "download-web-page"}, {"donateAction", "donate"},
    {"makeMoneyAction", "fully-branded"},
};

} // namespace rori::test
