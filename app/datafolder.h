// The per-user data folder: the base of the analysis cache, sessions, riffs, songs
// and exported audio. Set before the application object exists; start-up appends
// the program's name once.
#pragma once
#include <QString>

extern QString dataFolderPath;

// Where exports note the temporary files they are writing, so that the next export clears
// one that a killed export left behind (see ExportWriter).
QString exportPartsFolder();
