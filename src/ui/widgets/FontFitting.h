#pragma once

#include <QFont>
#include <QMetaObject>
#include <QRect>

#include <optional>
#include <vector>

class QLabel;
class QString;
class QWidget;

namespace rori {

// Gives a finished window the fonts its form names, drawn as the desktop the form was laid out
// on draws them, and keeps every text within its place where another family stands in for a
// missing one. A label whose size policy is fixed is sized to its text, up to the width the
// form gives it; any other label wraps its words within its place.
class FontFitting
{
public:
    FontFitting() = default;
    FontFitting(const FontFitting &) = delete;
    FontFitting &operator=(const FontFitting &) = delete;
    ~FontFitting();

    // One pass over the window, once its texts are in. The controls of a page that a stack
    // does not show yet are fitted when the stack first shows it.
    void fit(QWidget *window);

    // A new text for a label of the window, fitted as the first ones were.
    void setText(QLabel *label, const QString &text);

private:
    struct Placed
    {
        QWidget *control;
        QRect place;
        QFont font; // the font the form gives, before any narrowing
        std::optional<int> room; // for a control sized to its text: the most width it may take
        bool fitted = false;
    };

    void fitToPlace(Placed &placed);
    // Fits the controls not fitted yet that no stack hides.
    void fitShown();

    std::vector<Placed> m_placed;
    std::vector<QMetaObject::Connection> m_pagesShown;
};

} // namespace rori
