// The five referral fields, separated by NUL bytes. Every refusal is one of the form's messages,
// and every address carries each value back exactly as its trimmed text.
#include "referral/Referral.h"

#include <QByteArrayList>

#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace rori::Referral;

namespace {

// Looks for the first pair in the encoded query that begins with the name and an equals sign, and
// returns its value percent-decoded as UTF-8. A name that is absent aborts the run, so every
// parameter checked below must be present in the address.
QString parameter(const QByteArray &query, const QByteArray &name)
{
    for (const QByteArray &pair : query.split('&')) {
        if (pair.startsWith(name + '='))
            return QString::fromUtf8(QByteArray::fromPercentEncoding(pair.mid(name.size() + 1)));
    }
    abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Splitting on NUL bytes gives the fields in order. parts.value(i) yields an empty array past
    // the end, so a short input gives empty fields rather than failing, and anything after the
    // fifth NUL is ignored.
    const QByteArrayList parts
        = QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)).split('\0');
    auto part = [&](int i) { return QString::fromUtf8(parts.value(i)); };
    const Fields fields{part(0), part(1), part(2), part(3), part(4)};

    Values values;
    const Outcome outcome = submit(fields, values);
    // A refusal must carry one of the form's seven messages and must come with no address at all.
    if (outcome.message) {
        static const char *const known[] = {"Please Enter Distinct Email Addresses",
                                            "Please Enter Proper Email Address",
                                            "Please Enter Your Name",
                                            "Please Enter Your Email",
                                            "Please Enter Your Message",
                                            "Please Enter Your Friend's Name",
                                            "Please Enter Your Friend's Email"};
        bool found = false;
        for (const char *message : known)
            found = found || std::strcmp(message, outcome.message) == 0;
        if (!found || !outcome.address.isEmpty())
            abort();
        return 0;
    }

    if (!outcome.address.isValid() || outcome.address.host() != u"www.dezezuve.example")
        abort();
    // The query is read fully encoded, so an & or = typed inside a field stays percent-encoded and
    // cannot split a pair or fake another one; parameter() decodes each value back.
    const QByteArray query = outcome.address.query(QUrl::FullyEncoded).toLatin1();
    // The values run taf1 to taf5 in the order name, email, message, friend's name, friend's
    // email, each equal to its field's trimmed text; page and taf6 are fixed.
    if (parameter(query, "page") != u"zeze-refer-a-friend"
        || parameter(query, "taf1") != trim(fields.name)
        || parameter(query, "taf2") != trim(fields.email)
        || parameter(query, "taf3") != trim(fields.message)
        || parameter(query, "taf4") != trim(fields.friendName)
        || parameter(query, "taf5") != trim(fields.friendEmail)
        || parameter(query, "taf6")
               != u"http://www.dezezuve.example/rz-free-cholesterol-risk-ziruruvovo/")
        abort();
    return 0;
}
