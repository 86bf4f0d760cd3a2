#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QStringList>

namespace kl::testing {

// The processes this test program has started that still run, found in /proc by their parent. One that has
// ended but waits to be reaped (a zombie) no longer counts.
inline QList<qint64> runningChildren() {
    using namespace Qt::StringLiterals;
    const qint64 self = QCoreApplication::applicationPid();
    QList<qint64> children;
    const QStringList entries = QDir(u"/proc"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool isProcess = false;
        const qint64 pid = entry.toLongLong(&isProcess);
        QFile stat(u"/proc/"_s + entry + u"/stat"_s);
        if (!isProcess || !stat.open(QIODevice::ReadOnly)) {
            continue;
        }
        // "pid (name) state ppid ...": the name may hold blanks and brackets, so the fields after it count.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[0] != "Z" && fields[0] != "X" && fields[1].toLongLong() == self) {
            children << pid;
        }
    }
    return children;
}

} // namespace kl::testing
