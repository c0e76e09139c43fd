// outputprobe: figures of what reaches the output device.
//  - The program's metronome click as it sounds at 44.1, 48 and 96 kHz (rendered offline
//    through the player's export): its length in ms (above 1 % of its peak) and its pitch
//    (zero crossings over that length) against 44.1 kHz.
//  - Captured by SDL's disk driver in child processes: the most the output queue held at
//    each rate, in ms; and how far play after pausing a song goes on from the frame the
//    output had reached when it paused (frames and ms; positive: skipped, negative: heard
//    twice; the new start's silent first frame counts as one skipped).
//
// Usage: outputprobe
//        outputprobe --capture <queue:RATE | songpause> <capture file>
#include "app/metronomeclick.h"
#include "audio/audioplayer.h"
#include "metadata/metadata.h"
#include "bench/player/probeclicks.h"
#include "tests/player/renderedclick.h"
#include "tests/player/songonramp.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Waits (at most a minute) until `done`, letting queued signals through.
bool waitFor(const std::function<bool()> &done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 60000) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    return done();
}

void clickAtRates()
{
    double length441 = 0, hz441 = 0;
    for (const int rate : {44100, 48000, 96000}) {
        const RenderedClick c(metronomeClickSamples, metronomeClickLength, rate, 0.01f);
        if (rate == 44100) {
            length441 = c.ms;
            hz441 = c.hz;
        }
        std::printf("{\"case\": \"click\", \"rate\": %d, \"length_ms\": %.2f, \"length_vs_44100\": %.3f, "
                    "\"pitch_hz\": %.0f, \"pitch_vs_44100\": %.3f}\n",
                    rate, c.ms, c.ms / length441, c.hz, c.hz / hz441);
    }
}

int captureCase(const QString &name, const QString &path)
{
    if (name.startsWith("queue:")) {
        const int rate = name.mid(6).toInt();
        std::vector<float> tone(size_t(rate) * 6);
        for (size_t i = 0; i < tone.size(); ++i)
            tone[i] = float(0.4 * std::sin(2 * M_PI * 440.0 * double(i) / rate));
        AudioPlayer player;
        player.setAudioData(tone.data(), tone.data(), 1, int(tone.size()), rate);
        player.play();
        int most = 0;
        waitFor([&] {
            most = std::max(most, player.queuedBytes());
            return QFile(path).size() >= 24 * AudioPlayer::pushBytes;
        });
        player.stop();
        player.shutdown();
        std::printf("{\"case\": \"output queue (capture)\", \"rate\": %d, \"most_queued_ms\": %.1f, "
                    "\"limit_ms\": %.1f}\n",
                    rate, 1000.0 * most / 8 / rate, 1000.0 * AudioPlayer::queueLimitBytesAt(rate) / 8 / rate);
        return 0;
    }
    if (name.startsWith("songpause")) {
        // A song over a ramp, paused after a few blocks and played on as the track. With
        // ":N": steps on beats that do not follow each other, paused N frames after the
        // first step ends was heard, so that what the output held spans a splice.
        struct Skipping : SongOnRamp
        {
            int stepBeat(int step) const override
            {
                static const int beats[] = {2, 6, 3, 9, 4, 10, 5, 11};
                return step >= 0 && step <= 7 ? beats[step] : -1;
            }
        };
        const bool splices = name.startsWith("songpause:");
        const qint64 heardBytes = splices ? qint64(22050 + name.mid(10).toInt()) * 8 : 8 * AudioPlayer::pushBytes;
        SongOnRamp plain;
        Skipping skipping;
        SongOnRamp &ramp = splices ? skipping : plain;
        AudioPlayer player;
        ramp.setUp(player);
        player.playSong();
        waitFor([&] { return QFile(path).size() >= heardBytes && player.queuedBytes() > 0; });
        player.pause();
        // Paused, the driver writes silence: then everything heard is in the capture.
        QByteArray before;
        waitFor([&] { return endsInSilence(before = diskCapture(), 2048); });
        player.pause();
        waitFor([&] { return QFile(path).size() >= 4 * AudioPlayer::pushBytes; });
        player.stop();
        player.shutdown();
        const QByteArray after = diskCapture();
        auto sounds = [](const QByteArray &bytes) {
            std::vector<float> left;
            const float *got = reinterpret_cast<const float *>(bytes.constData());
            for (int i = 0; i < bytes.size() / 8; ++i) {
                if (got[2 * i] != 0.0f)
                    left.push_back(got[2 * i]);
            }
            return left;
        };
        const std::vector<float> a = sounds(before), b = sounds(after);
        if (a.size() < 4096 || b.empty())
            return 1;
        const double step = a[a.size() / 2 + 1] - a[a.size() / 2];
        const double skipped = (b.front() - a.back()) / step - 1.0;
        std::printf("{\"case\": \"song pause and play (capture)\", \"at\": \"%s\", \"skipped_frames\": %.1f, "
                    "\"skipped_ms\": %.2f}\n",
                    qPrintable(name), skipped, 1000.0 * skipped / 44100);
        return 0;
    }
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc >= 4 && QString(argv[1]) == "--capture")
        return captureCase(argv[2], argv[3]);
    clickAtRates();
    return probeclicks::runCapturedCases({"queue:44100", "queue:48000", "queue:96000", "songpause", "songpause:-3000",
                            "songpause:-1500", "songpause:-300", "songpause:300", "songpause:1500"}, 30);
}
