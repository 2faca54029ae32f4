#pragma once

#include <QLabel>

namespace rori {

// A text a screen reader reads with its window when the window opens, even inside a titled
// frame. Qt ties every control in such a frame to the frame's title as its label, and Orca
// reads a window's texts only where they label nothing.
class WindowText : public QLabel
{
    Q_OBJECT

public:
    explicit WindowText(QWidget *parent = nullptr);
};

} // namespace rori
