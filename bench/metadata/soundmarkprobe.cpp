// soundmarkprobe: what the sound mark of a track costs against decoding it. Decodes each
// file into left and right float arrays as the window does (through the audio layer),
// then takes the mark of the arrays; prints the decode time and the median of 5 marks.
// Usage: soundmarkprobe [AUDIO_FILE...]   (without files a 4-minute and a 60-minute
// 16-bit stereo WAV of generated sound are written to a temporary folder and used)
#include "audio/layer/audiolayer.h"
#include "metadata/analysiscache.h"
#include "tests/pcmwav.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// A 16-bit stereo WAV of a drifting chord with a little noise, written block by block.
bool writeWav(const QString &path, int minutes)
{
    const quint32 frames = quint32(44100) * 60 * quint32(minutes);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(pcm16WavHeader(frames * 4, 2));
    QByteArray block(44100 * 4, Qt::Uninitialized);
    quint32 noise = 1;
    for (quint32 start = 0; start < frames; start += 44100) {
        const quint32 count = std::min<quint32>(44100, frames - start);
        for (quint32 i = 0; i < count; ++i) {
            const double t = double(start + i) / 44100.0;
            noise = noise * 1664525u + 1013904223u;
            const double v = 0.3 * std::sin(2 * M_PI * 220.0 * t) + 0.2 * std::sin(2 * M_PI * (330.0 + t) * t)
                             + 0.02 * (double(noise >> 8) / double(1 << 24) - 0.5);
            qToLittleEndian(qint16(v * 32767.0), block.data() + 4 * i);
            qToLittleEndian(qint16(-v * 16000.0), block.data() + 4 * i + 2);
        }
        file.write(block.constData(), int(count) * 4);
    }
    return file.error() == QFile::NoError;
}

struct Decoded {
    std::vector<float> left, right;
    int rate = 0;
    bool stereo = false;
};

bool decode(const QString &path, Decoded &out)
{
    audiolayer::Handle h = audiolayer::openFile(path.toUtf8().toStdString());
    audiolayer::StreamInfo info;
    if (!h || !audiolayer::streamInfo(h, &info))
        return false;
    out.rate = info.sampleRate;
    out.stereo = info.channels == 2;
    const qint64 expected = audiolayer::lengthFrames(h);
    if (expected > 0) {
        out.left.reserve(size_t(expected));
        out.right.reserve(size_t(expected));
    }
    std::vector<float> buf(5000);
    int bytes;
    while ((bytes = audiolayer::readFloats(h, buf.data(), int(buf.size() * sizeof(float)))) > 0) {
        const int frames = bytes / int(sizeof(float)) / info.channels;
        for (int f = 0; f < frames; ++f) {
            out.left.push_back(buf[size_t(f * info.channels)]);
            out.right.push_back(buf[size_t(f * info.channels + (info.channels > 1 ? 1 : 0))]);
        }
    }
    audiolayer::freeStream(h);
    return !out.left.empty();
}

void probe(const QString &path)
{
    Decoded track;
    QElapsedTimer clock;
    clock.start();
    if (!decode(path, track)) {
        std::fprintf(stderr, "soundmarkprobe: cannot decode %s\n", qPrintable(path));
        return;
    }
    const double decodeMs = clock.nsecsElapsed() / 1e6;
    std::vector<double> runs;
    QString mark;
    for (int i = 0; i < 5; ++i) {
        clock.restart();
        mark = soundMark(track.left.data(), track.stereo ? track.right.data() : nullptr, qint64(track.left.size()),
                         track.rate);
        runs.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::nth_element(runs.begin(), runs.begin() + 2, runs.end());
    std::printf("{\"file\": \"%s\", \"minutes\": %.2f, \"decode_ms\": %.1f, \"mark_ms\": %.1f, \"mark\": \"%s\"}\n",
                qPrintable(path.section('/', -1)), double(track.left.size()) / track.rate / 60.0, decodeMs, runs[2],
                qPrintable(mark));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    audiolayer::initDevice(audiolayer::kNoSoundDevice, 44100);
    if (argc > 1) {
        for (int i = 1; i < argc; ++i)
            probe(QString::fromLocal8Bit(argv[i]));
        return 0;
    }
    QTemporaryDir dir;
    for (int minutes : {4, 60}) {
        const QString path = dir.filePath(QString("generated %1 min.wav").arg(minutes));
        if (!writeWav(path, minutes)) {
            std::fprintf(stderr, "soundmarkprobe: cannot write %s\n", qPrintable(path));
            return 1;
        }
        probe(path);
        QFile::remove(path);
    }
    return 0;
}
