#pragma once

#include <QProcessEnvironment>
#include <QString>

// The environment for a test that runs its own binary again for one test of its own: the child
// runs exactly the test it is given, whatever sharding or filter the run around it was given.
inline QProcessEnvironment ownRerunEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name :
         {"GTEST_FILTER", "GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}
