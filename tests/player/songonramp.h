// A song over a ramp, to tell where play goes on after the song pauses: track frame i holds
// i / frames, the beats fall every 22050 frames from 4096, and the song's one riff steps
// over eight consecutive beats at the track's pitch, so that what plays runs on unbroken.
// Used by the player's capture test and bench/player/outputprobe.
#pragma once

#include "audio/audioplayer.h"
#include "audio/riffsource.h"
#include "audio/songslots.h"
#include "metadata/metadata.h"

#include <QFile>

#include <algorithm>
#include <vector>

struct SongOnRamp : RiffSource
{
    std::vector<float> ramp = std::vector<float>(441000);
    MetaData meta;
    SongSlots song;

    SongOnRamp()
    {
        QStringList beats = {"4096"}, chords;
        for (int b = 1; b < 15; ++b)
            beats << QString::number(4096 + 22050 * b), chords << "C";
        meta.loadFromSession(beats, chords, {"C"}, "120", "ramp");
        for (size_t i = 0; i < ramp.size(); ++i)
            ramp[i] = float(i) / float(ramp.size());
        song.set(0, 0);
    }
    // Loads the ramp, its beats and the song into a player that has no riff yet (and that
    // stops before this goes).
    void setUp(AudioPlayer &player)
    {
        player.initMetaData(&meta);
        player.setAudioData(ramp.data(), ramp.data(), 1, int(ramp.size()), 44100);
        player.appendRiff(this);
        player.setSong(&song);
    }
    int stepBeat(int step) const override { return step >= 0 && step <= 7 ? 2 + step : -1; }
    int lastBeatIndex() const override { return 7; }
    float stepPitch(int) const override { return 1.0f; }
};

// What SDL's disk driver has captured so far (it starts afresh with each new output).
inline QByteArray diskCapture()
{
    QFile f(qEnvironmentVariable("SDL_DISKAUDIOFILE"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True when a capture ends in `frames` frames of exact silence, as it does while the
// output is paused: all that was played before is in it then.
inline bool endsInSilence(const QByteArray &capture, int frames)
{
    const int captured = capture.size() / int(2 * sizeof(float));
    const float *got = reinterpret_cast<const float *>(capture.constData());
    return captured > frames && std::all_of(got + 2 * (captured - frames), got + 2 * captured, [](float v) { return v == 0.0f; });
}
