// AudioPlayer: the output of playback and of every render, stretch by stretch as the
// sequencer lays it out.
//
// The engine makes blocks of 1024 frames. Where the stretch that plays ends inside a block
// (a riff step, a song slot, the loop's wrap, a jump of the position, a pitch turned while
// playing), the block is cut there and spliced to the next stretch: the engine reads
// nothing past the stretch's end, and is then primed afresh on the next one, with its
// pitch, as for a start (so a stretch sounds the same however it is reached), its partials
// going on in phase with the outgoing ones. The two sides cross over in a few milliseconds
// that end on the frame where the old stretch ends, where the new one sounds its first
// frame, so that every step lasts its beat and every loop its range, and no step sounds
// anything of what follows it. Consecutive steps at one pitch play on without a splice. A
// run is that block with its splices; it may hold more or fewer than 1024 frames.
#include "audio/audioplayer.h"

#include "metadata/metadata.h"

#include <QMutexLocker>

#include <algorithm>
#include <cmath>

void AudioPlayer::syncSequencer(bool transportLoop)
{
    if (m_metaData && m_metaData->hasData()) {
        // The analysis may replace the beats while we play: take them under their lock.
        QMutexLocker lock(&m_metaData->beatsMutex);
        m_passBeats = m_metaData->beats;
    } else {
        m_passBeats.clear();
    }
    m_sequencer.setBeats(m_passBeats.constData(), m_passBeats.size());
    if (transportLoop && m_loop.load()) {
        const bool selection = !selectionEmpty();
        m_sequencer.setLoop(true, transportPosition(selection ? selectionStart() : 0),
                            selection ? std::min(selectionEnd(), m_length) : m_length);
    } else {
        m_sequencer.setLoop(false, 0, 0);
    }
    if (m_sequencer.mode() == Sequencer::Mode::Riff)
        m_sequencer.setRiff(m_currentRiff.load());
}

void AudioPlayer::primeAt(int frame, int joinAt)
{
    // A pitch turned while playing takes over here.
    m_engine.releasePitch();
    m_pitchSplicePending = false;
    m_engine.setReadEnd(m_sequencer.materialEnd());
    // The last priming block is the lead-in, which ends where the stretch begins.
    m_engine.primeRender(frame, soundingLead(), joinAt, m_blockL, m_blockR);
}

void AudioPlayer::scheduleClicks(const RealTimeEngine::BlockSpan &span, int limit, int offset)
{
    m_clicks.schedule(span, m_clickBeats.constData(), m_clickBeats.size(), limit, offset);
}

void AudioPlayer::appendBlock(int &filled, int from, int to)
{
    std::copy(m_blockL + from, m_blockL + to, m_runL.begin() + filled);
    std::copy(m_blockR + from, m_blockR + to, m_runR.begin() + filled);
    filled += to - from;
}

void AudioPlayer::enterStretch(const Sequencer::Next &next, bool withSignals)
{
    const Sequencer::Stretch &s = next.stretch;
    const bool song = m_sequencer.mode() == Sequencer::Mode::Song;
    const bool slotChanged = song && (s.slot != m_sequencer.slot() || s.riff != m_currentRiff.load());
    m_sequencer.moveTo(next);
    if (m_sequencer.mode() == Sequencer::Mode::Track)
        return;
    if (song) {
        m_currentRiff = s.riff;
        m_songStep = s.slot;
    }
    m_riffStep = s.step;
    applyStepPitch(s.pitch, withSignals);
    if (!withSignals)
        return;
    if (slotChanged) {
        emit songRiffChanged(s.riff);
        emit setCurrentSongStep(s.slot);
    }
    emit setCurrentBeatStep(s.step);
    if (song) {
        m_flashSong = !m_flashSong;
        emit flashSongPlay(m_flashSong);
    } else {
        m_flashRiff = !m_flashRiff;
        emit flashRiffPlay(m_flashRiff);
    }
}

AudioPlayer::Run AudioPlayer::runStretches(bool withSignals, bool stopAtWrap)
{
    Run run;
    int filled = 0;
    const int h = m_halfFade;
    const int fade = 2 * h;
    if (m_primePending) {
        // A start sounds its first frame at full level.
        m_primePending = false;
        m_jumpPending = false;
        const int position = m_position.load();
        const int from = m_sequencer.holds(position) ? position : m_sequencer.current().start;
        primeAt(from);
        m_clicks.restart(m_engine.playPosition(), from);
    }
    // A position set while playing: splice to it now (to the loop's start when it lies
    // outside the loop). A stretch that no longer holds the sound (the riff builder moved
    // its step, the selection moved) gives way to what follows it, now. A pitch turned
    // while playing splices to where the music is.
    int target = -1;
    if (m_jumpPending) {
        m_jumpPending = false;
        const int position = m_position.load();
        target = m_sequencer.holds(position) ? position : m_sequencer.current().start;
    }
    m_engine.setReadEnd(m_sequencer.materialEnd());
    m_engine.processBlock(m_blockL, m_blockR, nullptr);
    RealTimeEngine::BlockSpan span = m_engine.lastBlock();
    int sounding = span.position + soundingLead();
    bool forced = target >= 0 || !m_sequencer.holds(sounding);
    int left = forced ? 0 : m_sequencer.framesLeft(sounding, span.advance);
    // A pitch turned while playing: a splice to where the music is, unless the stretch
    // ends first.
    bool pitchTurn = m_pitchSplicePending && !forced && left > fade;

    for (int turn = 0;; ++turn) {
        const Sequencer::Stretch playing = m_sequencer.current();
        // The block plays whole when its stretch goes on past it and past the crossfade
        // that a splice just after it would take from it.
        if (!forced && !pitchTurn && (left >= blockFrames + fade || turn > 4 * RiffSource::stepCount)) {
            scheduleClicks(span, playing.end, filled);
            appendBlock(filled, 0, blockFrames);
            break;
        }
        Sequencer::Next next;
        if (pitchTurn) {
            // The music goes on where the crossfade ends, at the new pitch.
            pitchTurn = false;
            left = fade;
            target = sounding + int(std::lround(double(fade) * span.advance / blockFrames));
        } else if (target < 0) {
            next = m_sequencer.next();
            const bool stops = next.ended || (stopAtWrap && next.wrapped);
            if (stops && left < blockFrames) {
                // The last stretch ends in this block: so does the run.
                scheduleClicks(span, playing.end, filled);
                appendBlock(filled, 0, left);
                run.ended = next.ended;
                run.wrapped = !next.ended;
                break;
            }
            const bool playsOn = !forced && next.stretch.valid && m_sequencer.mode() != Sequencer::Mode::Track
                && next.stretch.start == playing.end && next.stretch.pitch == m_playingPitch;
            // It ends, or its step changes, in the next block; or what follows vanished
            // under the riff builder, and the next block decides again.
            if (stops || !next.stretch.valid || (playsOn && left >= blockFrames)) {
                scheduleClicks(span, playing.end, filled);
                appendBlock(filled, 0, blockFrames);
                break;
            }
            if (playsOn) {
                enterStretch(next, withSignals);
                left = m_sequencer.framesLeft(sounding, span.advance);
                continue;
            }
            target = next.stretch.start;
        }
        // The crossfade ends where the outgoing stretch does (its last frame sounds at
        // at - 1), and the incoming one sounds its first frame at `at`.
        const int at = std::max(left, fade);
        const int keep = at - fade;
        const int limit = int(sounding + double(at) * span.advance / blockFrames);
        scheduleClicks(span, limit, filled);
        const int blockAt = filled;
        appendBlock(filled, 0, keep);
        std::copy(m_blockL + keep, m_blockL + std::min(at, int(blockFrames)), m_fadeL.begin());
        std::copy(m_blockR + keep, m_blockR + std::min(at, int(blockFrames)), m_fadeR.begin());
        int last = at - h; // the crossfade's middle, in the last outgoing block
        if (at > blockFrames) {
            // The outgoing side ends in the next block.
            m_engine.processBlock(m_blockL, m_blockR, nullptr);
            scheduleClicks(m_engine.lastBlock(), limit, blockAt + blockFrames);
            std::copy(m_blockL, m_blockL + at - blockFrames, m_fadeL.begin() + (blockFrames - keep));
            std::copy(m_blockR, m_blockR + at - blockFrames, m_fadeR.begin() + (blockFrames - keep));
            last -= blockFrames;
        }
        // A song's next slot starts its riff as the riff's own render does; everywhere else
        // the incoming partials go on in phase with the outgoing ones.
        const bool join = !(next.stretch.valid && m_sequencer.mode() == Sequencer::Mode::Song
                            && next.stretch.slot != playing.slot);
        if (join)
            m_engine.holdPartials(last);
        if (next.stretch.valid)
            enterStretch(next, withSignals);
        // The incoming side, primed with the new stretch's pitch as a start is: the end of
        // its lead-in block crosses over, and the stretch itself follows from `at`.
        primeAt(target, join ? -h : RealTimeEngine::noJoin);
        crossfade(filled, m_blockL + blockFrames - fade, m_blockR + blockFrames - fade);
        filled += fade;
        m_clicks.spliceAt(filled, m_engine.playPosition(), target);
        forced = false;
        target = -1;
        // Splices crowd this run (a loop shorter than a block): the next run goes on with
        // the incoming stretch. A turn adds a block and a crossfade at most.
        if (filled + blockFrames + fade > runFrames)
            break;
        m_engine.setReadEnd(m_sequencer.materialEnd());
        m_engine.processBlock(m_blockL, m_blockR, nullptr);
        span = m_engine.lastBlock();
        sounding = span.position + soundingLead();
        left = m_sequencer.framesLeft(sounding, span.advance);
    }
    m_position = soundingPosition();
    run.frames = filled;
    return run;
}

void AudioPlayer::crossfade(int filled, const float *left, const float *right)
{
    const int fade = 2 * m_halfFade;
    for (int i = 0; i < fade; ++i) {
        const size_t k = size_t(i);
        const float w = m_fadeIn[k];
        m_runL[size_t(filled) + k] = m_fadeL[k] + w * (left[i] - m_fadeL[k]);
        m_runR[size_t(filled) + k] = m_fadeR[k] + w * (right[i] - m_fadeR[k]);
    }
}
