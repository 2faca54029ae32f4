#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <optional>

namespace rori::test {

// Changes environment variables for a scope and puts back what was there when the scope ends,
// also when a failing check returns early: a variable that was unset is unset again, not left
// empty, so that no change leaks into the tests that follow.
class ScopedEnvironment
{
public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const ScopedEnvironment &) = delete;
    ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;
    ~ScopedEnvironment()
    {
        for (auto saved = m_saved.crbegin(); saved != m_saved.crend(); ++saved) {
            if (saved->value)
                qputenv(saved->name.constData(), *saved->value);
            else
                qunsetenv(saved->name.constData());
        }
    }

    void set(const char *name, const QByteArray &value)
    {
        save(name);
        qputenv(name, value);
    }
    void unset(const char *name)
    {
        save(name);
        qunsetenv(name);
    }

private:
    struct Saved
    {
        QByteArray name;
        std::optional<QByteArray> value;
    };

    void save(const char *name)
    {
        m_saved.append({name, qEnvironmentVariableIsSet(name)
                                  ? std::optional<QByteArray>(qgetenv(name))
                                  : std::nullopt});
    }

    QList<Saved> m_saved;
};

} // namespace rori::test
