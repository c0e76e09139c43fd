#include "app/datafolder.h"

#include <QStandardPaths>

QString dataFolderPath = QStandardPaths::writableLocation(QStandardPaths::DataLocation);

QString exportPartsFolder()
{
    return dataFolderPath + "/export parts";
}
