// The analysis cache: one file per analysed audio file in the data folder's "metadata"
// folder, holding tempo, beats and chords as enciphered base64 text. The analysis
// thread writes it; MainWindow reads it when a file is opened again, and the start-up
// scan enciphers old plain files. A cache belongs to a recording as it sounds: the mark of
// its decoded samples finds it again wherever the file lies, whatever its time or tags,
// and keeps it from any other recording saved under the same name.
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

// The one key of every cache file. Never change it: existing caches would stop reading.
constexpr quint64 analysisCacheKey = 0x6b3f91d24ae7c058ULL;

// Limits of what a cache file may hold. A real cache, even of a three-hour track, stays
// far below them; anything larger is damaged or hostile and is never read into memory.
constexpr qint64 maximumCacheFileBytes = 4 * 1024 * 1024;
constexpr int maximumCacheTextBytes = 16 * 1024 * 1024;
// Tempi a cache may hold: the analysis never gives anything outside them.
constexpr double minimumCacheTempo = 20.0;
constexpr double maximumCacheTempo = 500.0;

struct AnalysisCacheContents {
    QString fileName;
    QStringList beats;
    QStringList chords;
    QStringList detected;
    QString tempo;
    // The sound mark of the recording analysed; empty in caches written before it came in
    // (five parts, or the file mark that once closed a sixth, which no longer counts).
    QString recording;
};

// What tells one recording from another, taken from the very samples decoded for the
// analysis: "<frames> <sample rate> <fingerprint>", the fingerprint 16 hex digits over every
// sample of both channels (right may be null for mono). A tag edit, a move or a new file
// time leave it; any changed sample changes it.
QString soundMark(const float *left, const float *right, qint64 frames, int sampleRate);

// data folder + "/metadata/" + the audio file's name with its extension replaced by "pqm".
// Both names below are cut before their ending where a file name could not hold them.
QString analysisCachePath(const QString &dataFolder, const QString &audioPath);
// The cache of a recording whose name's cache belongs to another one: beside it, the
// name followed by the mark's fingerprint ("01 Intro.0123456789abcdef.pqm").
QString namesakeCachePath(const QString &cachePath, const QString &mark);

// The plain text of a cache file: five parts separated by "\r"; with a sound mark, a
// "recording: " part stands before the tempo, so that the tempo stays the last word.
QByteArray composeAnalysisCacheText(const QString &audioPath, const QVector<float> &beats,
                                    const QVector<QString> &chords, const QVector<QString> &detected, float tempo,
                                    const QString &recording = QString());

// Splits a plain cache text into its parts. False when a part is missing.
bool parseAnalysisCacheText(const QString &text, AnalysisCacheContents &contents);

// True when the contents describe a usable analysis of a track of trackFrames frames:
// at least two finite, strictly rising beats inside the track (the closing beat may lie
// up to one beat step past its end, and its step is that of the beat before), at least
// one chord and no more chords than beats, and a tempo between the limits above. Beats
// may carry the rounding of six significant digits that the first writers gave them.
bool analysisCacheUsable(const AnalysisCacheContents &contents, qint64 trackFrames);

// True when the cache belongs to the recording of sound mark `mark` opened at audioPath:
// a marked cache by its mark alone; one without a mark when it names this file (by any
// path), or a file that is no longer there (the recording has moved). A file named in it
// that still stands is another recording of the same name.
bool analysisCacheDescribes(const AnalysisCacheContents &contents, const QString &audioPath,
                            const QString &mark);

// Reads, deciphers (or, for an old plain file, takes as it is), parses and checks a
// cache file for the recording of sound mark `mark` at audioPath. False when there is
// none, it is too large, not usable, or another recording's.
bool readAnalysisCache(const QString &path, const QString &audioPath, qint64 trackFrames,
                       AnalysisCacheContents &contents, const QString &mark = QString());
// The same for the bytes of a cache file already read.
bool readAnalysisCacheBytes(const QByteArray &fileBytes, const QString &audioPath, qint64 trackFrames,
                            AnalysisCacheContents &contents, const QString &mark = QString());

// Where the analysis of a recording just decoded is kept. found: `contents` hold it, read
// from `path` (or, when it was a cache without a mark written for a file no longer there,
// from the name's cache, `path` then being the namesake's). Otherwise `path` is where a new
// analysis goes: the name's cache when there is none yet, else the namesake's beside it
// (also over a damaged file there, which is no cache); empty when both names are taken by
// other recordings, so that no other recording's cache, corrections and all, is ever replaced.
struct AnalysisCacheChoice {
    QString path;
    QString mark;
    bool found = false;
    AnalysisCacheContents contents;
};
AnalysisCacheChoice findAnalysisCache(const QString &dataFolder, const QString &audioPath, qint64 trackFrames,
                                      const QString &mark);

// Enciphers the plain text and replaces the file atomically. False when nothing was written.
bool writeAnalysisCache(const QString &path, const QByteArray &plainText);
