#include "audio/outputtrail.h"

#include "real_time_tools/realtimeengine.h"

#include <cmath>

void OutputTrail::record(int frames, int from, int to, int advance, int stretchEnd)
{
    if (frames <= 0)
        return;
    m_runs[size_t(m_next)] = Run{frames, from, to, double(advance) / RealTimeEngine::hopSize, stretchEnd};
    m_next = (m_next + 1) % int(m_runs.size());
    if (m_count < int(m_runs.size()))
        ++m_count;
}

int OutputTrail::soundingBefore(int framesBack) const
{
    if (framesBack < 0)
        return -1;
    int back = framesBack;
    for (int k = 1; k <= m_count; ++k) {
        const Run &run = m_runs[size_t((m_next - k + 2 * int(m_runs.size())) % int(m_runs.size()))];
        if (back > run.frames) {
            back -= run.frames;
            continue;
        }
        // The frame `back` frames before the run's end. Up to a splice the run goes on
        // from its start; after it, it leads to its end.
        const int at = run.frames - back;
        const double onFromStart = run.from + at * run.rate;
        const bool spliced = std::abs(run.to - run.from - run.frames * run.rate) > 1.0;
        if (!spliced || onFromStart < run.stretchEnd)
            return int(std::lround(onFromStart));
        return int(std::lround(run.to - back * run.rate));
    }
    return -1;
}
