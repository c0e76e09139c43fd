// The player probes' click: the sound they put on beats and play as the metronome, where
// separate sounds start in what the player put out, and the run of a probe's child process
// whose output SDL's disk driver captures; also the riff of given steps they play.
#pragma once

#include "audio/riffsource.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace probeclicks {

inline float semis(float s)
{
    return std::pow(2.0f, s / 12.0f);
}

// A riff of the given beats, each at its pitch factor (1 where none is given).
class ProbeRiff : public RiffSource
{
public:
    std::vector<int> beats;
    std::vector<float> pitches;
    int stepBeat(int step) const override { return step >= 0 && step < int(beats.size()) ? beats[size_t(step)] : -1; }
    int lastBeatIndex() const override { return int(beats.size()) - 1; }
    float stepPitch(int step) const override
    {
        return step >= 0 && step < int(pitches.size()) ? pitches[size_t(step)] : 1.0f;
    }
};

// 1024 frames: a 1760 Hz tone that rises over 24 frames and dies away.
inline std::vector<float> clickShape(int rate)
{
    std::vector<float> c(1024);
    for (int i = 0; i < 1024; ++i) {
        const double s = double(i) / rate;
        c[size_t(i)] = float(0.5 * std::min(1.0, i / 24.0) * std::exp(-s * 260.0) * std::sin(2 * M_PI * 1760.0 * s));
    }
    return c;
}

// Onsets of the separate sounds in x: where each first reaches a tenth of its peak, looked
// for within `reach` frames of where it crosses `threshold`. The next sound is looked for
// from `gap` frames after the onset.
inline std::vector<double> onsets(const std::vector<float> &x, float threshold, int reach = 4096, int gap = 8000)
{
    std::vector<double> found;
    const int n = int(x.size());
    for (int i = 0; i < n; ++i) {
        if (std::abs(x[size_t(i)]) < threshold)
            continue;
        float peak = 0.0f;
        for (int k = i; k < std::min(n, i + reach); ++k)
            peak = std::max(peak, std::abs(x[size_t(k)]));
        // Back over the quiet lead-in to the first sample at a tenth of the peak.
        int first = i;
        for (int k = std::max(0, i - reach); k < i; ++k) {
            if (std::abs(x[size_t(k)]) >= 0.1f * peak) {
                first = k;
                break;
            }
        }
        found.push_back(first);
        i = first + gap;
    }
    return found;
}

// Runs this program again with `arguments` on SDL's disk driver, which writes what it plays
// to `capture` (removed before and after) and waits `delayMs` after each buffer: slower than
// real time, so that a busy machine never leaves the capture a gap. True when the child
// ended by itself with exit code 0.
inline bool runCaptured(const QStringList &arguments, const QString &capture, int delayMs)
{
    QFile::remove(capture);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("SDL_AUDIODRIVER", "disk");
    env.insert("SDL_DISKAUDIOFILE", capture);
    env.insert("SDL_DISKAUDIODELAY", QString::number(delayMs));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    child.waitForFinished(-1);
    QFile::remove(capture);
    return child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

// Runs each of `cases` captured in a child (`--capture <case> <file>`); the exit code of a
// probe's main: 1 when any child failed.
inline int runCapturedCases(const QStringList &cases, int delayMs)
{
    const QString capture = QString("/tmp/%1-%2.raw")
                                .arg(QFileInfo(QCoreApplication::applicationFilePath()).fileName())
                                .arg(QCoreApplication::applicationPid());
    int failures = 0;
    for (const QString &c : cases)
        failures += !runCaptured({"--capture", c, capture}, capture, delayMs);
    return failures ? 1 : 0;
}

} // namespace probeclicks
