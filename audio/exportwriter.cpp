#include "audio/exportwriter.h"

#include "audio/layer/wavencoder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr int kEncoderStartMs = 10000;
// While lame is waited for, the wait handler runs this often.
constexpr int kWaitSliceMs = 20;
// The lowest bit rate an MP3 may have: lame's file holds at least half of that much.
constexpr int kLeastMp3BytesPerSecond = 32000 / 8;
// The pipe to lame: about six seconds of CD audio.
constexpr int kPipeBytes = 1 << 20;
// Symbolic links followed to the file written, as many as the system follows.
constexpr int kMostLinks = 40;

// Keeps a broken pipe (the encoder stopped reading) from raising SIGPIPE in this process:
// the signal is blocked in this thread while writing, and one raised by the write is
// taken off again, so the write just fails with EPIPE.
class PipeSignalGuard
{
public:
    PipeSignalGuard()
    {
        sigemptyset(&m_set);
        sigaddset(&m_set, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        m_wasPending = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &m_set, &m_old);
    }
    ~PipeSignalGuard()
    {
        if (!m_wasPending) {
            sigset_t pending;
            sigpending(&pending);
            if (sigismember(&pending, SIGPIPE) == 1) {
                const timespec zero{0, 0};
                while (sigtimedwait(&m_set, nullptr, &zero) < 0 && errno == EINTR) {
                }
            }
        }
        pthread_sigmask(SIG_SETMASK, &m_old, nullptr);
    }

private:
    bool m_wasPending = false;
    sigset_t m_set;
    sigset_t m_old;
};

// The system's words for the last failed call, empty when it left none.
QString systemError()
{
    return errno ? QString::fromLocal8Bit(std::strerror(errno)) : QString();
}

// A file that nobody may write, or this user may not, is not replaced.
bool writeProtected(const struct stat &file, int folder, const char *name)
{
    return (file.st_mode & 0222) == 0 || ::faccessat(folder, name, W_OK, 0) != 0;
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A record names one part: "<device> <inode>" on its first line, then the part's path,
// byte for byte (a newline in it included).
constexpr int kMostRecordBytes = 16 * 1024;

// Removes the part that a record names while its path still leads to that very file.
// False when this cannot be told now, so that the record is kept for a later export.
bool removeRecordedPart(int record)
{
    QByteArray text(kMostRecordBytes, '\0');
    const ssize_t n = ::pread(record, text.data(), size_t(text.size()), 0);
    const int eol = n > 0 ? text.left(int(n)).indexOf('\n') : -1;
    unsigned long long device = 0, inode = 0;
    if (eol < 0 || std::sscanf(text.left(eol).constData(), "%llu %llu", &device, &inode) != 2)
        return false; // not a record as ours are written: left alone
    const QByteArray path = text.mid(eol + 1, int(n) - eol - 1);
    const int part = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (part < 0)
        return errno == ENOENT || errno == ENOTDIR || errno == ELOOP; // gone, or no longer our file
    struct stat opened, named;
    const bool ours = ::fstat(part, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_dev == dev_t(device)
                      && opened.st_ino == ino_t(inode);
    if (ours && ::lstat(path.constData(), &named) == 0 && sameFile(named, opened))
        ::unlink(path.constData());
    ::close(part);
    return true;
}

// Clears the parts that exports killed half-way left behind: those the records name whose
// export no longer holds the record's lock (here or in another run).
void clearKilledParts(const QString &records)
{
    const QStringList names = QDir(records).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (name.startsWith('.')) // a record still being written
            continue;
        const QByteArray path = QFile::encodeName(records + '/' + name);
        const int record = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (record < 0)
            continue;
        if (::flock(record, LOCK_EX | LOCK_NB) == 0 && removeRecordedPart(record))
            ::unlink(path.constData());
        ::close(record);
    }
}
} // namespace

ExportWriter::ExportWriter(const QString &path, Format format, int sampleRate, const QString &partRecords)
    : m_path(path), m_format(format), m_rate(sampleRate), m_records(partRecords)
{
}

ExportWriter::~ExportWriter()
{
    if (!m_committed)
        discard();
    if (m_folder >= 0)
        ::close(m_folder);
}

QString ExportWriter::encoderProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("lame"));
}

QStringList ExportWriter::encoderArguments(const QString &output)
{
    return {QStringLiteral("--silent"), QStringLiteral("-b"), QStringLiteral("320"), QStringLiteral("-"), output};
}

bool ExportWriter::fail(Error error, const QString &detail)
{
    if (m_error == NoError) {
        m_error = error;
        m_detail = detail.trimmed();
    }
    return false;
}

bool ExportWriter::resolveTarget()
{
    // "Replace" means the file the name leads to: a link stays a link.
    m_target = QFileInfo(m_path).absoluteFilePath();
    for (int links = 0; QFileInfo(m_target).isSymLink(); ++links) {
        if (links == kMostLinks)
            return fail(CannotCreate, QString::fromLocal8Bit(std::strerror(ELOOP)));
        m_target = QFileInfo(m_target).symLinkTarget();
    }
    // A write-protected file is refused before the export works (and again before the new
    // file takes its name).
    struct stat existing;
    const QByteArray target = QFile::encodeName(m_target);
    if (::stat(target.constData(), &existing) == 0 && S_ISREG(existing.st_mode)
        && writeProtected(existing, AT_FDCWD, target.constData()))
        return fail(ReadOnlyTarget, QString());
    return true;
}

bool ExportWriter::createTemporaryFile()
{
    // Made here with the usual permissions (the umask applies), hidden, in the target
    // folder so that the final rename stays on one file system. The folder is held: the
    // part is found (and removed) in it even when it is renamed meanwhile.
    const QFileInfo target(m_target);
    m_folder = ::open(QFile::encodeName(target.absolutePath()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (m_folder < 0)
        return fail(CannotCreate, systemError());
    // A long name is shortened before its extension, so that the temporary one still fits
    // the file system.
    QString base = target.completeBaseName();
    const QString suffix = target.suffix().isEmpty() ? QString() : "." + target.suffix();
    while (!base.isEmpty() && QFile::encodeName(base + suffix).size() > 120)
        base.chop(1);
    const QString name = base + suffix;
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString candidate =
            "." + name + "." + QString::number(QRandomGenerator::global()->generate(), 36) + ".part";
        const QByteArray encoded = QFile::encodeName(candidate);
        const int fd = ::openat(m_folder, encoded.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            m_part = fd;
            m_partName = encoded;
            m_temporary = target.absolutePath() + '/' + candidate;
            recordPart();
            return true;
        }
        if (errno != EEXIST)
            return fail(CannotCreate, systemError());
    }
    return fail(CannotCreate, QString::fromLocal8Bit(std::strerror(EEXIST)));
}

void ExportWriter::recordPart()
{
    // Written under a hidden name and locked before it takes its own: a record that can
    // be read is complete, and its lock says whether its export still works.
    struct stat part;
    if (m_records.isEmpty() || !QDir().mkpath(m_records) || ::fstat(m_part, &part) != 0)
        return;
    const QString tag = QString::number(QRandomGenerator::global()->generate64(), 36);
    const QByteArray hidden = QFile::encodeName(m_records + "/." + tag);
    const QByteArray named = QFile::encodeName(m_records + '/' + tag);
    const int fd = ::open(hidden.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    const QByteArray text = QByteArray::number(qulonglong(part.st_dev)) + ' ' + QByteArray::number(qulonglong(part.st_ino))
                            + '\n' + QFile::encodeName(m_temporary);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::write(fd, text.constData(), size_t(text.size())) != text.size()
        || ::rename(hidden.constData(), named.constData()) != 0) {
        ::unlink(hidden.constData());
        ::close(fd);
        return;
    }
    m_recordLock = fd;
    m_record = m_records + '/' + tag;
}

void ExportWriter::dropRecord()
{
    if (!m_record.isEmpty())
        ::unlink(QFile::encodeName(m_record).constData());
    m_record.clear();
    if (m_recordLock >= 0)
        ::close(m_recordLock);
    m_recordLock = -1;
}

bool ExportWriter::start()
{
    if (m_rate <= 0)
        return fail(CannotCreate, QString());
    if (m_format == Mp3 && encoderProgram().isEmpty())
        return fail(EncoderMissing, QString());
    if (!m_records.isEmpty())
        clearKilledParts(m_records);
    if (!resolveTarget() || !createTemporaryFile())
        return false;
    m_sinceHandler.start();

    if (m_format == Wav) {
        errno = 0;
        m_source = audiolayer::createSourceStream(m_rate, 2);
        if (!m_source || !audiolayer::startWavEncoder(m_source, QFile::encodeName(m_temporary).toStdString())) {
            fail(CannotCreate, systemError());
            discard();
            return false;
        }
        return true;
    }

    // lame reads from a pipe of our own, made large, which this thread fills: the encoder
    // always has audio ahead while the next blocks render, and a write waits (with a time
    // limit) only when lame is the slower one.
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        fail(EncoderMissing, systemError());
        discard();
        return false;
    }
    ::fcntl(fds[1], F_SETPIPE_SZ, kPipeBytes); // as large as the system allows, else its default
    ::fcntl(fds[1], F_SETFL, ::fcntl(fds[1], F_GETFL) | O_NONBLOCK);
    m_pipe = fds[1];
    m_process = std::make_unique<QProcess>();
    m_process->setStandardInputFile(QString("/proc/self/fd/%1").arg(fds[0]));
    m_process->setStandardOutputFile(QProcess::nullDevice());
    m_process->start(encoderProgram(), encoderArguments(m_temporary));
    const bool started = m_process->waitForStarted(kEncoderStartMs);
    ::close(fds[0]);
    if (!started) {
        fail(EncoderMissing, m_process->errorString());
        discard();
        return false;
    }
    // The length is not known in advance: the header says so.
    m_pcm.resize(int(WavEncoder::headerBytes));
    WavEncoder::header(reinterpret_cast<unsigned char *>(m_pcm.data()), m_rate, 2, WavEncoder::unknownSize);
    return true;
}

QString ExportWriter::encoderMessage()
{
    if (!m_process)
        return QString();
    m_process->waitForFinished(2000);
    const QByteArray said = m_process->readAllStandardError();
    if (!said.trimmed().isEmpty())
        return QString::fromLocal8Bit(said.right(400));
    if (m_process->state() == QProcess::NotRunning) {
        if (m_process->exitStatus() == QProcess::CrashExit)
            return tr("lame crashed.");
        if (m_process->exitCode() != 0)
            return tr("lame ended with exit code %1.").arg(m_process->exitCode());
    }
    return QString();
}

QString ExportWriter::stallMessage() const
{
    return tr("lame took no audio for %1 seconds.").arg((m_stallLimitMs + 999) / 1000);
}

bool ExportWriter::write(const float *left, const float *right, int frames)
{
    if (m_error != NoError || m_closed || (!m_source && !m_process))
        return false;
    keepPainted();
    if (frames <= 0)
        return true;
    m_frames += frames;
    m_interleaved.resize(size_t(frames) * 2);
    for (int i = 0; i < frames; ++i) {
        m_interleaved[2 * size_t(i)] = left[i];
        m_interleaved[2 * size_t(i) + 1] = right[i];
    }
    if (m_source) {
        errno = 0;
        if (!audiolayer::encodeFloats(m_source, m_interleaved.data(), int(m_interleaved.size() * sizeof(float))))
            return fail(WriteFailed, systemError());
        return true;
    }
    // Blocks are handed over in batches: one pipe write per batch, not per block.
    const int at = m_pcm.size();
    m_pcm.resize(at + int(m_interleaved.size() * 2));
    WavEncoder::convert(m_interleaved.data(), m_interleaved.size(), reinterpret_cast<unsigned char *>(m_pcm.data()) + at);
    if (m_pcm.size() < batchBytes)
        return true;
    return sendBatch();
}

void ExportWriter::keepPainted()
{
    // The blocks come as fast as the caller renders them: between them the window gets
    // its turn as often as while lame is waited for.
    if (m_waitHandler && m_sinceHandler.hasExpired(kWaitSliceMs)) {
        m_waitHandler();
        m_sinceHandler.start();
    }
}

bool ExportWriter::sendBatch()
{
    // A broken pipe (lame gone) fails the write instead of ending the program.
    PipeSignalGuard guard;
    const char *data = m_pcm.constData();
    qint64 left = m_pcm.size();
    // An encoder that stops reading without ending would hold the window for good.
    QElapsedTimer stalled;
    stalled.start();
    while (left > 0) {
        pollfd ready{m_pipe, POLLOUT, 0};
        const int polled = ::poll(&ready, 1, kWaitSliceMs);
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled == 0) {
            if (stalled.hasExpired(m_stallLimitMs))
                return fail(EncoderFailed, stallMessage());
            if (m_waitHandler)
                m_waitHandler();
            continue;
        }
        const ssize_t written = ::write(m_pipe, data, size_t(left));
        if (written < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (written <= 0)
            return fail(EncoderFailed, encoderMessage());
        data += written;
        left -= written;
        stalled.restart();
    }
    m_pcm.resize(0);
    return true;
}

bool ExportWriter::waitForEncoderEnd()
{
    // lame finishes the last frames and closes its file; as long as the file grows it is
    // still at work.
    QElapsedTimer stalled;
    stalled.start();
    qint64 size = -1;
    while (!m_process->waitForFinished(kWaitSliceMs)) {
        if (m_process->state() == QProcess::NotRunning)
            break;
        const qint64 now = partSize();
        if (now != size) {
            size = now;
            stalled.restart();
        } else if (stalled.hasExpired(m_stallLimitMs)) {
            return fail(EncoderFailed, stallMessage());
        }
        if (m_waitHandler)
            m_waitHandler();
    }
    if (m_process->exitStatus() != QProcess::NormalExit || m_process->exitCode() != 0)
        return fail(EncoderFailed, encoderMessage());
    return true;
}

qint64 ExportWriter::partSize() const
{
    // Through the file itself, wherever its folder went.
    struct stat part;
    return m_part >= 0 && ::fstat(m_part, &part) == 0 ? qint64(part.st_size) : 0;
}

bool ExportWriter::outputHoldsTheAudio() const
{
    const qint64 size = partSize();
    if (m_format == Wav)
        return size >= qint64(WavEncoder::headerBytes) + 4 * m_frames;
    // Half of what the lowest MP3 bit rate takes, and never an empty file.
    return size > 0 && size >= m_frames * kLeastMp3BytesPerSecond / (2 * qint64(m_rate));
}

bool ExportWriter::folderGone() const
{
    struct stat held, named;
    return m_folder < 0 || ::fstat(m_folder, &held) != 0
           || ::stat(QFile::encodeName(QFileInfo(m_target).absolutePath()).constData(), &named) != 0
           || !sameFile(held, named);
}

bool ExportWriter::finish()
{
    if (m_committed)
        return true;
    bool complete = !(m_closed || m_error != NoError || (!m_source && !m_process));
    if (m_source) {
        errno = 0;
        const bool freed = audiolayer::freeStream(m_source);
        m_source = 0;
        if (complete && !freed)
            complete = fail(WriteFailed, systemError());
    } else if (complete) {
        complete = sendBatch();
        ::close(m_pipe);
        m_pipe = -1;
        if (complete)
            complete = waitForEncoderEnd();
    }
    // An encoder that ends well without having written the audio has not saved it.
    if (complete && !outputHoldsTheAudio()) {
        complete = fail(m_format == Mp3 ? EncoderFailed : WriteFailed, tr("The file holds no audio, or too little."));
    }
    // A folder that went away is the cause, whatever the encoder made of it.
    if (!m_temporary.isEmpty() && folderGone()) {
        m_error = NoError;
        complete = fail(FolderGone, QString());
    }
    if (!complete || !takeTheName()) {
        discard();
        return false;
    }
    m_process.reset();
    m_temporary.clear();
    ::close(m_part);
    m_part = -1;
    dropRecord();
    m_closed = m_committed = true;
    return true;
}

bool ExportWriter::takeTheName()
{
    // The file replaced is looked at now, as the new one takes its name: write-protected
    // meanwhile, it stays; else the new file gets its mode and group, special bits too.
    const QByteArray name = QFile::encodeName(QFileInfo(m_target).fileName());
    struct stat existing;
    if (::fstatat(m_folder, name.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(existing.st_mode)) {
        if (writeProtected(existing, m_folder, name.constData()))
            return fail(ReadOnlyTarget, QString());
        struct stat part;
        if (::fstat(m_part, &part) == 0 && part.st_gid != existing.st_gid)
            (void)::fchown(m_part, uid_t(-1), existing.st_gid);
        ::fchmod(m_part, existing.st_mode & 07777);
    }
    if (::renameat(m_folder, m_partName.constData(), m_folder, name.constData()) != 0)
        return fail(RenameFailed, systemError());
    return true;
}

void ExportWriter::discard()
{
    if (m_source) {
        audiolayer::freeStream(m_source);
        m_source = 0;
    }
    if (m_pipe >= 0) {
        ::close(m_pipe);
        m_pipe = -1;
    }
    if (m_process) {
        if (m_process->state() != QProcess::NotRunning) {
            m_process->kill();
            m_process->waitForFinished(5000);
        }
        m_process.reset();
    }
    removeTemporary();
    m_closed = true;
}

void ExportWriter::removeTemporary()
{
    // Only while the name in the held folder still leads to the file made for it.
    struct stat part, named;
    if (m_part >= 0 && ::fstat(m_part, &part) == 0
        && ::fstatat(m_folder, m_partName.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(part, named))
        ::unlinkat(m_folder, m_partName.constData(), 0);
    if (m_part >= 0)
        ::close(m_part);
    m_part = -1;
    m_temporary.clear();
    dropRecord();
}
