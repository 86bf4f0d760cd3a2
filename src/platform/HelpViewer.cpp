/*
 * Starts a CHM viewer as a child process for each request to show the help file and keeps each
 * started process. closeAll ends them one by one, first asking and then killing, and the
 * destructor calls it.
 */
#include "HelpViewer.h"

#include <QFileInfo>
#include <QProcess>

#include "Processes.h"

using namespace Qt::StringLiterals;

namespace kl::platform {

namespace {

// How long a viewer may take to start before the request counts as NotStarted.
constexpr int startTimeoutMs = 5000;
constexpr int endTimeoutMs = 3000;

// Each ending waits up to 3 s after terminate and up to 3 s more after kill, so a stubborn viewer
// can hold the caller for 6 s.
void end(QProcess& process) {
    if (process.state() == QProcess::NotRunning) {
        return;
    }
    process.terminate();
    if (!process.waitForFinished(endTimeoutMs)) {
        process.kill();
        process.waitForFinished(endTimeoutMs);
    }
}

} // namespace

QStringList knownChmViewers() {
    return {u"xchm"_s, u"kchmviewer"_s};
}

ChmHelpViewer::ChmHelpViewer(QStringList viewerPrograms) : m_viewerPrograms(std::move(viewerPrograms)) {}

ChmHelpViewer::~ChmHelpViewer() {
    closeAll();
}

// `caller` is not used: the viewer runs as a separate process.
HelpShown ChmHelpViewer::showContents(const QString& helpFile, QWidget* /*caller*/) {
    const QFileInfo file(helpFile);
    if (!file.isFile()) {
        return HelpShown::NoHelpFile;
    }
    // The viewer is looked up on every request, so a viewer installed while the program runs is
    // found.
    const std::optional<QString> viewer = findInstalledProgram(m_viewerPrograms);
    if (!viewer) {
        return HelpShown::NoViewer;
    }
    // Viewers the user has closed are forgotten here, so the list does not grow with every opening.
    std::erase_if(m_viewers, [](const auto& p) { return p->state() == QProcess::NotRunning; });

    auto process = std::make_unique<QProcess>();
    process->setProgram(*viewer);
    process->setArguments({file.absoluteFilePath()});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // NotOpen opens no channels to the child; its output goes to the null device.
    process->start(QIODevice::NotOpen);
    // A process that fails to start is not kept and is destroyed on return.
    if (!process->waitForStarted(startTimeoutMs)) {
        return HelpShown::NotStarted;
    }
    m_viewers.push_back(std::move(process));
    return HelpShown::Opened;
}

void ChmHelpViewer::closeAll() {
    for (const auto& process : m_viewers) {
        end(*process);
    }
    // The list is cleared only after every viewer has been asked to end.
    m_viewers.clear();
}

} // namespace kl::platform
