// A chord track opened in the real window: the "calculating" notice while the analysis
// runs, a chord corrected in the editor and still there when the track is opened again
// (read back from the analysis cache) after a touch, a tag edit, a move and another
// recording of the same name, and the chord filter, opened from the chord viewer,
// running the analysis again (after asking) so that it names only the chords it allows.
#include "app/datafolder.h"
#include "app/mainwindow.h"
#include "app/tabwidget.h"
#include "metadata/analysiscache.h"
#include "metadata/metadatathread.h"
#include "views/chords/chordfilterwidget.h"
#include "views/chords/chordlabel.h"
#include "views/chords/chordsstrip.h"
#include "views/chords/chordstab.h"
#include "views/chords/dot.h"
#include "views/chords/processinglabel.h"
#include "views/chords/singlechordeditwidget.h"
#include "views/playback/custombutton.h"
#include "views/playback/wavebg.h"
#include "../analysis/chordsynth.h"
#include "../pcmwav.h"
#include "freshhome.h"

#include <QDateTime>
#include <QDir>
#include <QMessageBox>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <taglib/fileref.h>
#include <taglib/tag.h>

#include <cmath>

namespace {

// Four bars each of C, G, Am and F, twice, as a stereo WAV (another level: another recording).
bool writeChordTrack(const QString &path, double level = 0.2)
{
    chordsynth::Options options;
    options.repeats = 2;
    options.level = level;
    const chordsynth::Track track = chordsynth::progression(chordsynth::popProgression(), options);
    QByteArray pcm;
    pcm.reserve(int(track.samples.size()) * 4);
    for (float s : track.samples) {
        const qint16 v = qint16(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        for (int channel = 0; channel < 2; ++channel) {
            pcm.append(char(v & 0xff));
            pcm.append(char((v >> 8) & 0xff));
        }
    }
    return writePcm16Wav(path, pcm, 2);
}

QSet<QString> chordNames(const QVector<QString> &names)
{
    QSet<QString> set;
    for (const QString &name : names)
        set.insert(name);
    set.remove("-");
    return set;
}

} // namespace

class TestChordEditing : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_track;

    // Corrects the run of the first chord label in the editor; returns the track's chords.
    static QVector<QString> correctFirstChord(MainWindow &window, int root, int quality)
    {
        Plotter *plotter = window.waveBg()->plotter();
        ChordsStrip *strip = plotter->chordsStrip();
        if (!QTest::qWaitFor([&] { return !strip->labels().isEmpty(); }))
            return {};
        strip->labels().first()->startEdit();
        QTest::mouseClick(plotter->chordEditor()->dot(root, quality), Qt::LeftButton);
        QTest::mouseClick(plotter->chordEditor()->replaceButton(), Qt::LeftButton);
        return window.metaDataThread()->metaData()->chordVec;
    }

    // Waits for the analysis the window started and for its results to reach the views.
    static bool analysed(MainWindow &window)
    {
        MetaDataThread *thread = window.metaDataThread();
        if (!thread->wait(180000))
            return false;
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return thread->metaData()->hasData();
    }

private slots:
    void initTestCase()
    {
        startFromAFreshHome();
        QVERIFY(m_dir.isValid());
        m_track = m_dir.filePath("progression.wav");
        QVERIFY(writeChordTrack(m_track));
    }

    void correctedChordIsKeptAndTheFilterRestrictsTheAnalysis()
    {
        MainWindow window;
        Plotter *plotter = window.waveBg()->plotter();
        ProcessingLabel *notice = plotter->processingLabel();
        ChordsStrip *strip = plotter->chordsStrip();
        MetaData *meta = window.metaDataThread()->metaData();
        ChordFilterWidget *filter = window.tabWidget()->chordsTab()->chordFilterWidget();

        // The notice shows while the analysis runs and goes, its timer stopped, with the results.
        QCOMPARE(window.open(m_track), 0);
        QVERIFY(!notice->isHidden());
        QVERIFY(notice->dotTimer()->isActive());
        QVERIFY(analysed(window));
        QTRY_VERIFY(notice->isHidden());
        QVERIFY(!notice->dotTimer()->isActive());
        const QSet<QString> found = chordNames(meta->chordVec);
        QVERIFY2(found.contains("C") && found.contains("G"), qPrintable(QStringList(found.values()).join(",")));
        // The filter page is preset to the detected chords.
        QCOMPARE(filter->grid()[0][0], 1);
        QCOMPARE(filter->grid()[7][0], 1);

        // Correct the run of the first label to Eb and find it again after reopening.
        QTRY_VERIFY(!strip->labels().isEmpty());
        ChordLabel *first = strip->labels().first();
        const int beats = first->beatCount();
        first->startEdit();
        SingleChordEditWidget *editor = plotter->chordEditor();
        QVERIFY(!editor->isHidden());
        QTest::mouseClick(editor->dot(6, 0), Qt::LeftButton);
        QTest::mouseClick(editor->replaceButton(), Qt::LeftButton);
        QVERIFY(editor->isHidden());
        QCOMPARE(meta->chordVec.mid(first->firstBeat(), beats), QVector<QString>(beats, "Eb"));
        const QVector<QString> edited = meta->chordVec;
        AnalysisCacheContents cached;
        const QString cachePath = analysisCachePath(dataFolderPath, m_track);
        QVERIFY(readAnalysisCache(cachePath, m_track, window.frameCount(), cached,
                                  window.metaDataThread()->recordingMark()));
        QCOMPARE(cached.chords, QStringList(edited.toList()));

        QCOMPARE(window.open(m_track), 0);
        QVERIFY(!window.metaDataThread()->isRunning());
        QVERIFY(notice->isHidden());
        QCOMPARE(meta->chordVec, edited);
        QTRY_COMPARE(strip->labels().first()->analysisText(), QString("Eb"));

        // The chord viewer offers the filter for the track's chords: only C and G allowed.
        ChordsTab *chordsTab = window.tabWidget()->chordsTab();
        QVERIFY(!chordsTab->chordFilterButton()->isHidden());
        QTest::mouseClick(chordsTab->chordFilterButton(), Qt::LeftButton);
        QTest::mouseClick(filter->noneButton(), Qt::LeftButton);
        QTest::mouseClick(filter->dot(3, 0), Qt::LeftButton);  // C
        QTest::mouseClick(filter->dot(10, 0), Qt::LeftButton); // G
        // The corrected chord would be found again: asked first, "Cancel" keeps it.
        int questions = 0;
        QMessageBox::StandardButton answer = QMessageBox::Cancel;
        window.setMessageBoxHook([&](QMessageBox::Icon, const QString &, const QString &,
                                     QMessageBox::StandardButtons, QMessageBox::StandardButton) {
            ++questions;
            return answer;
        });
        QTest::mouseClick(filter->findButton(), Qt::LeftButton);
        QCOMPARE(questions, 1);
        QVERIFY(!window.metaDataThread()->isRunning());
        QCOMPARE(meta->chordVec, edited);
        // "OK": the analysis runs again and names nothing but C and G.
        answer = QMessageBox::Ok;
        QTest::mouseClick(filter->findButton(), Qt::LeftButton);
        QCOMPARE(questions, 2);
        QVERIFY(window.metaDataThread()->isRunning());
        QVERIFY(!notice->isHidden());
        QVERIFY(notice->dotTimer()->isActive());
        QVERIFY(strip->isHidden());
        // A second request while it runs is refused.
        window.recalculateChords(filter->grid());
        QVERIFY(analysed(window));
        QTRY_VERIFY(notice->isHidden());
        QVERIFY(!notice->dotTimer()->isActive());
        const QSet<QString> filtered = chordNames(meta->chordVec);
        QVERIFY2(!filtered.isEmpty() && (filtered - QSet<QString>({"C", "G"})).isEmpty(),
                 qPrintable(QStringList(filtered.values()).join(",")));
        QVERIFY(!strip->isHidden());
        window.close();
    }

    // A correction stays with its recording after a touch, a tag edit, a move and the opening
    // of another recording of the same name, which keeps its own analysis.
    void correctionsFollowTheRecording()
    {
        QTemporaryDir dirs;
        for (const char *folder : {"one", "two", "moved"})
            QVERIFY(QDir(dirs.path()).mkdir(folder));
        const QString song = dirs.filePath("one/01 Intro.wav"), moved = dirs.filePath("moved/01 Intro.wav");
        const QString namesake = dirs.filePath("two/01 Intro.wav");
        QVERIFY(writeChordTrack(song) && writeChordTrack(namesake, 0.15));
        MainWindow window;
        MetaData *meta = window.metaDataThread()->metaData();
        QCOMPARE(window.open(song), 0);
        QVERIFY(analysed(window));
        const QVector<QString> corrected = correctFirstChord(window, 9, 6); // F#m7
        QVERIFY(!corrected.isEmpty() && corrected.first() == "F#m7");
        const auto keeps = [&](const QString &path, const QVector<QString> &chords) {
            return window.open(path) == 0 && !window.metaDataThread()->isRunning() && meta->chordVec == chords;
        };
        QFile touched(song);
        QVERIFY(touched.open(QIODevice::ReadWrite)
                && touched.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
        touched.close();
        QVERIFY2(keeps(song, corrected), "touch");
        {
            TagLib::FileRef ref(QFile::encodeName(song).constData());
            QVERIFY(!ref.isNull() && ref.tag());
            ref.tag()->setTitle("Intro");
            QVERIFY(ref.save());
        }
        QVERIFY2(keeps(song, corrected), "tag edit");
        QVERIFY(QDir().rename(song, moved));
        QVERIFY2(keeps(moved, corrected), "move");
        QCOMPARE(window.open(namesake), 0);
        QVERIFY(!window.waveBg()->plotter()->processingLabel()->isHidden());
        QVERIFY(analysed(window));
        const QVector<QString> namesakeChords = meta->chordVec;
        QVERIFY(namesakeChords != corrected);
        QVERIFY2(keeps(moved, corrected), "another recording of the same name");
        QVERIFY(keeps(namesake, namesakeChords));
    }

    // Two recordings of a long name keep a cache each that the file system can hold and
    // replace, so a correction stays; and chords read from a cache are never taken for those
    // that the last analysis, of another recording, named.
    void aLongNameKeepsItsCorrections()
    {
        QTemporaryDir dirs;
        const QString name = QString("x").repeated(236) + ".wav";
        QVERIFY(QDir(dirs.path()).mkpath("one") && QDir(dirs.path()).mkpath("two"));
        const QString song = dirs.filePath("one/" + name), namesake = dirs.filePath("two/" + name);
        QVERIFY(writeChordTrack(song) && writeChordTrack(namesake, 0.15));
        MainWindow window;
        MetaData *meta = window.metaDataThread()->metaData();
        QCOMPARE(window.open(song), 0);
        QVERIFY(analysed(window));
        QCOMPARE(window.open(namesake), 0);
        QVERIFY(analysed(window));
        const QVector<QString> namesakeAnalysed = meta->chordVec;
        const QVector<QString> corrected = correctFirstChord(window, 9, 6);
        QCOMPARE(window.open(song), 0);
        int asked = 0;
        window.setMessageBoxHook([&](QMessageBox::Icon, const QString &, const QString &,
                                     QMessageBox::StandardButtons, QMessageBox::StandardButton) {
            ++asked;
            return QMessageBox::Cancel;
        });
        meta->chordVec = namesakeAnalysed; // corrected by hand to read as the other's analysis
        window.recalculateChords(window.tabWidget()->chordsTab()->chordFilterWidget()->grid());
        QCOMPARE(asked, 1);
        QCOMPARE(window.open(namesake), 0);
        QVERIFY(!window.metaDataThread()->isRunning());
        QCOMPARE(meta->chordVec, corrected);
    }

    // A correction that cannot be stored says so, once, instead of being lost without a word.
    void aCacheThatCannotBeWrittenSaysSo()
    {
        QTemporaryDir dir;
        const QString song = dir.filePath("unsaved.wav");
        QVERIFY(writeChordTrack(song, 0.1));
        MainWindow window;
        QStringList titles;
        window.setMessageBoxHook([&](QMessageBox::Icon, const QString &title, const QString &,
                                     QMessageBox::StandardButtons, QMessageBox::StandardButton) {
            titles << title;
            return QMessageBox::Ok;
        });
        QCOMPARE(window.open(song), 0);
        QVERIFY(analysed(window));
        const QString cache = window.metaDataThread()->cachePath();
        QVERIFY(QFile::remove(cache) && QDir().mkdir(cache)); // stands where the cache is written
        QVERIFY(!correctFirstChord(window, 9, 6).isEmpty());
        QVERIFY(!correctFirstChord(window, 3, 0).isEmpty());
        QCOMPARE(titles, QStringList{"Chords not saved"});
    }
};

QTEST_MAIN(TestChordEditing)
#include "tst_chordediting.moc"
