/*
 * Tests the platform adapters that reach other programs: a registry view that answers one key with
 * the path of the first installed tool, detached process start, a help viewer that starts its
 * children and later ends them, and the search for installed programs. Each test gets a fresh
 * temporary folder in init and writes small shell scripts there to stand for installed tools. The
 * scripts record their arguments or process id in files that the test polls for, because the
 * started programs run on their own. PATH is changed only through PathOverride, whose destructor
 * puts it back.
 */
#include <QtTest>

#include <QFile>
#include <QTemporaryDir>

#include "app/gui/SysInfo.h"
#include "platform/HelpViewer.h"
#include "platform/Processes.h"
#include "platform/Registry.h"
#include "support/ChildProcesses.h"
#include "support/TestEnvironment.h"

using namespace kl::platform;
using kl::testing::runningChildren;
using namespace Qt::StringLiterals;

namespace {

// The key the registry adapter answers; one test opens it in lower case to show that key paths
// match whatever their case.
const QString MsinfoKey = u"SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"_s;

// Writes an executable shell script; the program under test runs it directly, as it would any program.
QString writeProgram(const QString& path, const QByteArray& body, bool executable = true) {
    // Returns an empty string when the file cannot be opened, so callers can test isEmpty;
    // otherwise it returns the path it was given.
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        return {};
    }
    f.write("#!/bin/sh\n" + body);
    f.close();
    // Owner read and write always, and owner execute only when asked, so a non-executable file
    // stands for one that exists but cannot run.
    QFile::Permissions p = QFile::ReadOwner | QFile::WriteOwner;
    if (executable) {
        p |= QFile::ExeOwner;
    }
    f.setPermissions(p);
    return path;
}

QString readAll(const QString& path) {
    QFile f(path);
    // Yields an empty string for a file that cannot be opened, so a missing marker compares
    // unequal instead of failing here.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Waits for a file the started program writes; the program runs on its own.
bool waitForFile(const QString& path) {
    // Requires a non-empty file, not just an existing one, because a shell redirection creates the
    // file before printf writes to it; gives up after 5000 ms.
    return QTest::qWaitFor([&] { return QFile::exists(path) && QFileInfo(path).size() > 0; }, 5000);
}

// Sets PATH for one test and puts the old value back.
class PathOverride {
public:
    // m_had tells an unset PATH from one set to empty, so the destructor can unset it instead of
    // setting it to empty.
    explicit PathOverride(const QString& value)
        : m_had(qEnvironmentVariableIsSet("PATH")), m_old(qgetenv("PATH")) {
        qputenv("PATH", QFile::encodeName(value));
    }
    ~PathOverride() {
        if (m_had) {
            qputenv("PATH", m_old);
        } else {
            qunsetenv("PATH");
        }
    }
    // Copying is deleted because each copy would restore PATH again in its own destructor.
    PathOverride(const PathOverride&) = delete;
    PathOverride& operator=(const PathOverride&) = delete;

private:
    bool m_had;
    QByteArray m_old;
};

// A stand-in for an installed tool: it notes that it ran, and its arguments, in `log`.
QByteArray noteRun(const QString& log) {
    // Writes $0, the path the script was started by, and then each argument, each followed by '|'.
    // Example: a script started as /t/tool with no arguments writes "/t/tool|".
    return "printf '%s|' \"$0\" \"$@\" > \"" + log.toLocal8Bit() + "\"\n";
}

} // namespace

class OtherProgramsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    QString path(const QString& name) const { return m_dir->filePath(name); }

private Q_SLOTS:
    void init() {
        // A new folder for each test; cleanup's reset deletes it, with every script and marker in
        // it.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }
    void cleanup() { m_dir.reset(); }

    void registryNamesTheFirstInstalledProgram() {
        const QString tool = writeProgram(path(u"tool"_s), "exit 0\n");
        const QString notExecutable = writeProgram(path(u"plain"_s), "exit 0\n", false);
        // Candidates are tried in order: the missing file and the non-executable one are passed
        // over, so the third, tool, is the one named.
        SystemRegistry registry({path(u"missing"_s), notExecutable, tool});

        // Key paths and value names compare without regard to case, as the system's do.
        const auto key =
            registry.openKey(RegistryRoot::LocalMachine, MsinfoKey.toLower(), RegistryAccess::Read);
        QVERIFY(key.has_value());
        const auto value = registry.queryValue(*key, u"path"_s, 1024);
        QVERIFY(value.has_value());
        QCOMPARE(value->type, RegistryType::String);
        // The String value holds the path's local 8-bit bytes followed by one zero byte.
        QCOMPARE(value->data, tool.toLocal8Bit() + QByteArray(1, '\0'));
        QVERIFY(!registry.queryValue(*key, u"Other"_s, 1024).has_value());
        // A 4-byte buffer cannot hold the path, so no value comes back at all, not a truncated
        // one. The name PATH also shows that value names match whatever their case.
        QVERIFY2(!registry.queryValue(*key, u"PATH"_s, 4).has_value(),
                 "a value longer than the buffer is missing");
        registry.closeKey(*key);
    }

    void registryWithoutAProgram() {
        SystemRegistry registry({path(u"missing"_s)});
        // With no candidate installed, the key itself does not open.
        QVERIFY(!registry.openKey(RegistryRoot::LocalMachine, MsinfoKey, RegistryAccess::Read).has_value());
    }

    void registryIsReadOnlyAndHoldsNothingElse() {
        const QString tool = writeProgram(path(u"tool"_s), "exit 0\n");
        SystemRegistry registry({tool});
        // Asking for write access fails; only read access opens the key.
        QVERIFY2(!registry.openKey(RegistryRoot::LocalMachine, MsinfoKey, RegistryAccess::AllButDelete)
                      .has_value(),
                 "write rights are refused");
        // A sibling key under the same parent does not open.
        QVERIFY2(!registry
                      .openKey(RegistryRoot::LocalMachine, u"SOFTWARE\\Microsoft\\Shared Tools Location"_s,
                               RegistryAccess::Read)
                      .has_value(),
                 "the folder place is never present");
    }

    void processesStartAbsolutePathsWithArgumentsAsGiven() {
        const QString marker = path(u"args"_s);
        const QString program =
            writeProgram(path(u"prog"_s), "printf '%s|' \"$@\" > \"" + marker.toLocal8Bit() + "\"\n");
        SystemProcesses processes;
        // An argument with shell syntax reaches the program as one plain argument.
        QVERIFY(processes.startDetached(program, {u"a b"_s, u"$(touch x); echo"_s}));
        QVERIFY(waitForFile(marker));
        QCOMPARE(readAll(marker), u"a b|$(touch x); echo|"_s);
    }

    void processesRefuseWhatCannotStart_data() {
        QTest::addColumn<QString>("program");
        QTest::newRow("empty") << QString();
        // A bare name is refused even though a shell by that name is on the path.
        QTest::newRow("relative, never searched on the path") << u"sh"_s;
        QTest::newRow("missing") << u"/nonexistent/program"_s;
    }
    void processesRefuseWhatCannotStart() {
        QFETCH(QString, program);
        SystemProcesses processes;
        QVERIFY(!processes.startDetached(program, {}));
    }

    void helpViewerOpensTheFileInAChildAndEndsThem() {
        const QString marker = path(u"viewer-args"_s);
        // The script appends its first argument to the marker, then execs sleep, so the child
        // keeps running under the same process id until it is ended.
        const QString viewer = writeProgram(
            path(u"viewer"_s), "printf '%s' \"$1\" >> \"" + marker.toLocal8Bit() + "\"\nexec sleep 60\n");
        const QString help = writeProgram(path(u"Kavor Lintep 2005 HELP.chm"_s), "", false);
        // The first candidate does not exist, so the second is used.
        ChmHelpViewer helpViewer({path(u"no-such-viewer"_s), viewer});

        QCOMPARE(helpViewer.showContents(help, nullptr), HelpShown::Opened);
        QVERIFY(waitForFile(marker));
        QCOMPARE(readAll(marker), help);
        // A second call starts a second child instead of reusing the first; both count as running.
        helpViewer.showContents(help, nullptr);
        QCOMPARE(runningChildren().size(), 2);

        helpViewer.closeAll();
        QCOMPARE(runningChildren(), QList<qint64>());
    }

    void helpViewerShowsNothingWithoutFileOrViewer() {
        const QString marker = path(u"viewer-args"_s);
        const QString viewer = writeProgram(
            path(u"viewer"_s), "printf '%s' \"$1\" >> \"" + marker.toLocal8Bit() + "\"\nexec sleep 60\n");
        const QString help = writeProgram(path(u"help.chm"_s), "", false);

        ChmHelpViewer withViewer({viewer});
        // A missing help file is reported before any viewer is started.
        QCOMPARE(withViewer.showContents(path(u"missing.chm"_s), nullptr), HelpShown::NoHelpFile);
        QCOMPARE(runningChildren(), QList<qint64>());

        ChmHelpViewer withoutViewer({path(u"no-such-viewer"_s)});
        // Without any existing candidate the result is NoViewer, and the absent marker shows that
        // no script ran.
        QCOMPARE(withoutViewer.showContents(help, nullptr), HelpShown::NoViewer);
        QCOMPARE(runningChildren(), QList<qint64>());
        QVERIFY(!QFile::exists(marker));

        // Installed, but it cannot run: its interpreter is missing.
        QFile broken(path(u"broken-viewer"_s));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("#!/nonexistent/interpreter\n");
        broken.close();
        QVERIFY(broken.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        ChmHelpViewer brokenViewer({broken.fileName()});
        QCOMPARE(brokenViewer.showContents(help, nullptr), HelpShown::NotStarted);
        QCOMPARE(runningChildren(), QList<qint64>());
    }

    void helpViewerEndsItsChildrenWhenItGoes() {
        const QString pidFile = path(u"pid"_s);
        // echo $$ writes the shell's pid, and exec sleep keeps that pid, so the pid file names the
        // running viewer.
        const QString viewer =
            writeProgram(path(u"viewer"_s), "echo $$ > \"" + pidFile.toLocal8Bit() + "\"\nexec sleep 60\n");
        const QString help = writeProgram(path(u"help.chm"_s), "", false);
        {
            // The viewer goes out of scope at the closing brace; its destructor must end the
            // child.
            ChmHelpViewer helpViewer({viewer});
            helpViewer.showContents(help, nullptr);
            QVERIFY(waitForFile(pidFile));
        }
        const QString pid = readAll(pidFile).trimmed();
        QVERIFY(!pid.isEmpty());
        // Passes when the pid no longer exists, or, if the pid is in use again, when it is not a
        // sleep.
        QVERIFY2(!QFile::exists(u"/proc/"_s + pid + u"/cmdline"_s) ||
                     !readAll(u"/proc/"_s + pid + u"/cmdline"_s).contains(u"sleep"_s),
                 "the viewer still runs");
    }

    // Bare names are looked for in the folders of PATH in their order, then in /usr/bin; the names are
    // tried in the order given. Names made up here, so that nothing installed on this machine answers.
    void programsAreFoundOnThePath_data() {
        QTest::addColumn<QStringList>(
            "installed"); // below the test folder: "x" runs, "x-" a plain file, "x/" a folder
        QTest::addColumn<QString>("path");         // PATH, its folders below the test folder; "." as it is
        QTest::addColumn<QStringList>("programs"); // "<dir>" stands for the test folder
        QTest::addColumn<QString>("expected");     // below the test folder, absolute, or empty for none
        const QStringList both{u"kl-test-first"_s, u"kl-test-second"_s};
        // Names outrank folders: the first name, in b, beats the second name in a, although a
        // comes first on PATH.
        QTest::newRow("first name before folder order")
            << QStringList{u"a/kl-test-second"_s, u"b/kl-test-first"_s} << u"a:b"_s << both
            << u"b/kl-test-first"_s;
        // With PATH b:a, the name found in both folders is taken from b.
        QTest::newRow("earlier folder wins") << QStringList{u"a/kl-test-first"_s, u"b/kl-test-first"_s}
                                             << u"b:a"_s << both << u"b/kl-test-first"_s;
        QTest::newRow("a plain file is passed over")
            << QStringList{u"a/kl-test-first-"_s, u"b/kl-test-first"_s} << u"a:b"_s << both
            << u"b/kl-test-first"_s;
        QTest::newRow("a folder is passed over") << QStringList{u"a/kl-test-first/"_s, u"b/kl-test-first"_s}
                                                 << u"a:b"_s << both << u"b/kl-test-first"_s;
        QTest::newRow("next name when the first is nowhere")
            << QStringList{u"b/kl-test-second"_s} << u"a:b"_s << both << u"b/kl-test-second"_s;
        QTest::newRow("a folder outside PATH is not searched")
            << QStringList{u"a/kl-test-first"_s} << u"b"_s << both << QString();
        // "." stays as it is, and the current folder is set to the test folder where the file
        // lies, yet it is not found.
        QTest::newRow("the current folder is not searched")
            << QStringList{u"kl-test-first"_s} << u".:b"_s << both << QString();
        // "<dir>" is replaced with the test folder, giving an absolute path that is returned as it
        // is although a is not on PATH.
        QTest::newRow("an absolute path stands for itself")
            << QStringList{u"a/kl-test-first"_s, u"b/kl-test-first"_s} << u"b"_s
            << QStringList{u"<dir>/a/kl-test-first"_s} << u"a/kl-test-first"_s;
        QTest::newRow("a relative path is never searched")
            << QStringList{u"a/kl-test-first"_s} << u"a"_s << QStringList{u"a/kl-test-first"_s} << QString();
        // Neither made-up name is on PATH, so the second name, sh, is found in /usr/bin; the row
        // is skipped where /usr/bin/sh cannot run.
        QTest::newRow("/usr/bin after PATH")
            << QStringList{} << u"a"_s << QStringList{u"kl-test-first"_s, u"sh"_s} << u"/usr/bin/sh"_s;
        // A null path makes the test unset PATH instead of setting it to empty.
        QTest::newRow("/usr/bin without PATH")
            << QStringList{} << QString() << QStringList{u"sh"_s} << u"/usr/bin/sh"_s;
    }
    void programsAreFoundOnThePath() {
        QFETCH(QStringList, installed);
        QFETCH(QString, path);
        QFETCH(QStringList, programs);
        QFETCH(QString, expected);
        if (expected == u"/usr/bin/sh"_s && !QFileInfo(expected).isExecutable()) {
            QSKIP("no /usr/bin/sh on this machine");
        }
        const QDir root(m_dir->path());
        // a and b exist for every row, so each PATH folder names a real directory.
        QVERIFY(root.mkpath(u"a"_s) && root.mkpath(u"b"_s));
        for (const QString& file : installed) {
            if (file.endsWith(u'/')) {
                QVERIFY(root.mkpath(file));
            } else if (file.endsWith(u'-')) {
                // A trailing '-' writes a non-executable file under the name without the '-'.
                QVERIFY(!writeProgram(this->path(file.chopped(1)), "exit 0\n", false).isEmpty());
            } else {
                QVERIFY(!writeProgram(this->path(file), "exit 0\n").isEmpty());
            }
        }
        QStringList folders;
        // Each entry but "." becomes a folder below the test folder; empty parts are skipped, so a
        // null path gives an empty list.
        for (const QString& f : path.split(u':', Qt::SkipEmptyParts)) {
            folders << (f == u"."_s ? f : this->path(f));
        }
        for (QString& p : programs) {
            p.replace(u"<dir>"_s, m_dir->path());
        }
        const QString oldCurrent = QDir::currentPath();
        // The current folder holds the test files, so a search that looked in "." or resolved
        // relative names would find them.
        QVERIFY(QDir::setCurrent(m_dir->path()));
        std::optional<QString> found;
        {
            // The override records the old PATH and sets the joined folders; for a null path PATH
            // is then unset, and the destructor restores the old value either way.
            const PathOverride override(folders.join(u':'));
            if (path.isNull()) {
                qunsetenv("PATH");
            }
            found = findInstalledProgram(programs);
        }
        // Restored before any check, because a failed check returns from the function.
        QVERIFY(QDir::setCurrent(oldCurrent));
        if (expected.isEmpty()) {
            QVERIFY2(!found, qPrintable(found.value_or(QString())));
        } else {
            QVERIFY(found);
            // Relative expectations are made absolute below the test folder; "/usr/bin/sh" is used
            // as it is.
            QCOMPARE(*found, expected.startsWith(u'/') ? expected : this->path(expected));
        }
    }

    // The viewer and the system-information tool as installed: looked for by their names, so a stand-in
    // put first on PATH is the one started.
    void helpViewerFirstOnThePathIsStarted() {
        const QString log = path(u"ran"_s);
        writeProgram(path(u"xchm"_s), noteRun(log) + "exec sleep 60\n");
        writeProgram(path(u"kchmviewer"_s), "exit 0\n");
        const QString help = writeProgram(path(u"Kavor Lintep 2005 HELP.chm"_s), "", false);
        const PathOverride override(m_dir->path() + u':' + qEnvironmentVariable("PATH"));
        // Built without candidates, so the viewer is looked for by name.
        ChmHelpViewer helpViewer;
        QCOMPARE(helpViewer.showContents(help, nullptr), HelpShown::Opened);
        QVERIFY(waitForFile(log));
        QCOMPARE(readAll(log), path(u"xchm"_s) + u'|' + help + u'|');
        QCOMPARE(runningChildren().size(), 1);
    }

    void systemInformationFirstOnThePathIsStarted() {
        const QString log = path(u"ran"_s);
        writeProgram(path(u"hardinfo"_s), noteRun(log));
        const PathOverride override(m_dir->path() + u':' + qEnvironmentVariable("PATH"));
        kl::testing::TestPlatform services;
        SystemRegistry registry;
        SystemProcesses processes;
        Platform p = services.services();
        Platform real{p.messageBoxes, p.tempFiles,  p.fileDialogs, p.clock,  p.pause,
                      p.printers,     p.helpViewer, registry,      processes};
        kl::StartSysInfo(real, nullptr);
        QVERIFY(waitForFile(log));
        QCOMPARE(readAll(log), path(u"hardinfo"_s) + u'|');
        // No message box appears when the tool starts.
        QVERIFY(services.boxes.asked.empty());
    }
};

// No QApplication is needed: no widget is made, and the help viewer gets a null parent.
QTEST_GUILESS_MAIN(OtherProgramsTest)
#include "OtherProgramsTest.moc"
