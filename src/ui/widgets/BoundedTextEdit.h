#pragma once

#include <QPlainTextEdit>

#include <limits>

namespace rori {

// A plain text box whose text costs at most a given amount, each character at its own price (the
// bytes it takes in an address, say): typing stops there, and a paste or a drop is cut to the
// room that is left. Long words are never broken across lines, so a paste of one endless word
// is laid out in linear time instead of freezing the window.
class BoundedTextEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    // What one character costs; a line break is priced as '\n'.
    using Cost = qsizetype (*)(char32_t);

    explicit BoundedTextEdit(QWidget *parent = nullptr);

    // At most capacity, each character priced by cost; until this is said, no bound.
    void setCapacity(qsizetype capacity, Cost cost);

protected:
    void insertFromMimeData(const QMimeData *source) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    qsizetype priceOf(char32_t c) const;
    qsizetype costOf(QStringView text) const;
    // What can still be added in place of the selection.
    qsizetype room() const;

    qsizetype m_capacity = std::numeric_limits<qsizetype>::max();
    Cost m_cost = [](char32_t) -> qsizetype { return 1; };
};

} // namespace rori
