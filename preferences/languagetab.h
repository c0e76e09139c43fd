// LanguageTab: the "Language" page of the preferences dialog: one radio button per
// program language (its own name and flag). A new choice is stored in the settings
// after the user agrees to a restart; "Relaunch Now" asks the main window to write its
// settings, starts the program again with what is open and closes this run; when the
// choice cannot be stored, it says so and nothing restarts. The page keeps the code read
// at start (getLanguage), which the main window uses for its help address.
#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QButtonGroup;
class QPushButton;
class QRadioButton;

class LanguageTab : public QWidget
{
    Q_OBJECT
public:
    explicit LanguageTab(QWidget *parent = nullptr);

    // Starts the program again with arguments; the default starts this executable detached.
    // Tests put their own in, so that no process starts (the second form ignores arguments).
    using Launcher = std::function<bool(const QString &program, const QStringList &arguments)>;
    void setLauncher(Launcher launcher) { m_launcher = std::move(launcher); }
    void setLauncher(std::function<bool(const QString &program)> launcher)
    {
        m_launcher = [launcher](const QString &program, const QStringList &) { return launcher(program); };
    }
    // The arguments of the new run (what it opens again), asked just before it starts.
    using RelaunchArguments = std::function<QStringList()>;
    void setRelaunchArguments(RelaunchArguments arguments) { m_relaunchArguments = std::move(arguments); }
    // Asked after "Relaunch Now", before anything is stored or started: false keeps this
    // run as it is, as Cancel does. Without one the relaunch goes on.
    using CloseCheck = std::function<bool()>;
    void setCloseCheck(CloseCheck check) { m_closeCheck = std::move(check); }

    bool isChanged() const { return m_changed; }
    QString checkedCode() const;
    QList<QRadioButton *> languageButtons() const { return m_buttons; }
    QPushButton *applyButton() const { return m_apply; }

signals:
    void closeMainwindow();
    void writeSettings();

public slots:
    void setLanguage();
    void languageChanged(QAbstractButton *button);
    QString getLanguage();

private:
    bool m_changed = false;
    QList<QRadioButton *> m_buttons;
    QButtonGroup *m_group;
    QPushButton *m_apply;
    QString m_language;
    Launcher m_launcher;
    CloseCheck m_closeCheck;
    RelaunchArguments m_relaunchArguments;
};
