#include "app/dialogfit.h"

#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLayout>
#include <QListView>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

DialogFit::DialogFit(QObject *parent)
    : QObject(parent)
{
}

int DialogFit::titleBarWidth(const QWidget *window)
{
    QFont font = window->font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    // Window managers draw the title in bold between the window's icon on one side and
    // its three buttons on the other, each about a line high with some air around it.
    return metrics.horizontalAdvance(window->windowTitle()) + 7 * metrics.height();
}

bool DialogFit::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sees the show before the window's own handling: a message box then sizes
    // itself and a dialog centres itself over its parent with what is set here.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        if (auto *box = qobject_cast<QMessageBox *>(watched))
            fitTitle(box);
        else if (auto *dialog = qobject_cast<QFileDialog *>(watched))
            fitColumns(dialog);
    }
    return false;
}

void DialogFit::fitTitle(QMessageBox *box)
{
    auto *buttons = box->findChild<QDialogButtonBox *>();
    if (!buttons || !box->layout() || box->windowTitle().isEmpty())
        return;
    // A message box is as wide as its widest row; the row of buttons spans the box.
    const QMargins margins = box->layout()->contentsMargins();
    const int screenWidth = box->screen() ? box->screen()->availableGeometry().width() : 1000;
    const int width = std::min(titleBarWidth(box), screenWidth * 3 / 4) - margins.left() - margins.right();
    buttons->setMinimumWidth(std::max(buttons->minimumWidth(), width));
}

void DialogFit::fitColumns(QFileDialog *dialog)
{
    auto *model = dialog->findChild<QFileSystemModel *>();
    auto *tree = dialog->findChild<QTreeView *>("treeView");
    auto *places = dialog->findChild<QListView *>("sidebar");
    if (!model || !tree || !places || model->columnCount() < 4)
        return;
    QHeaderView *header = tree->header();
    const QFontMetrics metrics(tree->font());
    // A cell's margins, and a little room.
    const int air = 2 * metrics.averageCharWidth();

    // The longest usual entry of each column, as the model writes them: the size of a long
    // song, a folder's type (a file's type is fitted once the folder is read) and a date.
    const QLocale locale = QLocale::system();
    const QString samples[] = {
        QString(),
        locale.formattedDataSize((Q_INT64_C(1) << 30) - 1),
        QFileIconProvider().type(QFileInfo(QDir::homePath())),
        locale.toString(QDateTime(QDate(2026, 12, 28), QTime(23, 58)), QLocale::ShortFormat),
    };
    int sections = header->sectionSize(0);
    for (int column = 1; column < 4; ++column) {
        const int need = std::max(header->sectionSizeHint(column), metrics.horizontalAdvance(samples[column]) + air);
        header->resizeSection(column, need);
        sections += header->sectionSize(column);
    }
    // The places beside the files (Computer, the home folder) show their whole names.
    const int placesNeed = places->sizeHintForColumn(0) + 2 * places->frameWidth() + air;
    places->setMinimumWidth(std::max(places->minimumWidth(), placesNeed));

    // The dialog holds the places and the files side by side, the files with their frame
    // and scroll bar; what lies around them stays as it is.
    auto *splitter = dialog->findChild<QSplitter *>("splitter");
    if (!splitter || splitter->count() != 2)
        return;
    const int placesWidth = std::max(splitter->sizes().value(0), placesNeed);
    const int around = dialog->width() - splitter->width();
    int width = around + placesWidth + splitter->handleWidth() + 2 * tree->frameWidth()
                + tree->verticalScrollBar()->sizeHint().width() + sections;
    // The file types offered below them ("All types (*.wav *.ogg ...)") show whole too.
    if (auto *types = dialog->findChild<QComboBox *>("fileTypeCombo"))
        width = std::max(width, dialog->width() + types->sizeHint().width() - types->width());
    const int screenWidth = dialog->screen() ? dialog->screen()->availableGeometry().width() : 1000;
    if (width > dialog->width())
        dialog->resize(std::min(width, screenWidth), dialog->height());
    // Once the dialog is laid out and each time a folder has been read: the columns as wide
    // as what they show, and on a narrow screen the names give way (a long name is
    // shortened in its middle anyway).
    const auto fitShown = [tree, air] {
        tree->doItemsLayout(); // the rows just read, which the view lays out later otherwise
        for (int column = 1; column < 4; ++column)
            tree->resizeColumnToContents(column);
        const int excess = tree->header()->length() - tree->viewport()->width();
        if (excess > 0)
            tree->header()->resizeSection(0, std::max(6 * air, tree->header()->sectionSize(0) - excess));
    };
    QTimer::singleShot(0, tree, fitShown);
    connect(model, &QFileSystemModel::directoryLoaded, tree, fitShown);
}
