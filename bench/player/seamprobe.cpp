// seamprobe: what sounds where the player joins one stretch of the track to another, on
// renders (as the exports write them) and, in child processes, captures of SDL's disk
// driver (as the output plays them):
//  - ghost attacks: a click track (beats 2048 + k x 22050, a click at k x 22050 for even k)
//    and a riff on odd beats 21, 31, 25, 41 whose steps hold no click: the render's peak
//    against that of a step that starts with a click, at several tempos, with and without
//    step pitches;
//  - same-pitch splices: a steady 441 Hz tone, a riff of non-consecutive steps at one pitch
//    (rendered) and a looped selection (captured): the tone's lowest level (RMS over one
//    period) against its steady level, and the largest sample step against the steady one;
//  - the pitch turned on, up a semitone and off while the track plays (captured): the
//    tone's lowest level, and how far clicks every 4410 frames on the other channel move;
//  - a click on the track's first frame played from the top, against the clicks after it;
//  - whole exports at tempo 0.5 and pitch +5: the first and last 10 ms against the middle;
//  - a 500-frame loop over a ramp (each frame's value tells where it came from): output
//    frames from outside the loop.
// Usage: seamprobe                      (renders here, then one child per capture)
//        seamprobe --renders            (the renders alone)
//        seamprobe --capture <case> <capture file>
#include "audio/audioplayer.h"
#include "audio/riffsource.h"
#include "audio/songslots.h"
#include "analysis/trackanalysis.h"
#include "metadata/metadata.h"
#include "bench/player/probeclicks.h"
#include "tests/real_time_tools/signalmeasure.h"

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

constexpr int kRate = 44100;
constexpr int kBeat = 22050;
constexpr int kBeats = 60;

using probeclicks::ProbeRiff;
using probeclicks::semis;

struct Rig
{
    std::vector<float> left, right;
    MetaData meta;
    ProbeRiff riffs[SongSlots::riffCount];
    SongSlots song;
    AudioPlayer player;
    int frames = kBeat * (kBeats + 2);
    int selStart = 0, selEnd = 0;

    // fill(i, left, right) gives frame i of the track.
    explicit Rig(const std::function<void(int, float &, float &)> &fill)
    {
        left.assign(size_t(frames), 0.0f);
        right.assign(size_t(frames), 0.0f);
        for (int i = 0; i < frames; ++i)
            fill(i, left[size_t(i)], right[size_t(i)]);
        TrackAnalysis analysis;
        analysis.tempo = 120.0f;
        for (int b = 0; b < kBeats; ++b) {
            analysis.beats.push_back(float(2048 + kBeat * b));
            analysis.chordLabels.push_back("A");
        }
        meta.setFromAnalysis(analysis);
        player.initMetaData(&meta);
        player.setSelectionPointers(&selStart, &selEnd);
        player.setAudioData(left.data(), right.data(), 2, frames, kRate);
        for (ProbeRiff &r : riffs)
            player.appendRiff(&r);
        player.setSong(&song);
    }
    void tools(float tempo, float pitch)
    {
        player.resetHopFactor();
        if (tempo != 1.0f) {
            player.setHop(tempo);
            player.activateTempo(false);
        }
        player.setInterp(pitch);
        player.activatePitch(pitch == 1.0f);
    }
    std::vector<float> riff(const std::vector<int> &beats, const std::vector<float> &pitches)
    {
        riffs[0].beats = beats;
        riffs[0].pitches = pitches;
        player.setRiff(0);
        player.renderRiff();
        return std::vector<float>(player.riffRenderLeft().begin(), player.riffRenderLeft().end());
    }
};

void clickTrack(int i, float &l, float &r)
{
    static const std::vector<float> click = probeclicks::clickShape(kRate);
    const int k = i / kBeat, at = i % kBeat;
    l = r = (k % 2 == 0 && at < int(click.size())) ? click[size_t(at)] : 0.0f;
}

void toneTrack(int i, float &l, float &r)
{
    l = r = float(0.3 * std::sin(2 * M_PI * 441.0 * i / kRate));
}

float peak(const std::vector<float> &x, size_t from = 0, size_t to = size_t(-1))
{
    float p = 0.0f;
    for (size_t i = from; i < std::min(to, x.size()); ++i)
        p = std::max(p, std::abs(x[i]));
    return p;
}

// The largest step between neighbouring samples against the tone's own largest one.
double largestStep(const std::vector<float> &x, size_t from, size_t to, double amplitude)
{
    double s = 0.0;
    for (size_t i = from + 1; i < std::min(to, x.size()); ++i)
        s = std::max(s, double(std::abs(x[i] - x[i - 1])));
    return s / (amplitude * 2.0 * M_PI * 441.0 / kRate);
}

void ghostAttacks()
{
    Rig rig(clickTrack);
    const std::vector<float> pitched = {1.0f, semis(2), semis(-3), semis(5)};
    for (const float tempo : {0.5f, 0.75f, 1.0f, 1.5f}) {
        for (const bool withPitch : {false, true}) {
            rig.tools(tempo, 1.0f);
            const float real = peak(rig.riff({20}, {}));
            const float ghost = peak(rig.riff({21, 31, 25, 41}, withPitch ? pitched : std::vector<float>{}));
            std::printf("{\"case\": \"ghost attack (render)\", \"tempo\": %.2f, \"step_pitches\": %s, "
                        "\"ghost_of_a_click\": %.3f}\n",
                        tempo, withPitch ? "true" : "false", real > 0 ? ghost / real : 0.0);
        }
    }
}

void sameSpliceRenders()
{
    Rig rig(toneTrack);
    for (const float tempo : {0.75f, 0.8f, 1.5f}) {
        for (const float pitch : {1.0f, semis(3)}) {
            rig.tools(tempo, pitch);
            const std::vector<float> y = rig.riff({5, 9, 14, 6}, {});
            if (qEnvironmentVariableIsSet("SEAMPROBE_DUMP")) {
                QFile dump(QString("/tmp/seamdump-%1-%2.raw").arg(tempo).arg(pitch));
                if (dump.open(QIODevice::WriteOnly))
                    dump.write(reinterpret_cast<const char *>(y.data()), qint64(y.size() * sizeof(float)));
            }
            std::printf("{\"case\": \"same-pitch steps (render)\", \"tempo\": %.2f, \"pitch\": %.3f, "
                        "\"lowest_level\": %.3f, \"largest_step\": %.2f}\n",
                        tempo, pitch, lowestLevel(y, 4096, y.size() - 4096),
                        largestStep(y, 4096, y.size() - 4096, 0.3 * 0.75 * (pitch > 1 ? pitch : 1.0)));
        }
    }
}

void exportEdges()
{
    Rig rig(toneTrack);
    for (const int how : {0, 1}) {
        rig.tools(how == 0 ? 0.5f : 1.0f, how == 0 ? 1.0f : semis(5));
        std::vector<float> y;
        rig.player.startExportRender(0);
        while (rig.player.renderExportBlock() == 0)
            y.insert(y.end(), rig.player.exportBlockLeft().begin(), rig.player.exportBlockLeft().end());
        rig.player.endExportRender();
        auto level = [&](size_t from) { return rms(y, from, from + 441); };
        const double steady = level(y.size() / 2);
        if (qEnvironmentVariableIsSet("SEAMPROBE_DUMP")) {
            for (int k = 0; k < 12; ++k)
                std::printf("%.2f ", level(size_t(k) * 441) / steady);
            std::printf(" ... ");
            for (int k = 12; k > 0; --k)
                std::printf("%.2f ", level(y.size() - size_t(k) * 441) / steady);
            std::printf("\n");
        }
        std::printf("{\"case\": \"whole export (render)\", \"tempo\": %.2f, \"pitch_semitones\": %d, "
                    "\"first_10ms\": %.3f, \"last_10ms\": %.3f}\n",
                    how == 0 ? 0.5 : 1.0, how == 0 ? 0 : 5, level(0) / steady, level(y.size() - 441) / steady);
    }
}

std::vector<float> capturedLeft(const QString &path, std::vector<float> *right = nullptr)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    const float *got = reinterpret_cast<const float *>(bytes.constData());
    const int n = bytes.size() / 8;
    std::vector<float> left;
    int first = 0;
    while (first < n && got[2 * first] == 0.0f && got[2 * first + 1] == 0.0f)
        ++first;
    int last = n;
    while (last > first && got[2 * last - 2] == 0.0f && got[2 * last - 1] == 0.0f)
        --last;
    for (int i = first; i < last; ++i) {
        left.push_back(got[2 * i]);
        if (right)
            right->push_back(got[2 * i + 1]);
    }
    return left;
}

// Each click's place: the middle of its energy (the vocoder spreads a click's onset by the
// pitch, its middle stays). Clicks lie at least `gap` frames apart.
std::vector<double> clickMiddles(const std::vector<float> &x, int gap)
{
    std::vector<double> middles;
    for (const double onset : probeclicks::onsets(x, 0.05f, 1024, gap)) {
        double sum = 0.0, moment = 0.0;
        for (int i = std::max(0, int(onset) - 1000); i < std::min(int(x.size()), int(onset) + 2000); ++i) {
            const double e = double(x[size_t(i)]) * x[size_t(i)];
            sum += e;
            moment += e * i;
        }
        middles.push_back(sum > 0 ? moment / sum : onset);
    }
    return middles;
}

// Tone on the left; on the right a click every 4410 frames, the first on frame 0.
void toneAndClicks(int i, float &l, float &r)
{
    static const std::vector<float> click = probeclicks::clickShape(kRate);
    l = float(0.3 * std::sin(2 * M_PI * 441.0 * i / kRate));
    r = i % 4410 < int(click.size()) ? click[size_t(i % 4410)] : 0.0f;
}

// The most that clicks 4410 frames apart moved against each other, in frames.
double worstClickMove(const std::vector<double> &clicks)
{
    double worst = 0.0;
    for (size_t k = 1; k < clicks.size(); ++k)
        worst = std::max(worst, std::abs(clicks[k] - clicks[k - 1] - 4410.0));
    return worst;
}

// The pitch turned on a semitone up (k = 0), up to two (1), off (2).
void turnPitch(AudioPlayer &player, int k)
{
    if (k == 0) {
        player.setInterp(semis(1));
        player.activatePitch(false);
    } else if (k == 1) {
        player.setInterp(semis(2));
    } else {
        player.activatePitch(true);
    }
}

void waitFor(Rig &rig, const QString &path, int frames)
{
    QElapsedTimer clock;
    clock.start();
    while (QFile(path).size() < qint64(frames) * 8 && rig.player.isPlaying() && clock.elapsed() < 600000) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
}

int captureCase(const QString &name, const QString &path)
{
    if (name == "pitch") {
        Rig rig(toneAndClicks);
        rig.player.play();
        const int turns[] = {40000, 80000, 120000};
        for (int k = 0; k < 3; ++k) {
            waitFor(rig, path, turns[k]);
            turnPitch(rig.player, k);
        }
        waitFor(rig, path, 170000);
        rig.player.stop();
        rig.player.shutdown();
        std::vector<float> right;
        const std::vector<float> left = capturedLeft(path, &right);
        const std::vector<double> clicks = clickMiddles(right, 3000);
        const double worst = worstClickMove(clicks);
        if (qEnvironmentVariableIsSet("SEAMPROBE_DUMP")) {
            for (size_t k = 1; k < clicks.size(); ++k)
                std::printf("click %zu at %.1f: %+.1f\n", k, clicks[k], clicks[k] - clicks[k - 1] - 4410.0);
            for (size_t from = 2000; from + 4000 < left.size(); from += 2000) {
                const double l = lowestLevel(left, from, from + 2400);
                if (l < 0.9)
                    std::printf("level %.3f near %zu\n", l, from);
            }
        }
        const float firstPeak = peak(right, 0, 2000), nextPeak = peak(right, 4000, 40000);
        std::printf("{\"case\": \"pitch on, up, off while playing (capture)\", \"lowest_level\": %.3f, "
                    "\"music_moved_ms\": %.2f, \"clicks\": %zu, \"click_on_frame_0_of_the_next\": %.3f}\n",
                    lowestLevel(left, 2000, left.size() - 2000), worst * 1000.0 / kRate, clicks.size(),
                    nextPeak > 0 ? firstPeak / nextPeak : 0.0);
        return 0;
    }
    if (name == "pausedpitch" || name == "riffpause") {
        // "pausedpitch": played, paused, the pitch turned on a semitone up, played on.
        // "riffpause": a riff of consecutive beats two semitones up, paused in its third
        // step, so that it goes on as the track at the user's pitch.
        const bool riff = name == "riffpause";
        Rig rig(toneAndClicks);
        if (riff) {
            rig.riffs[0].beats = {10, 11, 12, 13, 14, 15};
            rig.riffs[0].pitches = std::vector<float>(6, semis(2));
            rig.player.setRiff(0);
            rig.player.playRiff();
        } else {
            rig.player.play();
        }
        waitFor(rig, path, riff ? 2 * kBeat + kBeat / 2 : 40000);
        rig.player.pause();
        if (!riff) {
            QThread::msleep(300);
            turnPitch(rig.player, 0);
            rig.player.pause();
        }
        waitFor(rig, path, int(QFile(path).size() / 8) + 60000);
        rig.player.stop();
        rig.player.shutdown();
        std::vector<float> right;
        const std::vector<float> captured = capturedLeft(path, &right);
        // The paused output's silence left out.
        std::vector<float> left, clicksSide;
        for (size_t i = 0; i < captured.size(); ++i) {
            if (captured[i] != 0.0f || right[i] != 0.0f) {
                left.push_back(captured[i]);
                clicksSide.push_back(right[i]);
            }
        }
        // A click that the stop cut short has its middle early.
        clicksSide.resize(clicksSide.size() - std::min<size_t>(clicksSide.size(), 3000));
        const std::vector<double> clicks = clickMiddles(clicksSide, 3000);
        std::printf("{\"case\": \"%s (capture)\", \"lowest_level\": %.3f, \"music_moved_ms\": %.2f, "
                    "\"clicks\": %zu}\n",
                    riff ? "riff paused, its step pitch off" : "pitch turned while paused",
                    lowestLevel(left, 2000, left.size() - 2000), worstClickMove(clicks) * 1000.0 / kRate, clicks.size());
        return 0;
    }
    if (name == "riffpitch") {
        // A click where every beat's step starts; the pitch turned on, up and off in the
        // middle of steps.
        Rig rig([](int i, float &l, float &r) {
            static const std::vector<float> click = probeclicks::clickShape(kRate);
            l = r = i % kBeat < int(click.size()) ? click[size_t(i % kBeat)] : 0.0f;
        });
        rig.riffs[0].beats = {10, 20, 30};
        rig.player.setRiff(0);
        rig.player.playRiff();
        const int turns[] = {kBeat + kBeat / 2, 3 * kBeat + kBeat / 3, 5 * kBeat + kBeat / 2};
        for (int k = 0; k < 3; ++k) {
            waitFor(rig, path, turns[k]);
            turnPitch(rig.player, k);
        }
        waitFor(rig, path, 8 * kBeat);
        rig.player.stop();
        rig.player.shutdown();
        const std::vector<float> left = capturedLeft(path);
        const std::vector<double> steps = clickMiddles(left, 8000);
        double worst = 0.0;
        for (size_t k = 1; k < steps.size(); ++k)
            worst = std::max(worst, std::abs(steps[k] - steps[k - 1] - kBeat));
        std::printf("{\"case\": \"riff steps with the pitch turned (capture)\", \"steps\": %zu, "
                    "\"worst_step_length_error_ms\": %.2f}\n",
                    steps.size(), worst * 1000.0 / kRate);
        return 0;
    }
    if (name.startsWith("loop")) {
        const float tempo = name.mid(5).toFloat();
        Rig rig(toneTrack);
        rig.tools(tempo, 1.0f);
        rig.selStart = 44100;
        rig.selEnd = 44100 + 20000;
        rig.player.loop(true);
        rig.player.play();
        waitFor(rig, path, 150000);
        rig.player.stop();
        rig.player.shutdown();
        const std::vector<float> left = capturedLeft(path);
        std::printf("{\"case\": \"loop wrap (capture)\", \"tempo\": %.2f, \"lowest_level\": %.3f}\n", tempo,
                    lowestLevel(left, 2000, left.size() - 2000));
        return 0;
    }
    if (name == "shortloop") {
        // A ramp: at tempo 1 the engine plays each frame at 0.75 of its value.
        Rig rig([](int i, float &l, float &r) { l = r = float(i) * 1e-6f; });
        rig.selStart = 50000;
        rig.selEnd = 50500;
        rig.player.loop(true);
        rig.player.play();
        waitFor(rig, path, 60000);
        rig.player.stop();
        rig.player.shutdown();
        const std::vector<float> left = capturedLeft(path);
        int outside = 0, worst = 0;
        for (size_t i = 10000; i < left.size(); ++i) {
            const double frame = left[i] / 0.99 / 0.75 * 1e6;
            if (frame > rig.selEnd + 2 || frame < rig.selStart - 200) {
                ++outside;
                worst = std::max(worst, int(frame) - rig.selEnd);
            }
        }
        std::printf("{\"case\": \"500-frame loop (capture)\", \"frames_from_outside\": %d, "
                    "\"furthest_past_its_end\": %d, \"frames\": %zu}\n",
                    outside, worst, left.size() - 10000);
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
    ghostAttacks();
    sameSpliceRenders();
    exportEdges();
    if (argc >= 2 && QString(argv[1]) == "--renders")
        return 0;
    return probeclicks::runCapturedCases({"pitch", "pausedpitch", "riffpitch", "riffpause", "loop:0.75", "loop:0.8", "shortloop"}, 5);
}
