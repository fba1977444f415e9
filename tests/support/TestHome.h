#pragma once
// Where a test keeps the game's files: the options under folder/config and
// the record under folder/data, never in the home. Set before anything
// reads them.

#include <QByteArray>
#include <QString>

inline void point_home_at(const QString& folder)
{
    qputenv("XDG_CONFIG_HOME", (folder + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (folder + "/data").toLocal8Bit());
}
