/*
 * Tests the refer-a-friend form logic. Referral::submit trims the form Fields, copies them into
 * Values, validates them, and either returns an Outcome with a Latin-1 refusal message or builds
 * the referral address. Referral::send re-checks copied Values, referralAddress percent-encodes
 * the values as taf1 to taf6 query parameters after the page parameter, and openReferral hands the
 * address to a platform. FakePlatform records each opened address as text. The parameter helper
 * decodes single parameters back so that awkward values can be compared with what was typed.
 */
#include "FakePlatform.h"
#include "referral/Referral.h"

#include <QTest>

using namespace rori;
using namespace rori::Referral;

namespace {

// The expected address starts with this page address; Product is the value expected in taf6.
const QString Base = QStringLiteral("http://www.dezezuve.example/rz-free-cholesterol-risk-"
                                    "ziruruvovo/ssd.php?page=zeze-refer-a-friend");
const QString Product
    = QStringLiteral("http://www.dezezuve.example/rz-free-cholesterol-risk-ziruruvovo/");

Fields good()
{
    // Fields run in the order name, e-mail, message, friend's name, friend's e-mail; every row
    // below starts from this valid set.
    return {"Ann", "ann@example.org", "Hello", "Bob", "bob@example.org"};
}

// The value of one query parameter, decoded from percent-encoded UTF-8.
QString parameter(const QUrl &address, const QString &name)
{
    // Splitting the fully encoded query on raw '&' shows whether the address encoded every
    // delimiter: if a value's '&' or '=' were left raw, its pair would split and decode wrongly.
    const QByteArray query = address.query(QUrl::FullyEncoded).toLatin1();
    for (const QByteArray &pair : query.split('&')) {
        // Matching on the name followed by '=' keeps one key from matching a longer key that
        // starts with the same letters.
        if (pair.startsWith(name.toLatin1() + '='))
            return QString::fromUtf8(QByteArray::fromPercentEncoding(pair.mid(name.size() + 1)));
    }
    // A marker that no tested value equals, so a missing parameter fails its comparison instead of
    // matching an empty value.
    return QStringLiteral("<absent>");
}

} // namespace

class tst_Referral : public QObject
{
    Q_OBJECT

private slots:
    void trim_data();
    void trim();
    void submit_data();
    void submit();
    void sendChecksEachValue_data();
    void sendChecksEachValue();
    void refusedSubmitKeepsTheCopies();
    void address();
    void awkwardValuesArriveIntact_data();
    void awkwardValuesArriveIntact();
    void spaceIsTheOnlyRefusedKey();
    void opensTheAddressItWasGiven();
};

void tst_Referral::trim_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");

    // trim strips only U+0020 spaces at both ends; tabs, line breaks and no-break spaces stay, as
    // the rows below show.
    QTest::newRow("spaces") << "  a b  "
                            << "a b";
    QTest::newRow("only spaces") << "   "
                                 << "";
    QTest::newRow("tabs stay") << "\ta\t"
                               << "\ta\t";
    // The trailing space goes but the "\r\n" before it stays, which keeps the hidden message
    // placeholder intact.
    QTest::newRow("line breaks stay") << " Your Message\r\n "
                                      << "Your Message\r\n";
    QTest::newRow("no-break space stays")
        << QString::fromUtf8("\u00a0a") << QString::fromUtf8("\u00a0a");
}

void tst_Referral::trim()
{
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QCOMPARE(Referral::trim(text), trimmed);
}

void tst_Referral::submit_data()
{
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<QString>("message"); // empty: the address is opened

    // Builds a copy of the valid fields with one member, chosen by pointer-to-member, replaced.
    auto with = [](auto member, const char *value) {
        Fields f = good();
        f.*member = QString::fromUtf8(value);
        return f;
    };
    Fields emptied = good();
    emptied.email.clear();
    emptied.friendEmail.clear();
    Fields untouchedEmails = good();
    untouchedEmails.email = "Your Email Address";
    untouchedEmails.friendEmail = "Friend's Email Address";
    Fields equalAfterTrim = good();
    equalAfterTrim.email = " bob@example.org  ";
    Fields caseOnly = good();
    caseOnly.email = "Bob@Example.org";
    Fields untouched{"Your Name", "Your Email Address", "Your Message\r\n", "Friend's Name",
                     "Friend's Email Address"};

    QTest::newRow("good") << good() << "";
    // Both e-mails empty count as equal, and this row expects the distinctness message, not the
    // format message, so equal addresses are refused with the distinctness message.
    QTest::newRow("e-mails emptied") << emptied << "Please Enter Distinct Email Addresses";
    QTest::newRow("e-mails untouched") << untouchedEmails << "Please Enter Proper Email Address";
    // Every field is a placeholder, yet the e-mail message is expected, so the e-mail checks come
    // before the name check.
    QTest::newRow("everything untouched") << untouched << "Please Enter Proper Email Address";
    QTest::newRow("equal after trim") << equalAfterTrim << "Please Enter Distinct Email Addresses";
    // The equality check is case-sensitive: these two addresses differ only in case and pass.
    QTest::newRow("differ in case only") << caseOnly << "";
    QTest::newRow("own without @")
        << with(&Fields::email, "ann.example.org") << "Please Enter Proper Email Address";
    QTest::newRow("friend's without @")
        << with(&Fields::friendEmail, "bob.example.org") << "Please Enter Proper Email Address";
    QTest::newRow("own without dot")
        << with(&Fields::email, "ann@example") << "Please Enter Proper Email Address";
    QTest::newRow("friend's without dot")
        << with(&Fields::friendEmail, "bob@example") << "Please Enter Proper Email Address";
    // An address passes if it holds an '@' and a '.' anywhere, in any order, as this row and "@."
    // show.
    QTest::newRow("dot before at") << with(&Fields::email, "a.nn@example") << "";
    QTest::newRow("only at and dot") << with(&Fields::friendEmail, "@.") << "";
    QTest::newRow("name untouched") << with(&Fields::name, "Your Name") << "Please Enter Your Name";
    // The name placeholder is refused only in its exact case.
    QTest::newRow("name in other case") << with(&Fields::name, "your name") << "";
    QTest::newRow("name only spaces") << with(&Fields::name, "   ") << "Please Enter Your Name";
    QTest::newRow("name empty") << with(&Fields::name, "") << "Please Enter Your Name";
    // The message placeholder with its "\r\n" passes, while the same text without the line break
    // is refused.
    QTest::newRow("hidden message untouched") << with(&Fields::message, "Your Message\r\n") << "";
    QTest::newRow("message emptied and left")
        << with(&Fields::message, "Your Message") << "Please Enter Your Message";
    QTest::newRow("message empty") << with(&Fields::message, " ") << "Please Enter Your Message";
    QTest::newRow("friend's name untouched")
        << with(&Fields::friendName, "Friend's Name") << "Please Enter Your Friend's Name";
    QTest::newRow("friend's name empty")
        << with(&Fields::friendName, "") << "Please Enter Your Friend's Name";
}

void tst_Referral::submit()
{
    QFETCH(Fields, fields);
    QFETCH(QString, message);

    Values values;
    const Outcome outcome = Referral::submit(fields, values);
    // A null message means success; fromLatin1 turns it into an empty string so it matches the
    // empty column.
    QCOMPARE(QString::fromLatin1(outcome.message), message);
    // Exactly one of message and address is set, and on success Values holds the address that was
    // returned.
    QCOMPARE(outcome.address.isEmpty(), !message.isEmpty());
    if (message.isEmpty())
        QCOMPARE(values.address, outcome.address);
}

void tst_Referral::sendChecksEachValue_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");

    // Submit never lets these two through, as any passing address contains "@".
    QTest::newRow("own e-mail placeholder") << 1 << "Your Email Address"
                                            << "Please Enter Your Email";
    QTest::newRow("own e-mail empty") << 1 << ""
                                      << "Please Enter Your Email";
    QTest::newRow("friend's e-mail placeholder") << 4 << "Friend's Email Address"
                                                 << "Please Enter Your Friend's Email";
    QTest::newRow("friend's e-mail spaces") << 4 << "  "
                                            << "Please Enter Your Friend's Email";
}

void tst_Referral::sendChecksEachValue()
{
    QFETCH(int, which);
    QFETCH(QString, value);
    QFETCH(QString, message);

    // The sixth member is the address, left empty; which indexes valueOf, so 1 is the own e-mail
    // and 4 the friend's.
    Values values{"Ann", "ann@example.org", "Hi", "Bob", "bob@example.org", {}};
    QString *const valueOf[]
        = {&values.name, &values.email, &values.message, &values.friendName, &values.friendEmail};
    *valueOf[which] = value;
    const Outcome outcome = Referral::send(values);
    QCOMPARE(QString::fromLatin1(outcome.message), message);
    // A refused send leaves the address empty.
    QVERIFY(values.address.isEmpty());
}

void tst_Referral::refusedSubmitKeepsTheCopies()
{
    Values values;
    // "x" and "y" lack '@', so submit refuses, but Values still holds the trimmed copies: "  Ann "
    // became "Ann".
    Referral::submit({"  Ann ", "x", "Hi", "Bob", "y"}, values);
    QCOMPARE(values.name, "Ann");
    QCOMPARE(values.email, "x");
    QCOMPARE(values.friendEmail, "y");
    QVERIFY(values.address.isEmpty());
}

void tst_Referral::address()
{
    Values values;
    const Outcome outcome = Referral::submit(
        {"Ann", "ann@example.org", "Your Message\r\n", "Bob", " bob@example.org"}, values);
    // '@' becomes %40, the space %20 and the line break %0D%0A; the friend's leading space is
    // trimmed, and the product address in taf6 keeps its ':' and '/' raw.
    QCOMPARE(outcome.address.toString(QUrl::FullyEncoded),
             Base
                 + "&taf1=Ann&taf2=ann%40example.org&taf3=Your%20Message%0D%0A&taf4=Bob"
                   "&taf5=bob%40example.org&taf6="
                 + Product);
}

void tst_Referral::awkwardValuesArriveIntact_data()
{
    QTest::addColumn<QString>("value");

    QTest::newRow("spaces") << "Ann Lee";
    QTest::newRow("delimiters") << "a&b=c#d";
    QTest::newRow("plus") << "+";
    QTest::newRow("percent") << "%";
    QTest::newRow("encoded-looking") << "%41%2B";
    QTest::newRow("line break") << "line\r\nbreak";
    QTest::newRow("tab") << "a\tb";
    QTest::newRow("accent") << QString::fromUtf8("Zo\u00eb");
    QTest::newRow("chinese") << QString::fromUtf8("\u5f20\u4f1f");
    QTest::newRow("emoji") << QString::fromUtf8("\U0001F600");
    QTest::newRow("query and path") << "?page=donate/../x";
}

void tst_Referral::awkwardValuesArriveIntact()
{
    QFETCH(QString, value);

    // Each value in each place: name, message, friend's name, and both e-mail fields.
    const Fields fields{value, "ann@example.org" + value, value, value, "bob@example.org" + value};
    Values values;
    const Outcome outcome = Referral::submit(fields, values);
    QVERIFY(!outcome.message);
    QCOMPARE(parameter(outcome.address, "page"), "zeze-refer-a-friend");
    QCOMPARE(parameter(outcome.address, "taf1"), value);
    QCOMPARE(parameter(outcome.address, "taf2"), "ann@example.org" + value);
    QCOMPARE(parameter(outcome.address, "taf3"), value);
    QCOMPARE(parameter(outcome.address, "taf4"), value);
    QCOMPARE(parameter(outcome.address, "taf5"), "bob@example.org" + value);
    QCOMPARE(parameter(outcome.address, "taf6"), Product);
    // A '#' or '?' or "/../" inside a value must not create a fragment or change the host or path.
    QVERIFY(!outcome.address.hasFragment());
    QCOMPARE(outcome.address.host(), "www.dezezuve.example");
    QCOMPARE(outcome.address.path(), "/rz-free-cholesterol-risk-ziruruvovo/ssd.php");
}

void tst_Referral::spaceIsTheOnlyRefusedKey()
{
    // Tab, no-break space and backspace are let through; only the plain space is refused.
    QVERIFY(Referral::refusesKey(U' '));
    for (const char32_t code : {U'a', U'@', U'.', U'\t', U'\u00a0', U'\b'})
        QVERIFY(!Referral::refusesKey(code));
}

void tst_Referral::opensTheAddressItWasGiven()
{
    test::FakePlatform platform;
    // The address is built straight from a Values, bypassing submit.
    const QUrl address = Referral::referralAddress({"A B", "a@b.c", "m", "F", "f@b.c", {}});
    Referral::openReferral(platform, address);
    // Exactly one address is opened, and it is the one built above, byte for byte in its encoded
    // form.
    QCOMPARE(platform.addresses,
             QStringList{"http://www.dezezuve.example/rz-free-cholesterol-risk-ziruruvovo/ssd.php"
                         "?page=zeze-refer-a-friend&taf1=A%20B&taf2=a%40b.c&taf3=m&taf4=F"
                         "&taf5=f%40b.c&taf6=http://www.dezezuve.example/"
                         "rz-free-cholesterol-risk-ziruruvovo/"});
}

QTEST_APPLESS_MAIN(tst_Referral)
#include "tst_referral.moc"
