#pragma once

#include <QByteArray>
#include <QTemporaryDir>

// The user's configuration and data folders, empty and of a test's own while it lives, so the
// program's own files of one test never reach another, nor the user's.
class UserFolders
{
public:
    UserFolders()
        : m_config(qgetenv("XDG_CONFIG_HOME")), m_data(qgetenv("XDG_DATA_HOME")),
          m_hadConfig(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")),
          m_hadData(qEnvironmentVariableIsSet("XDG_DATA_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toUtf8());
        qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toUtf8());
    }
    ~UserFolders()
    {
        restore("XDG_CONFIG_HOME", m_hadConfig, m_config);
        restore("XDG_DATA_HOME", m_hadData, m_data);
    }
    UserFolders(const UserFolders &) = delete;
    UserFolders &operator=(const UserFolders &) = delete;

private:
    static void restore(const char *name, bool had, const QByteArray &value)
    {
        if (had)
            qputenv(name, value);
        else
            qunsetenv(name);
    }

    QTemporaryDir m_home;
    QByteArray m_config, m_data;
    bool m_hadConfig, m_hadData;
};
