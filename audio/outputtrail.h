// OutputTrail: which track frame each output frame that the player pushed sounds, over the
// last few hundred milliseconds of output. The player records every run it pushes; a pause
// that drops what the output still holds (a song's, at its step's pitch) asks which track
// frame the output had reached, so that play goes on from there, nothing skipped and
// nothing heard twice. Plain C++; the player calls it under its pass lock.
#pragma once

#include <array>

class OutputTrail
{
public:
    void clear() { m_count = 0; }
    // A run of `frames` output frames: its first frame sounds track frame `from`, the
    // frame after its last sounds `to`, with `advance` track frames to 1024 output frames.
    // `stretchEnd` is where the stretch that played at its start ends: a splice inside the
    // run goes from there to the stretch that ends the run.
    void record(int frames, int from, int to, int advance, int stretchEnd);
    // The track frame sounded by the output frame `framesBack` frames before the end of
    // what was recorded; -1 when the trail does not reach back so far.
    int soundingBefore(int framesBack) const;

private:
    struct Run
    {
        int frames = 0;
        int from = 0;
        int to = 0;
        double rate = 1.0; // track frames per output frame
        int stretchEnd = 0;
    };
    // Runs hold a block or more: enough for the queue's 93 ms at 384 kHz.
    std::array<Run, 64> m_runs;
    int m_next = 0;  // where the next run goes
    int m_count = 0; // runs held
};
