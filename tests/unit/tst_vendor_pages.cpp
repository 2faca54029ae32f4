/*
 * Tests VendorPages against the shared test::PageAddress base: each PageKey must map to that base
 * plus its own segment, and open must pass exactly that address to the platform without showing
 * any message.
 */
#include "FakePlatform.h"
#include "PageLinks.h"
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

    // Each expected address is the base followed directly by the key's segment, with no separator
    // added here.
    const QString &base = test::PageAddress;
    QTest::newRow("daderividuvavarez") << PageKey::Daderividuvavarez << base + "daderividuvavarez";
    QTest::newRow("donate") << PageKey::Donate << base + "donate";
    QTest::newRow("help-web-page") << PageKey::HelpWebPage << base + "help-web-page";
    QTest::newRow("fully-branded") << PageKey::FullyBranded << base + "fully-branded";
    QTest::newRow("co-brand") << PageKey::CoBrand << base + "co-brand";
    QTest::newRow("home-page") << PageKey::HomePage << base + "home-page";
    QTest::newRow("download-web-page") << PageKey::DownloadWebPage << base + "download-web-page";
}

void tst_VendorPages::addresses()
{
    QFETCH(PageKey, key);
    QFETCH(QString, address);

    // Comparing the fully encoded form means any escaping address applies would show up as a
    // mismatch.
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
    // Two calls must record two identical addresses; open keeps nothing between calls that would
    // drop a repeat.
    QCOMPARE(platform.addresses, QStringList(2, test::PageAddress + "donate"));
}

QTEST_APPLESS_MAIN(tst_VendorPages)
#include "tst_vendor_pages.moc"
