// How the first readers of the analysis cache read its plain text, for tests and probes
// that check every file this program writes still reads right by them.
#pragma once
#include <QString>
#include <QStringList>
#include <QVector>

// Reads a plain cache text as the first readers do: the text before the first "b" and
// everything before the next ":" go; the words holding ":" open the beats, the chords and
// the detected chords; the last word is the tempo.
struct FirstReading {
    QStringList beats, chords, detected;
    QString tempo;
};
inline FirstReading readAsTheFirstReaders(QString text)
{
    text.remove(text.left(text.indexOf('b')));
    const QStringList words = text.mid(text.indexOf(':')).split(' ', Qt::SkipEmptyParts);
    QVector<int> marks;
    for (int i = 0; i < words.size(); ++i) {
        if (words[i].contains(':'))
            marks << i;
    }
    FirstReading reading;
    if (marks.size() < 4)
        return reading;
    reading.beats = words.mid(marks[0] + 1, marks[1] - marks[0] - 1);
    reading.chords = words.mid(marks[1] + 1, marks[2] - marks[1] - 1);
    reading.detected = words.mid(marks[2] + 1, marks[3] - marks[2] - 1);
    reading.tempo = words.last();
    return reading;
}
