#include "MainWindow.h"

#include "AboutDialog.h"
#include "Platform.h"
#include "ProgramIdentity.h"
#include "answers/AgeCheck.h"
#include "answers/QuestionCatalogue.h"
#include "referral/PromotionChoice.h"
#include "ui_MainWindow.h"
#include "widgets/Appearance.h"
#include "widgets/ControlStyle.h"
#include "widgets/Controls.h"
#include "widgets/ScreenReader.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QLayout>

#include <array>

namespace rori {

using VendorPages::PageKey;

namespace {

// The pages of the quiz lie in a stacked widget, which Qt presents as a "layered pane": a
// screen reader says so each time the focus comes into a page. Each page is a named panel of
// its own, and the stack around them nothing a user needs to hear of.
class AccessiblePages : public QAccessibleWidget
{
public:
    explicit AccessiblePages(QStackedWidget *pages)
        : QAccessibleWidget(pages, QAccessible::Client)
    { }
};

} // namespace

MainWindow::MainWindow(Platform &platform, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                              | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                              | Qt::WindowCloseButtonHint)
    , m_platform(platform)
    , m_ui(std::make_unique<Ui::MainWindow>())
{
    ScreenReader::useInterface<QStackedWidget, AccessiblePages>();
    m_ui->setupUi(this);
    // The form's name tells this window apart from the others of the same title.
    setWindowRole(objectName());
    setWindowTitle(QString::fromLatin1(WindowTitle));
    m_fitting.fit(this);
    ControlStyle::applyToControls(this);
    ControlStyle::applyTo(menuBar());
    ScreenReader::tellDisabledEntries(menuBar());

    connect(m_ui->exitAction, &QAction::triggered, this, &MainWindow::close);
    connect(m_ui->aboutAction, &QAction::triggered, this, &MainWindow::showAbout);
    Controls::openPagesFrom(m_platform, {
                                            {m_ui->onlineHelpAction, PageKey::HelpWebPage},
                                            {m_ui->visitUsAction, PageKey::HomePage},
                                            {m_ui->checkForUpdateAction, PageKey::DownloadWebPage},
                                            {m_ui->donateAction, PageKey::Donate},
                                            // Switched off by design; nothing switches it on.
                                            {m_ui->makeMoneyAction, PageKey::FullyBranded},
                                            {m_ui->forumLink, PageKey::HomePage},
                                            {m_ui->coBrandingLink, PageKey::CoBrand},
                                            {m_ui->fullBrandingLink, PageKey::FullyBranded},
                                        });
    connect(m_ui->ageEdit, &AgeBox::refused, this,
            [this] { Controls::showRefusal(m_platform, AgeCheck::OnlyNumbersMessage, this); });
    connect(m_ui->takeQuizButton, &QPushButton::clicked, this, &MainWindow::startQuiz);
    connect(m_ui->nextQuestionButton, &QPushButton::clicked, this, &MainWindow::showNextQuestion);
    connect(m_ui->mainScreenButton, &QPushButton::clicked, this, &MainWindow::backToDetails);

    // Until the random choice speaks (and when it picks nothing), the co-brand offer is shown.
    showPromotionLabel(m_ui->coBrandingLink);

    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    Appearance::placeOnScreen(this);

    QStringList sexes;
    for (const QLatin1StringView sex : QuestionCatalogue::sexOptions)
        sexes << sex;
    m_ui->sexBox->setValues(sexes);
    showStep(DetailsStep);
}

MainWindow::~MainWindow() = default;

void MainWindow::chooseCoBrandLabel()
{
    switch (PromotionChoice::coBrandLabelFor(m_platform.nextRandom())) {
    case PromotionChoice::CoBrandLabel::Cobrand:
        showPromotionLabel(m_ui->coBrandingLink);
        break;
    case PromotionChoice::CoBrandLabel::FullBrand:
        showPromotionLabel(m_ui->fullBrandingLink);
        break;
    case PromotionChoice::CoBrandLabel::Unchanged:
        break;
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit unloading();
}

void MainWindow::showAbout()
{
    AboutDialog about(m_platform, this);
    about.exec();
}

bool MainWindow::ageIsValid()
{
    switch (AgeCheck::check(m_ui->ageEdit->text())) {
    case AgeCheck::Verdict::Accepted:
        return true;
    case AgeCheck::Verdict::Empty:
        Controls::showRefusal(m_platform, AgeCheck::EnterAgeMessage, this);
        m_ui->ageEdit->setFocus();
        return false;
    case AgeCheck::Verdict::OutOfRange:
        Controls::showRefusal(m_platform, AgeCheck::ageRangeMessage(), this);
        m_ui->ageEdit->clear();
        m_ui->ageEdit->setFocus();
        return false;
    }
    return false;
}

void MainWindow::startQuiz()
{
    if (!ageIsValid())
        return;
    m_quiz.startQuiz(AgeCheck::ageFromText(m_ui->ageEdit->text()), m_ui->sexBox->currentValue());
    showNextQuestion();
    showStep(QuestionsStep);
}

void MainWindow::showNextQuestion()
{
    const auto step = m_quiz.nextQuestion(m_ui->answerBox->currentValue());
    if (const auto *question = std::get_if<QuizFlow::Question>(&step)) {
        m_fitting.setText(m_ui->questionNumberLabel, question->numberCaption);
        m_fitting.setText(m_ui->questionLabel, question->text);
        // A screen reader reads a list by one label: the question's carries the number too.
        m_ui->questionLabel->setAccessibleName(question->numberCaption + QStringLiteral(". ")
                                               + question->text);
        m_ui->answerBox->setValues(question->options);
        // A screen reader reads the new question with the list it labels.
        m_ui->answerBox->setFocus();
        return;
    }
    const std::array<QLabel *, 4> resultLabels{m_ui->totalResultLabel, m_ui->hdlResultLabel,
                                               m_ui->ldlResultLabel, m_ui->riskResultLabel};
    if (const auto &texts = std::get<QuizFlow::Result>(step).texts) {
        for (std::size_t i = 0; i < resultLabels.size(); ++i)
            m_fitting.setText(resultLabels[i], (*texts)[i]);
    }
    // The button that takes the focus carries the result for a screen reader to read.
    QStringList sentences;
    for (const QLabel *label : resultLabels)
        sentences << label->text();
    m_ui->mainScreenButton->setAccessibleDescription(sentences.join(u'\n'));
    showStep(ResultStep);
}

void MainWindow::backToDetails()
{
    m_ui->ageEdit->clear();
    m_ui->sexBox->setCurrentIndex(0);
    showStep(DetailsStep);
}

void MainWindow::showStep(Step step)
{
    // The keyboard focus goes to the panel's first control rather than wherever Qt would move
    // it.
    const std::array<QWidget *, 3> firstControl{m_ui->ageEdit, m_ui->answerBox,
                                                m_ui->mainScreenButton};
    m_ui->steps->setCurrentIndex(step);
    firstControl[step]->setFocus();
}

void MainWindow::showPromotionLabel(LinkLabel *label)
{
    for (LinkLabel *promotion : {m_ui->coBrandingLink, m_ui->fullBrandingLink})
        promotion->setVisible(promotion == label);
    label->raise();
}

} // namespace rori
