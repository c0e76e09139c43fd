// A song over a ramp, to tell where play goes on after the song pauses: track frame i holds
// i / frames, the beats fall every 22050 frames from 4096, and the song's one riff steps
// over eight consecutive beats at the track's pitch, so that what plays runs on unbroken.
// Used by the player's capture test and bench/player/outputprobe.
#pragma once

#include "audio/audioplayer.h"
#include "audio/riffsource.h"
#include "audio/songslots.h"
#include "metadata/metadata.h"

#include <QByteArray>
#include <QStringList>

#include <algorithm>
#include <vector>

class SongOnRamp
{
public:
    SongOnRamp()
        : m_ramp(441000)
    {
        for (size_t i = 0; i < m_ramp.size(); ++i)
            m_ramp[i] = float(i) / float(m_ramp.size());
        QStringList beats, chords;
        for (int b = 0; b < 15; ++b) {
            beats << QString::number(4096 + 22050 * b);
            if (b > 0)
                chords << "C";
        }
        m_meta.loadFromSession(beats, chords, {"C"}, "120", "ramp");
        m_song.set(0, 0);
    }
    // Loads the ramp, its beats and the song into a player that has no riff yet.
    void setUp(AudioPlayer &player)
    {
        player.initMetaData(&m_meta);
        player.setAudioData(m_ramp.data(), m_ramp.data(), 1, int(m_ramp.size()), 44100);
        player.appendRiff(&m_riff);
        player.setSong(&m_song);
    }

private:
    class Riff : public RiffSource
    {
    public:
        int stepBeat(int step) const override { return step >= 0 && step <= 7 ? 2 + step : -1; }
        int lastBeatIndex() const override { return 7; }
        float stepPitch(int) const override { return 1.0f; }
    };
    std::vector<float> m_ramp;
    MetaData m_meta;
    Riff m_riff;
    SongSlots m_song;
};

// True when a capture of SDL's disk driver ends in `frames` frames of exact silence, as it
// does while the output is paused: all that was played before is in it then.
inline bool endsInSilence(const QByteArray &capture, int frames)
{
    const int captured = capture.size() / int(2 * sizeof(float));
    const float *got = reinterpret_cast<const float *>(capture.constData());
    return captured > frames && std::all_of(got + 2 * (captured - frames), got + 2 * captured, [](float v) { return v == 0.0f; });
}
