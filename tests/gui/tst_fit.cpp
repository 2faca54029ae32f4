#include "FakePlatform.h"
#include "WindowHelpers.h"
#include "widgets/Appearance.h"
#include "widgets/FontFitting.h"
#include "windows/AboutDialog.h"
#include "windows/MainWindow.h"
#include "windows/PromotionWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace rori;
using test::FakePlatform;

namespace {

// The sans-serif families a Debian desktop may have instead of the Windows ones, each alone:
// RORI_FONT_SET names one, and fontconfig is shown that folder only.
struct FontSet
{
    const char *name;
    const char *folder;
};
constexpr FontSet FontSets[] = {
    {"dejavu", "/usr/share/fonts/truetype/dejavu"},
    {"liberation", "/usr/share/fonts/truetype/liberation2"},
    {"urw", "/usr/share/fonts/opentype/urw-base35"},
    {"noto", "/usr/share/fonts/truetype/noto"},
    // None of the stand-ins: fontconfig's sans-serif choice, as on a GNOME desktop of its own.
    {"cantarell", "/usr/share/fonts/opentype/cantarell"},
};

// Every visible text of the window against its place: a wrapped label needs no more height
// than it has, any other label and every button caption no more width; a label stays inside
// its container and off the frames and controls beside it; no face is slanted, and the short
// texts keep their size.
QStringList textsThatDoNotFit(const QWidget *window)
{
    QStringList cut;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty())
            continue;
        const bool fits = label->wordWrap()
                              ? label->heightForWidth(label->width()) <= label->height()
                              : label->sizeHint().width() <= label->width();
        if (!fits)
            cut << label->objectName() + u' ' + label->font().toString();
        const QWidget *container = label->parentWidget();
        if (!container->rect().contains(label->geometry()))
            cut << label->objectName() + QStringLiteral(" leaves its container");
        // Inside a box, a pixel of the box's own colour between the text and the line.
        const auto *box = qobject_cast<const QFrame *>(container);
        if (box && box->frameWidth() > 0
            && !box->contentsRect().adjusted(1, 1, -1, -1).contains(label->geometry()))
            cut << label->objectName() + QStringLiteral(" touches the border of ")
                       + box->objectName();
        for (const QWidget *other :
             container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (other != label && other->isVisibleTo(window)
                && other->geometry().intersects(label->geometry()))
                cut << label->objectName() + QStringLiteral(" covers ") + other->objectName();
        }
        for (const QGroupBox *frame :
             container->findChildren<QGroupBox *>(Qt::FindDirectChildrenOnly)) {
            if (frame->isVisibleTo(window) && frame->geometry().intersects(label->geometry()))
                cut << label->objectName() + QStringLiteral(" runs into ") + frame->objectName();
        }
    }
    // No face drawn slanted: the layout asks for none.
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        const QFontInfo face(control->font());
        if (control->isVisibleTo(window)
            && (face.style() != QFont::StyleNormal
                || face.styleName().contains(QStringLiteral("Italic"))
                || face.styleName().contains(QStringLiteral("Oblique"))))
            cut << control->objectName() + QStringLiteral(" slanted: ") + face.styleName();
    }
    // Texts whose width leaves room in every font set keep the size they were given; a stand-in
    // with taller lines makes the label taller instead.
    for (const char *name :
         {"ageLabel", "sexLabel", "questionNumberLabel", "instructionsLabel", "riskResultLabel",
          "totalResultLabel", "hdlResultLabel", "ldlResultLabel"}) {
        const QLabel *label = window->findChild<QLabel *>(QLatin1StringView(name));
        if (label && label->isVisibleTo(window) && label->font().pointSizeF() != 8.25)
            cut << QLatin1StringView(name) + QStringLiteral(" shrunk to ")
                       + QString::number(label->font().pointSizeF());
    }
    for (const QPushButton *button : window->findChildren<QPushButton *>()) {
        if (!button->isVisibleTo(window))
            continue;
        const QFontMetrics metrics = button->fontMetrics();
        if (metrics.horizontalAdvance(QString(button->text()).remove(u'&')) > button->width()
            || metrics.height() > button->height())
            cut << button->objectName() + u' ' + button->font().toString();
    }
    return cut;
}

#define VERIFY_FITS(window)                                                                        \
    do {                                                                                           \
        const QStringList cut = textsThatDoNotFit(window);                                         \
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));                       \
    } while (false)

} // namespace

class tst_Fit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void mainWindow_data();
    void mainWindow();
    void aboutWindow();
    void promotionWindow_data();
    void promotionWindow();
    void largeDesktopFontLeavesTheLayoutFonts();
    void aPageIsFittedWhenFirstShown();
};

void tst_Fit::initTestCase()
{
    Appearance::installFontSubstitutes();
    qInfo() << "font set" << qgetenv("RORI_FONT_SET") << "families"
            << QFontDatabase::families().join(u',');
}

void tst_Fit::mainWindow_data()
{
    QTest::addColumn<QString>("sex");
    QTest::addColumn<QStringList>("answers");
    QTest::newRow("low risk") << "Female" << QStringList{"<160", "60+", "<130", "<120", "No", "No"};
    QTest::newRow("high risk") << "Male"
                               << QStringList{"280+", "<40", "160>", "160+", "Yes", "Yes"};
    QTest::newRow("borderline") << "Male" << QStringList{"200-239", "50-59", "130-159",
                                                         "130-139", "No",    "Yes"};
}

void tst_Fit::mainWindow()
{
    QFETCH(QString, sex);
    QFETCH(QStringList, answers);
    FakePlatform platform;
    MainWindow window(platform);
    test::showActive(&window);
    VERIFY_FITS(&window);

    auto *age = test::child<QLineEdit>(&window, "ageEdit");
    age->setFocus();
    QTest::keyClicks(age, "79");
    test::child<QComboBox>(&window, "sexBox")->setCurrentText(sex);
    QTest::mouseClick(test::child<QPushButton>(&window, "takeQuizButton"), Qt::LeftButton);
    for (const QString &answer : answers) {
        VERIFY_FITS(&window);
        test::child<QComboBox>(&window, "answerBox")->setCurrentText(answer);
        QTest::mouseClick(test::child<QPushButton>(&window, "nextQuestionButton"), Qt::LeftButton);
    }
    QVERIFY(test::child<QLabel>(&window, "riskResultLabel")->isVisible());
    VERIFY_FITS(&window);
}

void tst_Fit::aboutWindow()
{
    FakePlatform platform;
    AboutDialog about(platform);
    test::showActive(&about);
    VERIFY_FITS(&about);
}

void tst_Fit::promotionWindow_data()
{
    QTest::addColumn<double>("r");
    QTest::newRow("first message") << 0.1;
    QTest::newRow("second message") << 0.3;
    QTest::newRow("third message") << 0.6;
}

void tst_Fit::promotionWindow()
{
    QFETCH(double, r);
    FakePlatform platform;
    platform.randomValues = {r};
    PromotionWindow window(platform);
    test::showActive(&window);
    VERIFY_FITS(&window);
}

void tst_Fit::largeDesktopFontLeavesTheLayoutFonts()
{
    // A desktop font of 20 points, as a user with poor sight sets it.
    const QFont desktop = QApplication::font();
    QFont large = desktop;
    large.setPointSize(20);
    QApplication::setFont(large);
    FakePlatform platform;
    PromotionWindow promotion(platform);
    AboutDialog about(platform);
    MainWindow main(platform);
    QApplication::setFont(desktop);
    for (QWidget *window : {static_cast<QWidget *>(&promotion), static_cast<QWidget *>(&about),
                            static_cast<QWidget *>(&main)}) {
        window->show();
        VERIFY_FITS(window);
    }
    const QFont exit = test::child<QPushButton>(&promotion, "exitButton")->font();
    QCOMPARE(exit.family(), "MS Sans Serif");
    QCOMPARE(exit.pointSizeF(), 8.25);
}

void tst_Fit::aPageIsFittedWhenFirstShown()
{
    // A stack whose second page holds a caption far too long for its button, in a family that
    // no font set has: a stand-in that the fitting narrows.
    QWidget window;
    auto *stack = new QStackedWidget(&window);
    stack->setGeometry(0, 0, 200, 100);
    stack->addWidget(new QWidget);
    auto *page = new QWidget;
    stack->addWidget(page);
    auto *button = new QPushButton(QStringLiteral("Take the Davevizavuv Rori Quiz Now"), page);
    button->setGeometry(8, 8, 60, 23);
    button->setFont(QFont(QStringLiteral("Verdana"), 8));
    FontFitting fitting;
    fitting.fit(&window);
    // Not measured while the page is not shown: start-up loads no font for it.
    QCOMPARE(button->font().pointSizeF(), 8.25);
    QCOMPARE(button->font().stretch(), int(QFont::AnyStretch));

    stack->setCurrentWidget(page);
    const QFont fitted = button->font();
    const bool narrower
        = fitted.stretch() != QFont::AnyStretch && fitted.stretch() < QFont::Unstretched;
    QVERIFY2(narrower || fitted.pointSizeF() < 8.25, qPrintable(fitted.toString()));
}

int main(int argc, char *argv[])
{
    // Only the chosen folder of fonts, with a cache of the test's own.
    QTemporaryDir folder;
    const QByteArray set = qgetenv("RORI_FONT_SET");
    if (!set.isEmpty()) {
        const FontSet *chosen = nullptr;
        for (const FontSet &candidate : FontSets) {
            if (set == candidate.name)
                chosen = &candidate;
        }
        if (!chosen || !QDir(QString::fromLatin1(chosen->folder)).exists()) {
            std::fprintf(stderr, "no font set %s here\n", set.constData());
            return 1;
        }
        const QString config = folder.filePath(QStringLiteral("fonts.conf"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(config));
        file.write(
            QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                       "<fontconfig><dir>")
            + chosen->folder + "</dir><cachedir>" + QFile::encodeName(folder.path())
            + "</cachedir></fontconfig>\n");
        file.close();
        qputenv("FONTCONFIG_FILE", QFile::encodeName(config));
    }
    QApplication application(argc, argv);
    tst_Fit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fit.moc"
