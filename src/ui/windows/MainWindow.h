#pragma once

#include "quiz/QuizFlow.h"
#include "widgets/FontFitting.h"

#include <QMainWindow>

#include <memory>

namespace Ui {
class MainWindow;
}

namespace rori {

class LinkLabel;
class Platform;

// The quiz in three panels (personal details, questions, result) under a menu bar, with the
// vendor's banner above and a promotion box below.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(Platform &platform, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Brings one of the two promotion labels to the front, chosen by one random draw.
    void chooseCoBrandLabel();

    const QuizFlow &quiz() const { return m_quiz; }

signals:
    // The window is closing; it cannot be kept open.
    void unloading();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // The pages of the form's step stack, in their order.
    enum Step { DetailsStep, QuestionsStep, ResultStep };

    void showAbout();
    bool ageIsValid();
    void startQuiz();
    void showNextQuestion();
    void backToDetails();

    void showStep(Step step);
    void showPromotionLabel(LinkLabel *label);

    Platform &m_platform;
    QuizFlow m_quiz;
    std::unique_ptr<Ui::MainWindow> m_ui;
    FontFitting m_fitting;
};

} // namespace rori
