#include "metadata/analysiscache.h"

#include "metadata/cipher.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cmath>
#include <cstring>

namespace {

const char *const kSectionNames[5] = {"fileName: ", "beats: ", "chordVec1: ", "chordVecDetected1: ", "tempo: "};
const char *const kRecordingName = "recording: ";

// The fingerprint reads the samples two at a time in four independent lanes, so that
// the multiplications overlap and the cost stays near that of reading the memory once.
constexpr quint64 kMarkPrime = 0x9e3779b97f4a7c15ULL;

inline quint64 markStep(quint64 lane, quint64 word)
{
    // A bijection of the lane for any word: a changed sample always changes the lane.
    const quint64 mixed = (lane ^ word) * kMarkPrime;
    return (mixed << 27) | (mixed >> 37);
}

quint64 fingerprintSamples(const float *samples, qint64 count, quint64 seed)
{
    quint64 lane0 = seed, lane1 = seed + 1, lane2 = seed + 2, lane3 = seed + 3;
    quint64 words[4];
    qint64 i = 0;
    for (; i + 8 <= count; i += 8) {
        std::memcpy(words, samples + i, sizeof(words));
        lane0 = markStep(lane0, words[0]);
        lane1 = markStep(lane1, words[1]);
        lane2 = markStep(lane2, words[2]);
        lane3 = markStep(lane3, words[3]);
    }
    for (; i < count; ++i) {
        quint32 word;
        std::memcpy(&word, samples + i, sizeof(word));
        lane0 = markStep(lane0, word);
    }
    quint64 hash = quint64(count);
    for (quint64 lane : {lane0, lane1, lane2, lane3})
        hash = markStep(hash, lane);
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdULL;
    return hash ^ (hash >> 33);
}

// True when both paths name one file.
bool sameFile(const QString &stored, const QString &audioPath)
{
    if (stored == audioPath)
        return true;
    const QString canonical = QFileInfo(stored).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(audioPath).canonicalFilePath();
}

// The rounding a beat got from the first writers' six significant digits.
double sixDigitRounding(double value)
{
    return value < 1e6 ? 0.5 : 0.5 * std::pow(10.0, std::floor(std::log10(value)) - 5);
}

// Six significant digits would move beats by up to 50 frames past ten million frames
// (about four minutes); ten keep every frame. Readers take either form.
QString beatText(float value)
{
    return QString::number(value, 'g', 10);
}

QString tempoText(float value)
{
    return QString::number(value, 'g', 6);
}

// A cache's file name that the file system takes (255 bytes) with the ".XXXXXX" of the
// saver's temporary name beside it: a longer one is cut in its stem, so that the writer can
// replace it and the reader finds it by the same rule.
QString fittedFileName(QString stem, const QString &ending)
{
    constexpr int fileNameLimit = 255 - 7;
    while (!stem.isEmpty() && QFile::encodeName(stem + ending).size() > fileNameLimit) {
        stem.chop(1);
        if (!stem.isEmpty() && stem.at(stem.size() - 1).isHighSurrogate())
            stem.chop(1);
    }
    return stem + ending;
}

// The plain text of a cache file's bytes: deciphered, or an old plain file as it is.
QString cacheText(const QByteArray &fileBytes)
{
    const QByteArray raw = fileBytes.trimmed();
    if (raw.isEmpty() || raw.size() > maximumCacheFileBytes)
        return QString();
    Cipher cipher(analysisCacheKey);
    cipher.setMaximumPlainSize(maximumCacheTextBytes);
    const QString text = cipher.decryptText(QString::fromUtf8(raw));
    return cipher.lastError() == Cipher::ErrorNone ? text : QString::fromUtf8(raw);
}

// True when a plain file lies at path that is no cache of any recording (damaged).
bool holdsNoCache(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.isSymLink() || info.size() > maximumCacheFileBytes)
        return false;
    QFile file(path);
    AnalysisCacheContents contents;
    return file.open(QIODevice::ReadOnly) && !parseAnalysisCacheText(cacheText(file.readAll()), contents);
}

} // namespace

QString analysisCachePath(const QString &dataFolder, const QString &audioPath)
{
    const QString name = QFileInfo(audioPath).fileName();
    const int dot = name.lastIndexOf('.');
    return dataFolder + "/metadata/" + fittedFileName(dot >= 0 ? name.left(dot) : name, ".pqm");
}

QString namesakeCachePath(const QString &cachePath, const QString &mark)
{
    const QString fingerprint = mark.section(' ', -1);
    if (fingerprint.isEmpty() || !cachePath.endsWith(".pqm"))
        return QString();
    const int folder = cachePath.lastIndexOf('/') + 1;
    return cachePath.left(folder)
           + fittedFileName(cachePath.mid(folder, cachePath.size() - folder - 4), '.' + fingerprint + ".pqm");
}

QString soundMark(const float *left, const float *right, qint64 frames, int sampleRate)
{
    if (!left || frames <= 0)
        return QString();
    quint64 fingerprint = fingerprintSamples(left, frames, kMarkPrime);
    if (right)
        fingerprint = fingerprintSamples(right, frames, fingerprint);
    return QString("%1 %2 %3").arg(frames).arg(sampleRate).arg(fingerprint, 16, 16, QChar('0'));
}

QByteArray composeAnalysisCacheText(const QString &audioPath, const QVector<float> &beats,
                                    const QVector<QString> &chords, const QVector<QString> &detected, float tempo,
                                    const QString &recording)
{
    QString text = "fileName: " + audioPath + "\r";
    text += "beats: ";
    for (float beat : beats)
        text += beatText(beat) + " ";
    text += "\r";
    text += QString("chordVec") + "1" + ": ";
    for (const QString &chord : chords) {
        if (chord != " ")
            text += chord + " ";
    }
    text += "\r";
    text += QString("chordVecDetected") + "1" + ": ";
    for (const QString &chord : detected) {
        if (chord != " " && chord != "-")
            text += chord + " ";
    }
    text += "\r";
    // Before the tempo: a reader that takes the last word for the tempo and the words
    // after the detected chords for nothing it knows still reads the file right.
    if (!recording.isEmpty())
        text += QLatin1String(kRecordingName) + recording + "\r";
    text += "tempo: " + tempoText(tempo);
    return text.toUtf8();
}

bool parseAnalysisCacheText(const QString &text, AnalysisCacheContents &contents)
{
    QStringList parts = text.split('\r');
    // The sound mark stands before the tempo; a file mark once stood last, and is dropped:
    // it named the file's bytes, not its sound.
    QString recording;
    if (parts.size() == 6 && parts[4].startsWith(QLatin1String(kRecordingName)))
        recording = parts.takeAt(4).mid(int(qstrlen(kRecordingName))).trimmed();
    else if (parts.size() == 6 && parts[5].startsWith(QLatin1String(kRecordingName)))
        parts.removeLast();
    if (parts.size() != 5)
        return false;
    for (int i = 0; i < 5; ++i) {
        if (!parts[i].startsWith(QLatin1String(kSectionNames[i])))
            return false;
    }
    auto tokens = [&](int i) {
        return parts[i].mid(int(qstrlen(kSectionNames[i]))).split(' ', Qt::SkipEmptyParts);
    };
    contents.fileName = parts[0].mid(int(qstrlen(kSectionNames[0])));
    contents.beats = tokens(1);
    contents.chords = tokens(2);
    contents.detected = tokens(3);
    contents.tempo = parts[4].mid(int(qstrlen(kSectionNames[4]))).trimmed();
    contents.recording = recording;
    return true;
}

bool analysisCacheUsable(const AnalysisCacheContents &contents, qint64 trackFrames)
{
    // The writer keeps one more beat than chords; more chords than beats is not ours.
    const int count = contents.beats.size();
    if (count < 2 || contents.chords.isEmpty() || contents.chords.size() > count || trackFrames <= 0)
        return false;
    bool ok = false;
    const double tempo = contents.tempo.toDouble(&ok);
    if (!ok || !(tempo >= minimumCacheTempo && tempo <= maximumCacheTempo))
        return false;
    QVector<double> beats(count);
    for (int i = 0; i < count; ++i) {
        beats[i] = contents.beats[i].toDouble(&ok);
        if (!ok || !std::isfinite(beats[i]) || beats[i] < 0 || (i > 0 && beats[i] <= beats[i - 1]))
            return false;
    }
    // Every beat but the closing one lies inside the track.
    const double rounding = sixDigitRounding(beats[count - 1]);
    if (beats[count - 2] > double(trackFrames) + rounding)
        return false;
    if (count == 2)
        return beats[1] <= double(trackFrames) + rounding;
    // The closing beat continues the last step (whole frames, so one frame either way,
    // and the rounding of the three beats it is told by) and so lies at most one step
    // past the end.
    const double step = beats[count - 2] - beats[count - 3];
    const double lastStep = beats[count - 1] - beats[count - 2];
    const double slack = 1.0 + 4.0 * rounding;
    return lastStep <= step + slack && beats[count - 1] <= double(trackFrames) + step + slack;
}

bool analysisCacheDescribes(const AnalysisCacheContents &contents, const QString &audioPath,
                            const QString &mark)
{
    if (!contents.recording.isEmpty())
        return contents.recording == mark;
    if (contents.fileName.isEmpty() || audioPath.isEmpty())
        return false;
    return sameFile(contents.fileName, audioPath) || !QFileInfo::exists(contents.fileName);
}

bool readAnalysisCache(const QString &path, const QString &audioPath, qint64 trackFrames,
                       AnalysisCacheContents &contents, const QString &mark)
{
    // Only a plain file of a sane size: a FIFO would block, a huge file would be read whole.
    // The file times say nothing: a touch or a copy changes them, the sound mark decides.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > maximumCacheFileBytes)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return readAnalysisCacheBytes(file.read(maximumCacheFileBytes + 1), audioPath, trackFrames, contents, mark);
}

bool readAnalysisCacheBytes(const QByteArray &fileBytes, const QString &audioPath, qint64 trackFrames,
                            AnalysisCacheContents &contents, const QString &mark)
{
    return parseAnalysisCacheText(cacheText(fileBytes), contents) && analysisCacheUsable(contents, trackFrames)
           && analysisCacheDescribes(contents, audioPath, mark);
}

AnalysisCacheChoice findAnalysisCache(const QString &dataFolder, const QString &audioPath, qint64 trackFrames,
                                      const QString &mark)
{
    AnalysisCacheChoice choice;
    choice.mark = mark;
    const QString first = analysisCachePath(dataFolder, audioPath);
    const QString namesake = namesakeCachePath(first, mark);
    // The namesake's name holds nothing but this recording's cache: looked at first, so
    // that a first-form cache without a mark under the name is taken only when the
    // recording has none of its own.
    auto unused = [](const QString &path) {
        return !path.isEmpty() && !QFileInfo(path).exists() && !QFileInfo(path).isSymLink();
    };
    // The namesake's name is this recording's own: what lies there and is no cache at all
    // (damaged) gives way, rather than the recording losing its analyses on every open.
    auto namesakeFree = [&] { return unused(namesake) || (!namesake.isEmpty() && holdsNoCache(namesake)); };
    for (const QString &path : {namesake, first}) {
        if (!path.isEmpty() && readAnalysisCache(path, audioPath, trackFrames, choice.contents, mark)) {
            choice.found = true;
            // A cache without a mark written for a file no longer there is only guessed to
            // be this recording's: it is read, and saved again as this recording's own.
            const bool guessed = choice.contents.recording.isEmpty() && !sameFile(choice.contents.fileName, audioPath);
            choice.path = !guessed ? path : namesakeFree() ? namesake : QString();
            return choice;
        }
    }
    choice.contents = AnalysisCacheContents();
    // A cache that stands under the name, read or not, may hold another recording's
    // corrections.
    choice.path = unused(first) ? first : namesakeFree() ? namesake : QString();
    return choice;
}

bool writeAnalysisCache(const QString &path, const QByteArray &plainText)
{
    Cipher cipher(analysisCacheKey);
    const QString line = cipher.encryptText(plainText);
    // A file the reader would refuse is not written: whatever stands there stays.
    if (line.isEmpty() || line.size() > maximumCacheFileBytes)
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(line.toUtf8());
    return file.commit();
}
