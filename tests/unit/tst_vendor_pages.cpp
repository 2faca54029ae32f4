#include "FakePlatform.h"
#include "website/VendorPages.h"

#include <QTest>

using namespace rori;
using VendorPages::PageKey;

class tst_VendorPages : public QObject
{
    Q_OBJECT

private slots:
    void addresses_data();
    void addresses();
    void eachCallOpensThePageAgain();
};

void tst_VendorPages::addresses_data()
{
    QTest::addColumn<PageKey>("key");
    QTest::addColumn<QString>("address");

    const QString base
        = QStringLiteral("http://www.dezezuve.example/rz-free-cholesterol-risk-ziruruvovo/ssd.php");
    QTest::newRow("daderividuvavarez")
        << PageKey::Daderividuvavarez << base + "?page=daderividuvavarez";
    QTest::newRow("donate") << PageKey::Donate << base + "?page=donate";
    QTest::newRow("help-web-page") << PageKey::HelpWebPage << base + "?page=help-web-page";
    QTest::newRow("fully-branded") << PageKey::FullyBranded << base + "?page=fully-branded";
    QTest::newRow("co-brand") << PageKey::CoBrand << base + "?page=co-brand";
    QTest::newRow("home-page") << PageKey::HomePage << base + "?page=home-page";
    QTest::newRow("download-web-page")
        << PageKey::DownloadWebPage << base + "?page=download-web-page";
}

void tst_VendorPages::addresses()
{
    QFETCH(PageKey, key);
    QFETCH(QString, address);

    QCOMPARE(VendorPages::address(key).toString(QUrl::FullyEncoded), address);
    test::FakePlatform platform;
    VendorPages::open(platform, key);
    QCOMPARE(platform.addresses, QStringList{address});
    QVERIFY(platform.messages.isEmpty());
}

void tst_VendorPages::eachCallOpensThePageAgain()
{
    test::FakePlatform platform;
    VendorPages::open(platform, PageKey::Donate);
    VendorPages::open(platform, PageKey::Donate);
    QCOMPARE(platform.addresses,
             QStringList(2, "http://www.dezezuve.example/rz-free-cholesterol-risk-ziruruvovo/"
                            "ssd.php?page=donate"));
}

QTEST_APPLESS_MAIN(tst_VendorPages)
#include "tst_vendor_pages.moc"
