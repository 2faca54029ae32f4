#pragma once

#include "quiz/QuizFlow.h"

#include <QMainWindow>

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace rori {

class AgeBox;
class LinkLabel;
class Platform;

// The quiz in three panels (personal details, questions, result) under a menu bar, with the
// vendor's banner above and a promotion box below.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(Platform &platform, QWidget *parent = nullptr);

    // Brings one of the two promotion labels to the front, chosen by one random draw.
    void chooseCoBrandLabel();

    const QuizFlow &quiz() const { return m_quiz; }

signals:
    // The window is closing; it cannot be kept open.
    void unloading();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    enum Step { DetailsStep, QuestionsStep, ResultStep };

    void createMenus();
    QGroupBox *createStep(Step step, const char *caption);
    void createDetailsPanel();
    void createQuestionsPanel();
    void createResultPanel();
    void createPromotionBox(QWidget *client);

    void showAbout();
    void exit();
    bool ageIsValid();
    void startQuiz();
    void showNextQuestion();
    void backToDetails();

    void showStep(Step step);
    void showPromotionLabel(QLabel *label);

    Platform &m_platform;
    QuizFlow m_quiz;

    QStackedWidget *m_steps = nullptr;
    AgeBox *m_ageEdit = nullptr;
    QComboBox *m_sexList = nullptr;
    QLabel *m_questionNumberLabel = nullptr;
    QLabel *m_questionLabel = nullptr;
    QComboBox *m_answerList = nullptr;
    std::array<QLabel *, 4> m_resultLabels{};
    QPushButton *m_mainScreenButton = nullptr;
    LinkLabel *m_cobrandLink = nullptr;
    LinkLabel *m_fullBrandLink = nullptr;
};

} // namespace rori
