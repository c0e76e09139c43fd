// The player's thread, output stream and transport, headless on SDL's dummy driver (and,
// for the bit-exact check, its disk driver).
#include "audio/audioplayer.h"
#include "audio/riffsource.h"
#include "metadata/metadata.h"
#include "real_time_tools/realtimeengine.h"
#include "tests/testrunner.h"
#include "tests/real_time_tools/signalmeasure.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QtTest>

#include "tests/capturegaps.h"
#include "tests/player/renderedclick.h"
#include "tests/player/songonramp.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

constexpr int kPatientMs = 60000; // a busy machine may be slow; a wait ends as soon as it can

struct Track {
    std::vector<float> left, right;
    int rate;
    int frames() const { return int(left.size()); }
};

Track makeTrack(double seconds, int rate, double freqL = 440.0, double freqR = 660.0)
{
    Track t;
    t.rate = rate;
    const size_t n = size_t(seconds * rate);
    t.left.resize(n);
    t.right.resize(n);
    for (size_t i = 0; i < n; ++i) {
        t.left[i] = float(0.4 * std::sin(2 * M_PI * freqL * double(i) / rate));
        t.right[i] = float(0.4 * std::sin(2 * M_PI * freqR * double(i) / rate));
    }
    return t;
}

void load(AudioPlayer &player, const Track &t)
{
    player.setAudioData(t.left.data(), t.right.data(), 2, t.frames(), t.rate);
}

// The track, with 120 beats analysed on it every 11025 frames from frame 0.
void loadWithBeatsEvery11025(AudioPlayer &player, MetaData &meta, const Track &t)
{
    QStringList beats, chords;
    for (int i = 0; i < 120; ++i)
        beats << QString::number(11025 * i), chords << "C";
    meta.loadFromSession(beats, chords.mid(0, 119), {"C"}, "240", "x");
    player.initMetaData(&meta);
    load(player, t);
}

// The metronome over a silent track: beats every beatFrames from firstBeat (the last one
// closing the one before), and a click that starts at full level, so that its first frame
// tells where it begins.
void setUpMetronome(AudioPlayer &player, MetaData &meta, const std::vector<float> &silence, int firstBeat,
                    int beatFrames, int beats)
{
    QStringList beatTexts, chords;
    for (int b = 0; b < beats; ++b) {
        beatTexts << QString::number(firstBeat + beatFrames * b);
        chords << "C";
    }
    meta.loadFromSession(beatTexts, chords.mid(1), {"C"}, "120", "x");
    player.initMetaData(&meta);
    player.setAudioData(silence.data(), silence.data(), 1, int(silence.size()), 44100);
    std::vector<float> click(1024);
    for (int i = 0; i < 1024; ++i)
        click[size_t(i)] = 1.0f - float(i) / 1024.0f;
    player.setMetronomeClick(click.data(), click.data(), 1024);
    player.setMetroVolume(100);
}

// Under SDL's disk driver: plays the track `setUp` loads to its end and returns what the
// driver captured (nothing when playback did not end).
QByteArray captureOfPlayback(const std::function<void(AudioPlayer &)> &setUp, int timeoutMs)
{
    {
        AudioPlayer player;
        setUp(player);
        player.play();
        if (!QTest::qWaitFor([&] { return !player.isPlaying(); }, timeoutMs))
            return {};
        QTest::qWait(600);
        player.shutdown();
    }
    QFile f(qEnvironmentVariable("SDL_DISKAUDIOFILE"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Interleaved stereo frames from the first one that holds a sound.
std::vector<float> fromFirstSound(std::vector<float> frames)
{
    size_t first = 0;
    while (first + 1 < frames.size() && frames[first] == 0.0f && frames[first + 1] == 0.0f)
        first += 2;
    frames.erase(frames.begin(), frames.begin() + long(first));
    return frames;
}

// Under SDL's disk driver: plays what `setUp` starts until the driver has taken `frames`
// frames (`watch` runs meanwhile); returns the capture from its first sound on.
std::vector<float> captureWhilePlaying(const std::function<void(AudioPlayer &)> &setUp, int frames,
                                       const std::function<void(AudioPlayer &)> &watch = {})
{
    const QString path = qEnvironmentVariable("SDL_DISKAUDIOFILE");
    {
        AudioPlayer player;
        setUp(player);
        (void)QTest::qWaitFor(
            [&] {
                if (watch)
                    watch(player);
                return QFileInfo(path).size() >= qint64(frames) * 8 || !player.isPlaying();
            },
            kPatientMs);
        player.stop();
        player.shutdown();
    }
    QFile f(path);
    return fromFirstSound(playedFrames(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray()));
}

// Output frames where clicks start; the capture begins at the second frame (the first is silent).
std::vector<int> clickFrames(const std::vector<float> &played)
{
    std::vector<int> at;
    for (size_t i = 2; i < played.size(); i += 2) {
        if (played[i] > 0.5f && played[i - 2] < 0.01f)
            at.push_back(int(i / 2) + 1);
    }
    return at;
}

// Stops the player's thread when a test leaves, after a failed check too, before the
// track and the selection it reads go away. Declared after them.
class StopsPlayer
{
public:
    explicit StopsPlayer(AudioPlayer &player) : m_player(player) {}
    ~StopsPlayer()
    {
        m_player.shutdown();
        m_player.clearAudioData();
    }

private:
    AudioPlayer &m_player;
};

// Pauses the player and waits for the pass under way: the position then tells what was
// pushed.
void pauseAndSettle(AudioPlayer &player)
{
    if (player.isPlaying())
        player.pause();
    QVERIFY(!player.isPlaying());
}


} // namespace

class TestAudioPlayer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (qEnvironmentVariable("SDL_AUDIODRIVER") == "disk")
            QSKIP("the disk-driver run only checks the captured output");
    }

    void playsBlockByBlockWithABoundedQueue()
    {
        AudioPlayer player;
        QVERIFY(player.isOutputReady());
        const Track t = makeTrack(10, 44100);
        load(player, t);
        StopsPlayer stops(player);
        QVERIFY(!player.isPlaying());
        const int start = player.playPosition();
        player.play();
        QVERIFY(player.isPlaying());
        int maxQueued = 0;
        QElapsedTimer clock;
        clock.start();
        while (player.blocksPushed() < 40 && clock.elapsed() < kPatientMs) {
            QTest::qWait(5);
            maxQueued = std::max(maxQueued, player.queuedBytes());
        }
        pauseAndSettle(player);
        // What went out is the track from where it started, frame for frame.
        QVERIFY(player.blocksPushed() >= 40);
        QCOMPARE(qint64(player.playPosition() - start), player.framesPushed());
        QVERIFY2(maxQueued <= AudioPlayer::queueLimitBytes + AudioPlayer::pushBytes, qPrintable(QString::number(maxQueued)));
        QVERIFY(maxQueued > 0);
        // The display position catches up with the paused position.
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(*player.timeBuffer() - player.playPosition()) <= 4096, kPatientMs);
        player.stop();
        QVERIFY(!player.isPlaying());
        player.shutdown();
    }

    void endOfTrackStopsAndUnlatches()
    {
        AudioPlayer player;
        const Track t = makeTrack(1.0, 44100);
        load(player, t);
        StopsPlayer stops(player);
        QSignalSpy unlatch(&player, SIGNAL(unlatchMainPlay()));
        QSignalSpy greyed(&player, SIGNAL(setGreyedButtonsHidden(bool)));
        player.play();
        QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), kPatientMs);
        QTRY_COMPARE(unlatch.count(), 1);
        QTRY_VERIFY(greyed.count() >= 1);
        // Stopped at the end, the position went back to the (empty) selection's start.
        QVERIFY(player.playPosition() <= RealTimeEngine::hopSize);
        player.shutdown();
    }

    void loopStaysInsideTheSelection()
    {
        AudioPlayer player;
        const Track t = makeTrack(6, 44100);
        int selStart = 44100, selEnd = 66150;
        player.setSelectionPointers(&selStart, &selEnd);
        load(player, t);
        StopsPlayer stops(player);
        player.loop(true);
        player.play();
        QCOMPARE(player.playPosition(), selStart);
        QElapsedTimer clock;
        clock.start();
        int wraps = 0, last = player.playPosition();
        while (wraps < 2 && clock.elapsed() < kPatientMs) {
            QTest::qWait(3);
            const int p = player.playPosition();
            QVERIFY2(p >= selStart && p <= selEnd + 2 * RealTimeEngine::hopSize, qPrintable(QString::number(p)));
            if (p < last)
                ++wraps;
            last = p;
        }
        QVERIFY(player.isPlaying());
        QVERIFY2(wraps >= 2, qPrintable(QString::number(wraps)));
        player.shutdown();
    }

    void loopWithoutSelectionNeverLeavesTheTrack()
    {
        AudioPlayer player;
        const Track t = makeTrack(0.6, 44100);
        int selStart = 0, selEnd = 0;
        player.setSelectionPointers(&selStart, &selEnd);
        load(player, t);
        StopsPlayer stops(player);
        player.loop(true);
        player.play();
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 1500) {
            QTest::qWait(3);
            QVERIFY(player.playPosition() >= 0 && player.playPosition() <= t.frames());
        }
        QVERIFY(player.isPlaying());
        player.shutdown();
    }

    void pauseResumeAndSeek()
    {
        AudioPlayer player;
        const Track t = makeTrack(8, 44100);
        load(player, t);
        StopsPlayer stops(player);
        // No seeking beyond the ends, track or not.
        player.seekB();
        QCOMPARE(player.playPosition(), 0);
        player.setPlayPosition(200000);
        player.seekF();
        QCOMPARE(player.playPosition(), 200000 + 32768);
        player.seekB();
        player.seekB();
        QCOMPARE(player.playPosition(), 200000 - 32768);
        player.setPlayPosition(20000);
        player.seekB();
        QCOMPARE(player.playPosition(), 0);

        player.pause(); // stopped: starts from where the position is
        QVERIFY(player.isPlaying());
        QTest::qWait(300);
        player.pause();
        QVERIFY(!player.isPlaying());
        QTest::qWait(60);
        const int frozen = player.playPosition();
        QTest::qWait(200);
        QCOMPARE(player.playPosition(), frozen);
        player.pause();
        QVERIFY(player.isPlaying());
        QTRY_VERIFY_WITH_TIMEOUT(player.playPosition() > frozen, kPatientMs);

        // Seeking forward near the end stops playback.
        player.setPlayPosition(t.frames() - 1000);
        player.seekF();
        QVERIFY(!player.isPlaying());
        player.setPlaybackPos(10, 0); // no width: nothing happens, nothing divides by zero
        player.setPlaybackPos(500, 1000);
        QCOMPARE(player.playPosition(), t.frames() / 2);
        player.shutdown();
    }

    void beatAndMetronomeSignalsOncePerBeat()
    {
        AudioPlayer player;
        MetaData meta;
        // Long enough that a slow check still finds it playing.
        const Track t = makeTrack(30, 44100);
        loadWithBeatsEvery11025(player, meta, t);
        QVERIFY(meta.hasData());
        StopsPlayer stops(player);
        player.setMetroVolume(50);
        QSignalSpy beat(&player, SIGNAL(changeBeat()));
        QSignalSpy metro(&player, SIGNAL(flashMetro()));
        QSignalSpy relayed(&meta, SIGNAL(changeBeat()));
        player.play();
        QTRY_VERIFY_WITH_TIMEOUT(player.playPosition() > 8 * 11025, kPatientMs);
        pauseAndSettle(player);
        // One beat signal for each beat the played blocks reached, give or take the one
        // under way (beats count from 2048 frames before their position).
        const int reached = (player.playPosition() + 2048) / 11025;
        QVERIFY2(std::abs(beat.count() - reached) <= 1,
                 qPrintable(QString("%1 beat signals, %2 beats reached").arg(beat.count()).arg(reached)));
        QVERIFY(std::abs(metro.count() - beat.count()) <= 1);
        QTRY_COMPARE(relayed.count(), beat.count());
        player.shutdown();
    }

    // Whether the output ever runs dry is measured by bench/player/playerprobe (at 96 kHz:
    // playerprobe 20 96000), never here: it depends on the machine's load.
    // The beat offset moves the riff steps and the chord strip, not the metronome: its lamp
    // flashes, as the click sounds, on the analysed beats (beats count from 2048 frames
    // before their position; a pass pushes a block or a few).
    void theMetronomeLampStaysOnTheAnalysedBeats()
    {
        AudioPlayer player;
        MetaData meta;
        const Track t = makeTrack(30, 44100);
        loadWithBeatsEvery11025(player, meta, t);
        StopsPlayer stops(player);
        player.setBeatOffset(99); // about half a beat later
        QVERIFY(meta.beats[10] - meta.analysedBeats()[10] > 5000);
        std::vector<int> flashedAt;
        connect(&player, &AudioPlayer::flashMetro, &player, [&] { flashedAt.push_back(player.playPosition()); }, Qt::DirectConnection);
        player.play();
        QTRY_VERIFY_WITH_TIMEOUT(player.playPosition() > 8 * 11025, kPatientMs);
        pauseAndSettle(player);
        QVERIFY(flashedAt.size() >= 6);
        for (const int at : flashedAt) {
            const int sinceBeat = (at + 2048) % 11025;
            QVERIFY2(sinceBeat < 4 * AudioPlayer::blockFrames, qPrintable(QString("flashed %1 frames after its beat").arg(sinceBeat)));
        }
    }

    void highRateTrackPlaysThrough()
    {
        AudioPlayer player;
        const Track t = makeTrack(5, 96000);
        load(player, t);
        StopsPlayer stops(player);
        player.play();
        QTRY_VERIFY_WITH_TIMEOUT(player.playPosition() > 96000 * 1.5, kPatientMs);
        QVERIFY(player.isPlaying());
        pauseAndSettle(player);
        QCOMPARE(qint64(player.playPosition()), player.framesPushed());
        player.shutdown();
    }

    void pitchAndTempoReachTheEngineAndSurviveTheTransport()
    {
        AudioPlayer player;
        const Track t = makeTrack(6, 44100);
        load(player, t);
        StopsPlayer stops(player);
        // The pitch set last is the one play and stop restore, whether the tool was on or off.
        player.setInterp(1.1f);
        player.activatePitch(false);
        player.setInterp(1.2f);
        player.play();
        QCOMPARE(player.engine().interpFactor(), 1.2f);
        player.stop();
        QCOMPARE(player.engine().interpFactor(), 1.2f);

        player.activatePitch(true);
        player.setHop(1.5f);
        player.activateTempo(false);
        const qint64 pushedBefore = player.blocksPushed();
        const qint64 framesBefore = player.framesPushed();
        player.play();
        const int start = 0; // play() starts at the (empty) selection
        QTRY_VERIFY_WITH_TIMEOUT(player.blocksPushed() - pushedBefore >= 20, kPatientMs);
        pauseAndSettle(player);
        // Every frame played took one and a half frames of the track.
        QCOMPARE(qint64(player.playPosition() - start), (player.framesPushed() - framesBefore) * 3 / 2);
        player.shutdown();
    }

    void lowPitchTailAndStaleSelections()
    {
        // Pitch far below 1 takes the end-of-track path with the most frames left over.
        AudioPlayer player;
        const Track t = makeTrack(1.0, 44100);
        int selStart = 200000, selEnd = 300000; // left over from a longer track
        player.setSelectionPointers(&selStart, &selEnd);
        load(player, t);
        StopsPlayer stops(player);
        player.setInterp(0.3f);
        player.activatePitch(false);
        player.loop(true);
        player.play();
        // The stale selection counts as none: playback runs from the start and loops the track.
        QVERIFY(player.playPosition() < t.frames());
        QTRY_VERIFY_WITH_TIMEOUT(player.blocksPushed() > 20, kPatientMs);
        QVERIFY(player.isPlaying());
        QVERIFY(player.playPosition() >= 0 && player.playPosition() <= t.frames());
        player.loop(false);
        QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), kPatientMs);

        // The transport's small moves.
        selStart = 20000;
        selEnd = 30000;
        player.toEnd();
        QCOMPARE(player.playPosition(), t.frames());
        player.toBeginning();
        QCOMPARE(player.playPosition(), 20000);
        player.setPlayPosition(5000);
        player.selectionSingleClick();
        QCOMPARE(player.playPosition(), 20000);
        // Stop while stopped, without loop, with an empty selection: back to the start.
        selEnd = selStart;
        player.stop();
        QCOMPARE(player.playPosition(), 0);
        QCOMPARE(selStart, 0);
        QCOMPARE(selEnd, 0);
        player.shutdown();
    }

    void playsFromWhereASingleClickLeftTheSelection()
    {
        // The track ends 30000 frames after the click: playing from there takes a few
        // dozen blocks, from the start more than four hundred.
        const int clicked = 438017;
        Track t = makeTrack(1.0, 44100);
        t.left.resize(size_t(clicked + 30000), 0.1f);
        t.right.resize(size_t(clicked + 30000), 0.1f);
        AudioPlayer player;
        int selStart = 0, selEnd = 0;
        player.setSelectionPointers(&selStart, &selEnd);
        load(player, t);

        // A single click empties the selection at the pointer; its double click plays.
        selStart = selEnd = clicked;
        player.selectionSingleClick();
        QCOMPARE(player.playPosition(), clicked);
        player.play();
        QVERIFY2(player.playPosition() >= clicked, qPrintable(QString::number(player.playPosition())));
        QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), kPatientMs);
        QVERIFY2(player.blocksPushed() < 40, qPrintable(QString::number(player.blocksPushed())));
        QCOMPARE(player.playPosition(), clicked);

        // "Play From Selection Start" does the same.
        const qint64 before = player.blocksPushed();
        player.setPlayPosition(RealTimeEngine::hopSize);
        player.playFromSelectionStart();
        QVERIFY(player.playPosition() >= clicked);
        QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), kPatientMs);
        QVERIFY(player.blocksPushed() - before < 40);

        // The transport's play goes on from where the position is.
        player.setPlayPosition(clicked + 10000);
        player.pause();
        QVERIFY(player.playPosition() >= clicked + 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), kPatientMs);
        player.shutdown();
    }

    void metronomeClicksStartOnTheirBeatsAtEveryTempoInEveryMode()
    {
        // 120 BPM over silence: the export render holds nothing but the clicks.
        // The render starts where the first beat sounds, as playing a selection does.
        constexpr int beatFrames = 22050, firstBeat = 30000, beats = 9, start = firstBeat - 2048;
        const int frames = firstBeat + beatFrames * (beats + 1);
        const std::vector<float> silence(size_t(frames), 0.0f);
        MetaData meta;
        AudioPlayer player;
        setUpMetronome(player, meta, silence, firstBeat, beatFrames, beats);

        struct Setting { float tempo; int mode; }; // mode 0: tempo tool off
        for (const Setting s : {Setting{1.0f, 0}, Setting{1.0f, 1}, Setting{1.0f, 4}, Setting{0.75f, 1},
                                Setting{0.75f, 2}, Setting{0.75f, 3}, Setting{0.75f, 4}}) {
            player.resetHopFactor();
            if (s.mode > 0) {
                player.setHop(s.tempo);
                player.activateTempo(false);
                player.changeMode(s.mode);
            }
            player.startExportRender(start);
            std::vector<float> out;
            while (player.renderExportBlock() == 0)
                out.insert(out.end(), player.exportBlockLeft().begin(), player.exportBlockLeft().end());
            player.endExportRender();
            std::vector<int> onsets;
            for (int i = 0; i < int(out.size()); ++i) {
                if (out[size_t(i)] > 0.5f && (i == 0 || out[size_t(i - 1)] < 0.01f))
                    onsets.push_back(i);
            }
            // A beat sounds 2048 frames before its position. The render sounds its start
            // first (without the tempo tool a frame later) and goes on at the tempo's rate.
            const double rate = 1024.0 / std::floor(1024.0 * s.tempo);
            const double first = s.mode > 0 ? start : start + 1;
            const QString where = QString("tempo %1 mode %2").arg(s.tempo).arg(s.mode);
            QVERIFY2(onsets.size() == size_t(beats - 1), qPrintable(where + QString(": %1 clicks").arg(onsets.size())));
            for (int b = 0; b < beats - 1; ++b) {
                const double beatFrame = firstBeat + beatFrames * b - 2048;
                const double expected = std::max(0.0, (beatFrame - first) * rate);
                QVERIFY2(std::abs(onsets[size_t(b)] - expected) <= 1.0,
                         qPrintable(where + QString(": beat %1 clicks at %2, not %3").arg(b).arg(onsets[size_t(b)]).arg(expected)));
            }
        }
    }

    // The click, recorded at 44.1 kHz, lasts as long and sounds as high at every rate.
    void theClickSoundsAlikeAtEveryRate()
    {
        std::vector<float> click(1024); // 23.2 ms of 1760 Hz
        for (size_t i = 0; i < click.size(); ++i)
            click[i] = float(0.8 * std::sin(2 * M_PI * 1760.0 * double(i) / 44100.0));
        for (const int rate : {44100, 48000, 96000}) {
            // Where it stays above a third of its level.
            const RenderedClick c(click.data(), int(click.size()), rate, 1.0f / 3.0f);
            const QString at = QString("%1 Hz: the click lasts %2 ms at %3 Hz").arg(rate).arg(c.ms).arg(c.hz);
            QVERIFY2(std::abs(c.ms / 23.2 - 1.0) < 0.1 && std::abs(c.hz / 1760.0 - 1.0) < 0.1, qPrintable(at));
        }
    }

    void deviceNamesPreferTheExactMatch()
    {
        const QStringList names = {"Speakers 2", "Speakers", "USB Headset"};
        QCOMPARE(AudioPlayer::deviceNameToIndex("Speakers", names), 1);
        QCOMPARE(AudioPlayer::deviceNameToIndex("Speakers (Default)", names), 1);
        QCOMPARE(AudioPlayer::deviceNameToIndex("Headset", names), 2);
        QCOMPARE(AudioPlayer::deviceNameToIndex("", names), -1);
        QCOMPARE(AudioPlayer::deviceNameToIndex("HDMI", names), -1);

        AudioPlayer player;
        const QStringList devices = player.getDeviceList();
        QVERIFY(!devices.isEmpty());
        QCOMPARE(player.deviceStringToIndex(devices.first()), 0);
        QCOMPARE(player.deviceStringToIndex(devices.first() + " (Default)"), 0);
        QCOMPARE(player.deviceStringToIndex("no such device anywhere"), -1);
        QVERIFY(!player.getAudioDevice().isEmpty());
    }
};

// Under SDL's disk driver the pushed blocks come out as they were: run the player over a
// short track and compare the capture with the same blocks rendered offline.
class TestCapturedOutput : public QObject
{
    Q_OBJECT
private slots:
    void captureEqualsOfflineRender()
    {
        const QString capture = qEnvironmentVariable("SDL_DISKAUDIOFILE");
        if (qEnvironmentVariable("SDL_AUDIODRIVER") != "disk" || capture.isEmpty())
            QSKIP("runs under SDL's disk driver only");
        const Track t = makeTrack(1.5, 44100);
        // Rendered offline at the output's volume, its first frame silent as a start's is.
        std::vector<float> expected;
        {
            AudioPlayer renderer;
            load(renderer, t);
            renderer.startExportRender(0);
            while (renderer.renderExportBlock() == 0) {
                for (int i = 0; i < renderer.exportBlockLeft().size(); ++i)
                    expected.insert(expected.end(), {renderer.exportBlockLeft()[i] * 0.99f, renderer.exportBlockRight()[i] * 0.99f});
            }
            expected[0] = expected[1] = 0.0f;
        }
        const QByteArray bytes = captureOfPlayback([&](AudioPlayer &player) { load(player, t); }, kPatientMs);
        QVERIFY(!bytes.isEmpty());
        // Both aligned on their first sound; gaps a busy machine left are not compared.
        const std::vector<float> played = fromFirstSound(playedFrames(bytes));
        const std::vector<float> wanted = fromFirstSound(expected);
        QVERIFY2(played.size() >= wanted.size(), qPrintable(QString("%1 of %2").arg(played.size()).arg(wanted.size())));
        for (size_t i = 0; i < wanted.size(); ++i)
            QVERIFY2(played[i] == wanted[i], qPrintable(QString("sample %1 of %4: %2 vs %3").arg(i).arg(played[i]).arg(wanted[i]).arg(wanted.size())));
    }

    // Loops wrap where they end, to the frame: the metronome clicks every beat that plays
    // at its own output frame, after every wrap too, and no beat that does not play.
    void loopsWrapAndClickToTheFrame()
    {
        if (qEnvironmentVariable("SDL_AUDIODRIVER") != "disk")
            QSKIP("runs under SDL's disk driver only");
        std::vector<float> faint(size_t(20000 + 11025 * 6));
        for (size_t i = 0; i < faint.size(); ++i)
            faint[i] = float(0.002 * std::sin(2 * M_PI * 441.0 * double(i) / 44100.0));
        MetaData meta;
        int selStart = 20000 + 11025 - 2048, selEnd = selStart + 2 * 11025;
        auto loopClicks = [&](const std::vector<float> &track, int firstBeat, int beats, int frames) {
            return clickFrames(captureWhilePlaying(
                [&](AudioPlayer &player) {
                    setUpMetronome(player, meta, track, firstBeat, 11025, beats);
                    player.setSelectionPointers(&selStart, &selEnd);
                    player.loop(true);
                    player.play();
                },
                frames));
        };
        std::vector<int> clicks = loopClicks(faint, 20000, 6, 8 * 11025);
        QVERIFY2(clicks.size() >= 6, qPrintable(QString::number(clicks.size())));
        for (size_t k = 0; k < clicks.size(); ++k)
            QCOMPARE(clicks[k], int(k + 1) * 11025);

        // The whole track looped from its first frame: every pass clicks its three beats, the
        // first in its first block, the last in its last frames.
        selStart = selEnd = 0;
        clicks = loopClicks(std::vector<float>(faint.begin(), faint.begin() + 26050), 2500, 4, 3 * 26050 + 4096);
        QVERIFY2(clicks.size() >= 6, qPrintable(QString::number(clicks.size())));
        const int inPass[] = {452, 11477, 22502};
        for (size_t k = 0; k < clicks.size(); ++k)
            QCOMPARE(clicks[k], int(k / 3) * 26050 + inPass[k % 3]);

        // A loop that ends 500 frames before a beat: that beat never clicks, not at the end
        // of a pass nor early in the next one. Each pass clicks 3000 frames in, and a beat later.
        selStart = 20000 + 11025 - 2048 - 3000;
        selEnd = 20000 + 3 * 11025 - 2048 - 500;
        clicks = loopClicks(faint, 20000, 6, 9 * 11025);
        QVERIFY2(clicks.size() >= 6, qPrintable(QString::number(clicks.size())));
        for (size_t k = 0; k < clicks.size(); ++k)
            QCOMPARE(clicks[k], int(k / 2) * 24550 + (k % 2 ? 14025 : 3000));
    }

    // At every rate the output queue holds about 93 ms: not less at high rates (the output
    // would run dry sooner), nor more (play and pause would answer later). The disk driver,
    // slower than real time, lets the queue fill to its limit. Whether a loaded machine lets
    // it run dry is bench/player's to measure.
    void theOutputQueueHoldsAbout93msAtEveryRate()
    {
        if (qEnvironmentVariable("SDL_AUDIODRIVER") != "disk")
            QSKIP("runs under SDL's disk driver only");
        for (const int rate : {44100, 48000, 96000}) {
            const Track t = makeTrack(6, rate);
            int most = 0;
            captureWhilePlaying(
                [&](AudioPlayer &player) {
                    load(player, t);
                    player.setInterp(1.2f);
                    player.activatePitch(false);
                    player.play();
                },
                24 * AudioPlayer::blockFrames,
                [&](AudioPlayer &player) { most = std::max(most, player.queuedBytes()); });
            // The limit, plus at most the block pushed while the queue was just under it.
            const double ms = 1000.0 * most / (2 * sizeof(float)) / rate;
            const double blockMs = 1000.0 * AudioPlayer::blockFrames / rate;
            QVERIFY2(ms > 92.0 && ms < 93.0 + blockMs + 1.0, qPrintable(QString("%1 Hz: %2 ms queued at most").arg(rate).arg(ms)));
        }
    }

    // A loop wraps on in phase: a steady tone keeps its level across every wrap at a slow
    // tempo. A loop shorter than a block plays nothing from outside its range, pass after
    // pass (a ramp tells each frame's place).
    void loopsWrapWholeAndShortLoopsStayInside()
    {
        if (qEnvironmentVariable("SDL_AUDIODRIVER") != "disk")
            QSKIP("runs under SDL's disk driver only");
        const Track t = makeTrack(3, 44100, 441.0, 441.0);
        int selStart = 44100, selEnd = 64100;
        auto looped = [&](const std::function<void(AudioPlayer &)> &load, int frames) {
            const std::vector<float> played = captureWhilePlaying(
                [&](AudioPlayer &player) {
                    load(player);
                    player.setSelectionPointers(&selStart, &selEnd);
                    player.loop(true);
                    player.play();
                },
                frames);
            std::vector<float> left;
            for (size_t i = 0; i < played.size(); i += 2)
                left.push_back(played[i]);
            return left;
        };
        const std::vector<float> tone = looped(
            [&](AudioPlayer &player) {
                load(player, t);
                player.setHop(0.75f);
                player.activateTempo(false);
            },
            90000);
        QVERIFY2(tone.size() > 80000, qPrintable(QString::number(tone.size())));
        const double lowest = lowestLevel(tone, 2048, tone.size() - 2048);
        QVERIFY2(lowest >= 0.8, qPrintable(QString::number(lowest)));

        std::vector<float> ramp(100000);
        for (size_t i = 0; i < ramp.size(); ++i)
            ramp[i] = float(i) * 1e-6f;
        selStart = 50000;
        selEnd = 50500;
        const std::vector<float> played = looped(
            [&](AudioPlayer &player) { player.setAudioData(ramp.data(), ramp.data(), 1, int(ramp.size()), 44100); },
            30000);
        QVERIFY2(played.size() > 20000, qPrintable(QString::number(played.size())));
        // At tempo 1 the engine plays each frame at 0.75, the output at 0.99; the incoming
        // side of a wrap fades in from a few frames before the loop.
        for (size_t i = 0; i < played.size(); ++i) {
            const double frame = played[i] / (0.75 * 0.99 * 1e-6);
            QVERIFY2(frame >= selStart - 200 && frame <= selEnd + 1, qPrintable(QString("frame %1 at %2").arg(frame).arg(i)));
        }
    }

    // Played from the top, the track's first frame sounds. The pitch turned on, up a
    // semitone and off while the track plays takes over where the music is, in phase: a
    // steady tone (left) never dips, and clicks every 4410 frames from frame 0 (right,
    // placed by the middle of their energy) keep their interval to the millisecond.
    void playsFromTheFirstFrameAndTurnsThePitchWithoutDropOrJump()
    {
        if (qEnvironmentVariable("SDL_AUDIODRIVER") != "disk")
            QSKIP("runs under SDL's disk driver only");
        const QString path = qEnvironmentVariable("SDL_DISKAUDIOFILE");
        Track t = makeTrack(5, 44100, 441.0, 441.0);
        for (int i = 0; i < t.frames(); ++i)
            t.right[size_t(i)] = i % 4410 < 40 ? float(0.5 * std::sin(2 * M_PI * (i % 4410) / 20.0)) : 0.0f;
        int turns = 0;
        const std::vector<float> played = captureWhilePlaying(
            [&](AudioPlayer &player) {
                load(player, t);
                player.play();
            },
            130000,
            [&](AudioPlayer &player) {
                if (QFileInfo(path).size() < qint64(turns + 1) * 30000 * 8 || turns == 3)
                    return;
                if (turns == 0) {
                    player.setInterp(std::pow(2.0f, 1.0f / 12.0f));
                    player.activatePitch(false);
                } else if (turns == 1) {
                    player.setInterp(std::pow(2.0f, 2.0f / 12.0f));
                } else {
                    player.activatePitch(true);
                }
                ++turns;
            });
        QCOMPARE(turns, 3);
        std::vector<float> tone, clicks;
        for (size_t i = 0; i + 1 < played.size(); i += 2) {
            tone.push_back(played[i]);
            clicks.push_back(played[i + 1]);
        }
        const double lowest = lowestLevel(tone, 2048, tone.size() - 2048);
        QVERIFY2(lowest >= 0.8, qPrintable(QString::number(lowest)));
        // Played from the top, the click on the track's first frame sounds whole.
        auto peak = [&](size_t from, size_t to) {
            return std::abs(*std::max_element(clicks.begin() + long(from), clicks.begin() + long(to),
                                              [](float a, float b) { return std::abs(a) < std::abs(b); }));
        };
        QVERIFY2(peak(0, 1000) >= 0.9f * peak(1000, 20000),
                 qPrintable(QString("%1 against %2").arg(peak(0, 1000)).arg(peak(1000, 20000))));
        std::vector<double> middles;
        for (size_t i = 1000; i + 3000 < clicks.size(); ++i) {
            if (std::abs(clicks[i]) < 0.05f)
                continue;
            double sum = 0.0, moment = 0.0;
            for (size_t k = i - 1000; k < i + 2000; ++k) {
                sum += double(clicks[k]) * clicks[k];
                moment += double(clicks[k]) * clicks[k] * double(k);
            }
            middles.push_back(moment / sum);
            i += 3000;
        }
        QVERIFY2(middles.size() >= 25, qPrintable(QString::number(middles.size())));
        for (size_t k = 1; k < middles.size(); ++k)
            QVERIFY2(std::abs(middles[k] - middles[k - 1] - 4410.0) <= 44.1,
                     qPrintable(QString("click %1 after %2 frames").arg(k).arg(middles[k] - middles[k - 1])));
    }

    // The pitch changes where the music is, without a dip: a riff of steps two semitones
    // up, paused in a step, goes on as the track at the user's pitch; a track paused while
    // the pitch is turned on plays on at the new pitch. A steady tone never dips.
    void aPauseTakesTheNewPitchWithoutADip()
    {
        if (qEnvironmentVariable("SDL_AUDIODRIVER") != "disk")
            QSKIP("runs under SDL's disk driver only");
        struct UpTwo : RiffSource
        {
            int stepBeat(int step) const override { return step >= 0 && step < 8 ? 4 + step : -1; }
            int lastBeatIndex() const override { return 7; }
            float stepPitch(int) const override { return std::pow(2.0f, 2.0f / 12.0f); }
        } riff;
        const Track t = makeTrack(5, 44100, 441.0, 660.0);
        auto lowestAfterPause = [&](bool riffPlays) {
            MetaData meta;
            int pauses = 0;
            const std::vector<float> played = captureWhilePlaying(
                [&](AudioPlayer &player) {
                    loadWithBeatsEvery11025(player, meta, t);
                    player.appendRiff(&riff);
                    player.setRiff(0);
                    riffPlays ? player.playRiff() : player.play();
                },
                70000,
                [&](AudioPlayer &player) {
                    if (pauses > 0 || QFileInfo(qEnvironmentVariable("SDL_DISKAUDIOFILE")).size() < 25000 * 8)
                        return;
                    player.pause();
                    if (!riffPlays) {
                        player.setInterp(std::pow(2.0f, 1.0f / 12.0f));
                        player.activatePitch(false);
                        player.pause();
                    }
                    ++pauses;
                });
            // The tone, without the paused output's silence.
            std::vector<float> tone;
            for (size_t i = 0; i + 1 < played.size(); i += 2) {
                if (played[i] != 0.0f || played[i + 1] != 0.0f)
                    tone.push_back(played[i]);
            }
            return pauses == 1 && tone.size() > 50000 ? lowestLevel(tone, 2048, tone.size() - 2048) : -1.0;
        };
        const double riffLowest = lowestAfterPause(true);
        QVERIFY2(riffLowest >= 0.8, qPrintable(QString::number(riffLowest)));
        const double trackLowest = lowestAfterPause(false);
        QVERIFY2(trackLowest >= 0.8, qPrintable(QString::number(trackLowest)));
    }

    // Pause and play go on with what was pushed and not yet heard: a ramp plays unbroken.
    void pauseGoesOnWithWhatTheOutputHeld()
    {
        if (qEnvironmentVariable("SDL_AUDIODRIVER") != "disk")
            QSKIP("runs under SDL's disk driver only");
        const QString path = qEnvironmentVariable("SDL_DISKAUDIOFILE");
        std::vector<float> ramp(441000);
        for (size_t i = 0; i < ramp.size(); ++i)
            ramp[i] = float(i) / float(ramp.size());
        bool paused = false;
        const std::vector<float> played = captureWhilePlaying(
            [&](AudioPlayer &player) {
                player.setAudioData(ramp.data(), ramp.data(), 1, int(ramp.size()), 44100);
                player.play();
            },
            24 * AudioPlayer::blockFrames,
            [&](AudioPlayer &player) {
                if (!paused && QFileInfo(path).size() >= 8 * AudioPlayer::pushBytes && player.queuedBytes() > 0) {
                    player.pause();
                    paused = !player.isPlaying();
                    player.pause();
                }
            });
        QVERIFY(paused && played.size() > 16 * 2 * AudioPlayer::blockFrames);
        const double step = played[2] - played[0];
        QVERIFY2(played[0] < 2 * AudioPlayer::blockFrames * step, qPrintable(QString::number(played[0] / step)));
        for (size_t i = 2; i < played.size(); i += 2) {
            const double frames = (played[i] - played[i - 2]) / step;
            QVERIFY2(std::abs(frames - 1.0) < 0.5, qPrintable(QString("%1 frames on at frame %2").arg(frames).arg(i / 2)));
        }
    }

    // A song paused and played again goes on as the track from the frame the output had
    // reached: what the output held at the song's pitch is dropped, and nothing of the
    // ramp is skipped or heard twice (the new start's silent first frame aside).
    void aPausedSongPlaysOnFromWhereItWasHeard()
    {
        if (qEnvironmentVariable("SDL_AUDIODRIVER") != "disk")
            QSKIP("runs under SDL's disk driver only");
        const QString path = qEnvironmentVariable("SDL_DISKAUDIOFILE");
        SongOnRamp ramp;
        AudioPlayer player;
        StopsPlayer stops(player);
        ramp.setUp(player);
        player.playSong();
        QVERIFY(player.isSongPlaying());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(path).size() >= 8 * AudioPlayer::pushBytes && player.queuedBytes() > 0, kPatientMs);
        player.pause();
        QVERIFY(!player.isPlaying());
        // Paused, the driver writes silence: once it does, all that was heard is captured.
        QByteArray before;
        QVERIFY(QTest::qWaitFor([&] { return endsInSilence(before = diskCapture(), 2048); }, kPatientMs));
        player.pause();
        QVERIFY(player.isPlaying() && !player.isSongPlaying());
        // A new output: the driver captures afresh.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(path).size() >= 4 * AudioPlayer::pushBytes, kPatientMs);
        player.stop();
        const std::vector<float> heard = playedFrames(before);
        const std::vector<float> after = fromFirstSound(playedFrames(diskCapture()));
        QVERIFY(heard.size() > 4 * 2 * AudioPlayer::blockFrames && !after.empty());
        const size_t mid = heard.size() / 4 * 2;
        const double step = heard[mid + 2] - heard[mid];
        const double on = (after[0] - heard[heard.size() - 2]) / step;
        QVERIFY2(std::abs(on - 1.0) <= 44.1, qPrintable(QString("play went on %1 frames after the pause").arg(on)));
    }

    void monoSumPlaybackClicksEveryBeatAtTheStretchedInterval()
    {
        const QString capture = qEnvironmentVariable("SDL_DISKAUDIOFILE");
        if (qEnvironmentVariable("SDL_AUDIODRIVER") != "disk" || capture.isEmpty())
            QSKIP("runs under SDL's disk driver only");
        // 240 BPM over a faint tone (so that gaps a busy machine leaves can be told from the
        // track), played at tempo 0.75 in mode 4 (the mono sum).
        constexpr int beatFrames = 11025, firstBeat = 20000, beats = 7;
        std::vector<float> faint(size_t(firstBeat + beatFrames * beats + 8192));
        for (size_t i = 0; i < faint.size(); ++i)
            faint[i] = float(0.002 * std::sin(2 * M_PI * 441.0 * double(i) / 44100.0));
        MetaData meta;
        const QByteArray bytes = captureOfPlayback(
            [&](AudioPlayer &player) {
                setUpMetronome(player, meta, faint, firstBeat, beatFrames, beats);
                player.setHop(0.75f);
                player.activateTempo(false);
                player.changeMode(4);
            },
            30000);
        QVERIFY(!bytes.isEmpty());
        const std::vector<float> played = playedFrames(bytes);
        const float *got = played.data();
        const int n = int(played.size() / 2);
        std::vector<int> onsets;
        for (int i = 1; i < n; ++i) {
            if (got[2 * i] > 0.5f && got[2 * i - 2] < 0.01f && got[2 * i + 1] == got[2 * i])
                onsets.push_back(i);
        }
        QCOMPARE(int(onsets.size()), beats - 1);
        for (size_t i = 1; i < onsets.size(); ++i)
            QVERIFY2(std::abs(onsets[i] - onsets[i - 1] - beatFrames * 4 / 3) <= 1,
                     qPrintable(QString("click %1 after %2 frames").arg(i).arg(onsets[i] - onsets[i - 1])));
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return runTests<TestAudioPlayer, TestCapturedOutput>(argc, argv);
}

#include "tst_audioplayer.moc"
