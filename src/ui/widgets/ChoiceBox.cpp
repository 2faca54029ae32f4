#include "ChoiceBox.h"

#include "ScreenReader.h"
#include "Translation.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionComboBox>

namespace rori {

namespace {

// The desktop's style, but a list that drops below its box, as the program's lists always do:
// some styles (Fusion) open it over the box, hiding the question it answers.
class ListBelowStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

ChoiceBox::ChoiceBox(QWidget *parent)
    : QComboBox(parent)
{
    auto *style = new ListBelowStyle;
    style->setParent(this);
    setStyle(style);
    connect(this, &QComboBox::currentIndexChanged, this, &ChoiceBox::presentChosenEntry);
}

void ChoiceBox::paintEvent(QPaintEvent *event)
{
    QComboBox::paintEvent(event);
    if (!hasFocus())
        return;
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect entry
        = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 0));
    painter.drawRect(entry.adjusted(0, 0, -1, -1));
}

void ChoiceBox::presentChosenEntry()
{
    // While the list is emptied for new entries, there is nothing to present.
    if (currentIndex() < 0)
        return;
    // The description changes on the list's new accessible object, before the screen reader
    // takes that as current: Orca fails on Qt's announcement of a description change (it
    // carries the object where the text belongs) for the object it presents.
    ScreenReader::presentAnew(this, [this] { setAccessibleDescription(currentText()); });
}

void ChoiceBox::setValues(const QStringList &values)
{
    clear();
    for (const QString &value : values)
        addItem(translated(value.toUtf8().constData()), value);
    setCurrentIndex(0);
}

QString ChoiceBox::currentValue() const
{
    return currentData().toString();
}

} // namespace rori
