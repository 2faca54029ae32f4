// Paints the windows under a dark colour scheme into PNG files, for the README beside the
// light screenshots that scripts/screenshots.sh takes of the real program.
// Usage: QT_QPA_PLATFORM=offscreen rori_screenshots OUTPUT-FOLDER
#include "DarkPalette.h"
#include "FakePlatform.h"
#include "widgets/Appearance.h"
#include "windows/AboutDialog.h"
#include "windows/MainWindow.h"
#include "windows/PromotionWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>

using namespace rori;

namespace {

// Pending events are processed first, so layouts and the effects of the latest clicks are painted
// before the grab. Returns whether folder/name.png was written.
bool save(QWidget *window, const QString &folder, const char *name)
{
    QCoreApplication::processEvents();
    return window->grab().save(folder + u'/' + QLatin1StringView(name) + QStringLiteral(".png"));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    // Exactly one argument, the output folder, is required. Anything else exits with 2, which
    // keeps it apart from the 1 that reports a failed save.
    if (arguments.size() != 2)
        return 2;
    const QString folder = arguments[1];
    // Fusion draws with the application palette, so the dark colours show the same way on any
    // platform.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(test::darkPalette());
    Appearance::installFontSubstitutes();

    test::FakePlatform platform;
    MainWindow main(platform);
    main.show();
    bool saved = save(&main, folder, "main-details-dark");
    // An age of 45 passes the age check, so the quiz button leads to the questions. The six clicks
    // on the next button then answer every question with the entry each list opens on, and bring
    // up the result.
    QTest::keyClicks(main.findChild<QLineEdit *>(QStringLiteral("ageEdit")), QStringLiteral("45"));
    main.findChild<QPushButton *>(QStringLiteral("takeQuizButton"))->click();
    saved = save(&main, folder, "main-questions-dark") && saved;
    for (int i = 0; i < 6; ++i)
        main.findChild<QPushButton *>(QStringLiteral("nextQuestionButton"))->click();
    // Each save is called before the && with the earlier result, so every screenshot is still
    // attempted after a failure; the exit code is 1 when any save failed.
    saved = save(&main, folder, "main-result-dark") && saved;

    AboutDialog about(platform);
    about.show();
    saved = save(&about, folder, "about-dark") && saved;

    PromotionWindow promotion(platform);
    promotion.show();
    saved = save(&promotion, folder, "promotion-dark") && saved;
    return saved ? 0 : 1;
}
