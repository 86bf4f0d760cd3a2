/*
 * Finds the system-information program through two registry values and reads registry values as
 * text. findSysInfoProgram first tries the full path value. Failing that, it reads the folder
 * value, appends the program file name and keeps the result only if fileExists accepts it.
 * GetKeyValue does each read, turning string and DWORD data into text.
 */
#include "app/gui/SysInfoLookup.h"

#include <cstring>

#include <QFileInfo>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace kl {

using platform::Registry;
using platform::RegistryAccess;
using platform::RegistryRoot;
using platform::RegistryType;

RegistryLocation sysInfoPathLocation() {
    return {u"SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"_s, u"PATH"_s};
}

RegistryLocation sysInfoFolderLocation() {
    return {u"SOFTWARE\\Microsoft\\Shared Tools Location"_s, u"MSINFO"_s};
}

namespace {

QString dwordText(const QByteArray& buffer) {
    quint32 value = 0;
    // The bytes are taken as little-endian and written in upper-case hex after &h, so 255 becomes
    // &hFF.
    std::memcpy(&value, buffer.constData(), sizeof value);
    return u"&h"_s + QString::number(qFromLittleEndian(value), 16).toUpper();
}

} // namespace

bool GetKeyValue(Registry& registry, RegistryRoot keyRoot, const QString& keyName, const QString& subKeyRef,
                 QString& keyVal) {
    // Reading needs no write rights; asking for them would make a read-only key unreadable.
    const std::optional<Registry::Key> key = registry.openKey(keyRoot, keyName, RegistryAccess::Read);
    if (!key) {
        keyVal.clear();
        return false;
    }
    const std::optional<Registry::Value> value = registry.queryValue(*key, subKeyRef, keyValueBufferSize);
    // The key is closed right after the query and before the result is checked, so no return path
    // leaves it open.
    registry.closeKey(*key);
    if (!value || value->data.size() > keyValueBufferSize) {
        keyVal.clear();
        return false;
    }
    // Copying into a zero-filled buffer of full size puts a terminator after any shorter string,
    // which indexOf then finds.
    QByteArray buffer(keyValueBufferSize, '\0');
    std::memcpy(buffer.data(), value->data.constData(), static_cast<size_t>(value->data.size()));

    if (value->type == RegistryType::String) {
        // A text that fills the buffer without a terminating zero is taken whole.
        const qsizetype end = buffer.indexOf('\0');
        keyVal = QString::fromLocal8Bit(end < 0 ? buffer : buffer.left(end));
    } else if (value->type == RegistryType::Dword) {
        keyVal = dwordText(buffer);
    }
    return true;
}

bool isOrdinaryFile(const QString& path) {
    const QFileInfo info(path);
    // Hidden files count as absent.
    return info.isFile() && !info.isHidden();
}

std::optional<QString> findSysInfoProgram(Registry& registry,
                                          const std::function<bool(const QString&)>& fileExists) {
    QString path;
    const RegistryLocation first = sysInfoPathLocation();
    if (GetKeyValue(registry, RegistryRoot::LocalMachine, first.key, first.valueName, path)) {
        // The full path is returned as read, without the fileExists check that the folder route
        // gets.
        return path;
    }
    const RegistryLocation second = sysInfoFolderLocation();
    if (!GetKeyValue(registry, RegistryRoot::LocalMachine, second.key, second.valueName, path)) {
        return std::nullopt;
    }
    const QString program = path + u"/MSINFO32.EXE"_s;
    if (!fileExists(program)) {
        return std::nullopt;
    }
    return program;
}

QString sysInfoUnavailableMessage() {
    return u"現時点ではｼｽﾃﾑ情報を使用できません"_s;
}

} // namespace kl
