// A start in each language: start-up finds the built translation beside the program
// (a copy beside the test; the build folder, which holds them too, is the working folder),
// and the main window's menus then show that file's texts; drawn texts fit their boxes.
// Boxes fit their titles, the open dialog its columns, and the default device is translated.
// A damaged translation file is refused, and the window says so once.
#include "app/checkedtranslator.h"
#include "app/datafolder.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "metadata/metadata.h"
#include "preferences/languages.h"
#include "preferences/preferencesmenu.h"
#include "tests/eventually.h"
#include "tests/pcmwav.h"
#include "tests/preferences/whilemodal.h"
#include "views/chords/processinglabel.h"
#include "views/playback/plotselection.h"
#include "views/playback/plotter.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListView>
#include <QMenu>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTranslator>
#include <QTreeView>
#include <QtTest>

namespace {
// Every menu title and entry text, in menu order (the recent files' entries aside).
QStringList menuTexts(MainWindow &window)
{
    QStringList texts;
    for (QAction *menuAction : window.menuBar()->actions()) {
        texts << menuAction->text();
        for (QAction *action : menuAction->menu()->actions()) {
            if (!action->isSeparator())
                texts << action->text();
        }
    }
    return texts;
}

// Where a rich-text label's text leaves ink, drawn unclipped, in the label's coordinates.
QRect inkOf(const QLabel *label)
{
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(label->font());
    document.setHtml(label->text());
    const int pad = 30;
    QImage image(document.size().toSize() + QSize(2 * pad, 2 * pad), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(pad, pad);
    document.drawContents(&painter);
    painter.end();
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink |= qAlpha(image.pixel(x, y)) > 0 ? QRect(x, y, 1, 1) : QRect();
    return ink.translated(label->contentsRect().topLeft() - QPoint(pad, pad));
}

void mouse(QWidget *widget, QEvent::Type type, int x, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(x, 40), widget->mapToGlobal(QPoint(x, 40)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A window manager draws a title in bold beside the window's icon and three buttons.
void checkTitleFits(QWidget *box, const QString &code)
{
    QVERIFY2(!box->windowTitle().isEmpty(), qPrintable(code));
    QFont bold = box->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    QVERIFY2(box->width() >= metrics.horizontalAdvance(box->windowTitle()) + 6 * metrics.height(),
             qPrintable(QString("%1: %2 in %3").arg(code, box->windowTitle()).arg(box->width())));
}
} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        dataFolderPath = QStandardPaths::writableLocation(QStandardPaths::DataLocation) + "/Plectronome";
        QVERIFY(QDir::setCurrent(PLECTRONOME_BINARY_DIR));
    }

    void menusShowEachLanguage()
    {
        QStringList english;
        {
            MainWindow window;
            english = menuTexts(window);
            window.close();
        }
        QVERIFY(english.contains("Set &Language"));
        for (const LanguageEntry &entry : programLanguages) {
            const QString code = QString::fromLatin1(entry.code);
            if (code == "en")
                continue;
            QScopedPointer<QTranslator> translator(installTranslation(code));
            QVERIFY2(translator && !translator->isEmpty(), qPrintable("no translation file for " + code));
            MainWindow window;
            const QStringList shown = menuTexts(window);
            window.close();
            QCOMPARE(shown.size(), english.size());
            int differing = 0;
            for (int i = 0; i < shown.size(); ++i) {
                const QString expected = translator->translate("MainWindow", english[i].toUtf8().constData());
                QVERIFY2(!expected.isEmpty(), qPrintable(code + ": no translation of " + english[i]));
                QCOMPARE(shown[i], expected);
                differing += shown[i] != english[i];
            }
            // A few words are the same in some languages ("&Options", "Pause"); most are not.
            QVERIFY2(differing * 10 >= shown.size() * 8, qPrintable(code));
        }
    }

    // In every language the selection's beat read-out (one beat in the singular), the chord
    // notice with its four dots and the preferences' page titles fit their boxes, and the
    // preferences are no taller than the main window.
    void drawnTextsFitTheirBoxes()
    {
        const int frames = 44100 * 20;
        MetaData meta;
        QStringList beats;
        for (int i = 0; i < 38; ++i)
            beats << QString::number(2048 + 22050 * i);
        meta.loadFromSession(beats, QVector<QString>(37, "C").toList(), {"C"}, "120", "song.wav");
        const double pixelsPerFrame = 884.0 / frames;
        for (const LanguageEntry &entry : programLanguages) {
            const QString code = QString::fromLatin1(entry.code);
            QScopedPointer<QTranslator> translator(installTranslation(code));

            PlotSelection selection;
            selection.resize(884, 130);
            selection.setMetaData(&meta);
            selection.setSampleCount(frames);
            selection.show();
            for (const auto &[first, last] : {std::pair(0, 1), std::pair(4, 12), std::pair(2, 5)}) {
                const int a = int((22050 * first + 3000) * pixelsPerFrame);
                const int b = int((22050 * last + 3000) * pixelsPerFrame);
                mouse(&selection, QEvent::MouseButtonPress, a, Qt::LeftButton);
                mouse(&selection, QEvent::MouseMove, b, Qt::LeftButton);
                mouse(&selection, QEvent::MouseButtonRelease, b, Qt::NoButton);
                mouse(&selection, QEvent::MouseMove, (a + b) / 2, Qt::NoButton);
                const QString count = selection.beatCountLabel()->text();
                QVERIFY2(last - first > 1 || count.contains(QCoreApplication::translate("PlotSelection", "BEAT")),
                         qPrintable(code + ": " + count));
                // Three is counted with the form for 2 to 4 where a language has one.
                if (last - first == 3 && (code == "ru" || code == "pl"))
                    QVERIFY2(count.contains(code == "ru" ? "3 ДОЛИ" : "3 UDERZENIA"), qPrintable(code + ": " + count));
                for (QLabel *label : {selection.beatCountLabel(), selection.startBeatLabel(), selection.endBeatLabel()}) {
                    QVERIFY(label->isVisible());
                    const QRect ink = inkOf(label);
                    const QString where = QString("%1: %2 ink %3..%4 in %5 at y %6").arg(code, label->text())
                        .arg(ink.top()).arg(ink.bottom()).arg(label->height()).arg(label->y());
                    QVERIFY2(label->rect().contains(ink), qPrintable(where));
                    QVERIFY2(selection.rect().contains(ink.translated(label->pos())), qPrintable(where));
                }
            }

            Plotter plotter;
            ProcessingLabel *processing = plotter.processingLabel();
            for (int i = 0; i < 3; ++i)
                processing->setDotNumber();
            const QFontMetrics metrics(processing->font());
            const QString base = QCoreApplication::translate("ProcessingLabel", "Calculating chords");
            const int left = processing->width() / 2 - metrics.horizontalAdvance(base) / 2;
            const QRect notice = metrics.boundingRect(processing->shownText()).translated(left, 20);
            QVERIFY2(processing->rect().contains(notice), qPrintable(code + ": " + processing->shownText()));

            PreferencesMenu preferences(nullptr);
            preferences.show();
            QCoreApplication::processEvents();
            QTabBar *titles = preferences.tabWidget()->tabBar();
            for (int i = 0; i < titles->count(); ++i) {
                const QRect tab = titles->tabRect(i);
                QVERIFY2(titles->rect().contains(tab) && preferences.rect().contains(tab.translated(titles->mapTo(&preferences, {}))),
                         qPrintable(code + ": " + titles->tabText(i)));
            }
            QVERIFY2(preferences.height() <= 695, qPrintable(code + ": " + QString::number(preferences.height())));
            preferences.hide();
        }
    }

    // In every language the boxes (the restart question's too) have titles that fit, the open dialog
    // shows its columns whole, and the default device is named in the language but passed on as is.
    void boxesAndDialogsFitEachLanguage()
    {
        QTemporaryDir folder;
        const QString tooSmall = folder.filePath("too-small.wav");
        QVERIFY(writePcm16Wav(tooSmall, QByteArray(4000, 0), 2));
        QVERIFY(QDir(folder.path()).mkdir("songs"));
        QSettings(QSettings::UserScope, "QtProject").remove("FileDialog"); // columns as a new user has them
        for (const LanguageEntry &entry : programLanguages) {
            const QString code = QString::fromLatin1(entry.code);
            if (code == "en")
                continue;
            QScopedPointer<QTranslator> translator(installTranslation(code));
            MainWindow window;
            int boxes = 0;
            const auto titled = [&](QWidget *box) { checkTitleFits(box, code), ++boxes, box->close(); };
            whileModal(titled);
            window.open(tooSmall);
            PreferencesMenu *preferences = window.preferencesMenu();
            whileModal(titled);
            preferences->pathsTab()->restoreDefaults();
            LanguageTab *language = preferences->languageTab();
            language->setLauncher([](const QString &) { return false; });
            for (QRadioButton *button : language->languageButtons()) {
                if (button->objectName() != language->getLanguage())
                    language->languageChanged(button);
            }
            whileModal(titled);
            language->setLanguage();
            QCOMPARE(boxes, 3);

            bool looked = false;
            whileModal([&](QWidget *modal) {
                auto *dialog = qobject_cast<QFileDialog *>(modal);
                QVERIFY(dialog);
                QSignalSpy loaded(dialog->findChild<QFileSystemModel *>(), SIGNAL(directoryLoaded(QString)));
                dialog->setDirectory(folder.path());
                auto *tree = dialog->findChild<QTreeView *>("treeView");
                auto *places = dialog->findChild<QListView *>("sidebar");
                QVERIFY(tree && places);
                // The folder first loaded may be another (the dialog's own start); ours is read
                // once its signal names it.
                const auto ours = [&] {
                    for (const QList<QVariant> &signal : loaded)
                        if (QDir(signal.value(0).toString()) == QDir(folder.path()))
                            return true;
                    return false;
                };
                // The first cell that does not fit, or nothing; the dialog's layout settles after
                // the folder is read, so it is waited for.
                const auto unfit = [&]() -> QString {
                    QHeaderView *header = tree->header();
                    for (int row = 0; row < 2; ++row) {
                        for (int column = 1; column < 4; ++column) {
                            const QString text = tree->model()->index(row, column, tree->rootIndex()).data().toString();
                            if (tree->fontMetrics().horizontalAdvance(text) + 6 > header->sectionSize(column)
                                || header->sectionViewportPosition(column) + header->sectionSize(column)
                                       > tree->viewport()->width())
                                return QString("%1: \"%2\" in %3").arg(code, text).arg(header->sectionSize(column));
                        }
                    }
                    return QString();
                };
                QTRY_VERIFY_WITH_TIMEOUT(ours() && tree->model()->rowCount(tree->rootIndex()) == 2 && unfit().isEmpty(),
                                         eventuallyMs);
                QVERIFY2(unfit().isEmpty(), qPrintable(unfit()));
                QVERIFY2(places->sizeHintForColumn(0) <= places->viewport()->width(), qPrintable(code));
                looked = true;
                dialog->reject();
            });
            window.open();
            QVERIFY(looked);

            DevicesTab *devices = preferences->devicesTab();
            connect(devices, &DevicesTab::getDeviceList, [] { return QStringList{"Default", "USB Interface"}; });
            connect(devices, &DevicesTab::getCurrentDevice, [] { return QString("Default"); });
            devices->refreshDevices();
            const QString shown = devices->deviceCombo()->currentText();
            QVERIFY2(shown == translator->translate("DevicesTab", "Default") && shown != "Default",
                     qPrintable(code + ": " + shown));
            QCOMPARE(devices->selectedDevice(), QString("Default"));
            window.close();
        }
    }

    // Translations come only from the program's own folders, and a file there that is not
    // the one built (the German one with a byte changed, at every position) is refused.
    void damagedTranslationsAreRefused()
    {
        const QString programFolder = QCoreApplication::applicationDirPath();
        for (const QString &file : translationFileCandidates("de"))
            QVERIFY2(file.startsWith(programFolder + "/"), qPrintable(file));
        const QString shipped = programFolder + "/translations/plectronome_de.qm";
        QFile file(shipped);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray good = file.readAll();
        file.close();
        QVERIFY(good.size() > 1000);

        QTemporaryDir dir;
        const QString damaged = dir.filePath("plectronome_de.qm");
        for (int i = 0; i < good.size(); ++i) {
            QByteArray bytes = good;
            bytes[i] = char(bytes[i] ^ 0xff);
            QFile out(damaged);
            QVERIFY(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size());
            out.close();
            CheckedTranslator translator;
            QCOMPARE(translator.loadChecked(dir.filePath("plectronome_de"), "de"), CheckedTranslator::Refused);
            QVERIFY(translator.isEmpty());
        }
        CheckedTranslator foreign;
        QCOMPARE(foreign.loadChecked(shipped, "fr"), CheckedTranslator::Refused);
        CheckedTranslator::takeRefusedFile();

        // At start-up, with the damaged file in the program's folder: English, one notice.
        QByteArray bytes = good;
        bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0xff);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        QScopedPointer<QTranslator> translator(installTranslation("de"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(good) == good.size());
        file.close();
        QVERIFY(translator && translator->isEmpty());
        MainWindow window;
        QStringList notices;
        window.setMessageBoxHook([&notices](QMessageBox::Icon, const QString &, const QString &text,
                                            QMessageBox::StandardButtons, QMessageBox::StandardButton) {
            notices << text;
            return QMessageBox::Ok;
        });
        QCoreApplication::processEvents();
        QCOMPARE(notices.size(), 1);
        QVERIFY(notices.first().contains(shipped));
        QVERIFY(menuTexts(window).contains("Set &Language"));
        window.close();
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
