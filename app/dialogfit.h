// DialogFit: makes the program's message boxes and file dialogs wide enough for what they
// say in every language, as they open. A message box is at least as wide as its title
// needs in a window manager's title bar (the title in bold, beside the window's icon and
// buttons); an open, save or folder dialog opens wide enough for its places, its file
// types and its size, type and date columns, each as wide as its heading and its entries.
// The main window installs one on the application, so that the boxes and dialogs of the
// preferences pages and of Qt's own static functions fit too.
#pragma once
#include <QObject>

class QFileDialog;
class QMessageBox;
class QWidget;

class DialogFit : public QObject
{
    Q_OBJECT
public:
    explicit DialogFit(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The width a window's title takes in a title bar, with the window's icon and buttons.
    static int titleBarWidth(const QWidget *window);
    static void fitTitle(QMessageBox *box);
    static void fitColumns(QFileDialog *dialog);
};
