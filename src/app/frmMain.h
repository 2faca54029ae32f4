/*
 * Declares the quiz's main window: the builders and handlers defined with it, the unloading signal
 * its owner listens to, and a field for each control the window creates. The window keeps a
 * reference to the Platform it is given, which must outlive it, and owns its QuizFlow by value.
 * The widget pointers are null until the constructor builds the controls, which Qt's parent chain
 * then owns.
 */
#pragma once

#include "quiz/QuizFlow.h"

#include <QMainWindow>

#include <array>

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace rori {

class LinkLabel;
class Platform;

class frmMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmMain(Platform &platform, QWidget *parent = nullptr);

    // Brings one of the two promotion labels to the front, chosen by one random draw.
    void CoBrand_Randomize();

    // Read-only view of the quiz state for callers outside the window.
    const QuizFlow &quiz() const { return m_quiz; }

signals:
    // The window is closing; it cannot be kept open.
    void unloading();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createMenus();
    void createPanels();
    void createPromotionBox();
    void Form_Load();

    void mnuExit_Click();
    void mnuOnline_Click();
    void mnuVisit_Click();
    void mnuUpdate_Click();
    void mnuAbout_Click();
    void mnuDonate_Click();
    void mnuMakeMoney_Click();
    void Label14_Click();
    void lblCobrand_Click();
    void lblFullBrand_Click();

    void txtAge_KeyPress(char32_t &keyAscii);
    bool ValidateAge();
    void cmdNext_Click();
    void cmdNextQuestion_Click();
    void cmdMain_Click();

    void bringStepToFront(int step);
    void bringPromotionToFront(QLabel *label);
    void showError(const char *message);

    Platform &m_platform;
    QuizFlow m_quiz;

    QAction *mnuExit = nullptr;
    QAction *mnuOnline = nullptr;
    QAction *mnuVisit = nullptr;
    QAction *mnuUpdate = nullptr;
    QAction *mnuAbout = nullptr;
    QAction *mnuDonate = nullptr;
    QAction *mnuMakeMoney = nullptr;

    LinkLabel *Label14 = nullptr;
    // Indexed by step: 0 is details, 1 is questions, 2 is result.
    std::array<QGroupBox *, 3> fraStep{};
    std::array<QLabel *, 3> lblCaption{};
    std::array<QLabel *, 2> lblLabel{};
    QLineEdit *txtAge = nullptr;
    QComboBox *cboSex = nullptr;
    QPushButton *cmdNext = nullptr;
    QLabel *lblQuestionNo = nullptr;
    QLabel *lblQuestion = nullptr;
    QComboBox *cboAnswer_Option = nullptr;
    QPushButton *cmdNextQuestion = nullptr;
    // One label per result text, filled in order by cmdNextQuestion_Click.
    std::array<QLabel *, 4> lblResult{};
    QPushButton *cmdMain = nullptr;
    QFrame *fraFullBrand = nullptr;
    // These two share one place in fraFullBrand, and only one is visible at a time.
    LinkLabel *lblCobrand = nullptr;
    LinkLabel *lblFullBrand = nullptr;
};

} // namespace rori
