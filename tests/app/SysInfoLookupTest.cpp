/*
 * GoogleTest checks of GetKeyValue and findSysInfoProgram, run against a ScriptedRegistry that
 * records which keys were opened and closed and can refuse an access mask. GetKeyValue is run over
 * a table of value types and lengths, each starting from keyVal "before". Further tests cover
 * missing keys and values, refused reading, and the access mask requested. findSysInfoProgram is
 * tried with the path value, the folder value, both, or neither, using a temporary folder that
 * holds the tool's file or not. The last test checks the unavailable message.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/gui/SysInfoLookup.h"
#include "platform/Registry.h"
#include "support/GTestPrinters.h"
#include "support/ScriptedRegistry.h"

using namespace kl;
using kl::platform::RegistryAccess;
using kl::platform::RegistryRoot;
using kl::platform::RegistryType;
using kl::testing::ScriptedRegistry;
using namespace Qt::StringLiterals;

namespace {

// The scripted registry's key map is indexed by the upper-cased path, as the refusal tests show
// with Key.toUpper().
const QString Key = u"SOFTWARE\\Test"_s;

struct ValueCase {
    const char* name;
    quint32 type;
    QByteArray data;
    bool found;
    QString expected; // keyVal after the call, which went in as "before"
};

// Gives `length` 'a' bytes, plus one zero byte when terminated; (1023, true) gives 1024 bytes.
QByteArray textBytes(qsizetype length, bool terminated) {
    QByteArray b(length, 'a');
    if (terminated) {
        b.append('\0');
    }
    return b;
}

// Lets GoogleTest name a failing case by its name field instead of dumping raw bytes.
void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << c.name;
}

class GetKeyValueCases : public ::testing::TestWithParam<ValueCase> {};

// Stores one value "V" of the case's type and bytes, then checks the return, the resulting keyVal,
// and that no key is left open.
TEST_P(GetKeyValueCases, ReadsWhatTheValueHolds) {
    const ValueCase& c = GetParam();
    ScriptedRegistry registry;
    registry.setValue(Key, u"V"_s, c.type, c.data);
    QString keyVal = u"before"_s;

    EXPECT_EQ(GetKeyValue(registry, RegistryRoot::LocalMachine, Key, u"V"_s, keyVal), c.found);
    EXPECT_EQ(keyVal, c.expected);
    EXPECT_TRUE(registry.openKeys.empty()) << "every opened key is closed";
}

// The length cases mark a 1024-byte limit. 1023 chars plus a zero (1024 bytes) read whole, and
// 1024 chars with no zero (1024 bytes) read whole too, but 1024 chars plus a zero (1025 bytes)
// count as missing. The dword bytes 1F 01 00 00 are little-endian 0x11F. The expand-string and
// binary cases report found but leave keyVal as it came in.
INSTANTIATE_TEST_SUITE_P(
    Values, GetKeyValueCases,
    ::testing::Values(
        ValueCase{"String", RegistryType::String, QByteArray("/usr/bin/tool\0", 14), true,
                  u"/usr/bin/tool"_s},
        ValueCase{"StringCutAtFirstZero", RegistryType::String, QByteArray("/a\0/b\0", 6), true, u"/a"_s},
        ValueCase{"EmptyString", RegistryType::String, QByteArray("\0", 1), true, QString()},
        ValueCase{"Fits1023BytesAndZero", RegistryType::String, textBytes(1023, true), true,
                  QString(1023, u'a')},
        ValueCase{"Fills1024BytesWithoutZero", RegistryType::String, textBytes(1024, false), true,
                  QString(1024, u'a')},
        ValueCase{"TooLongCountsAsMissing", RegistryType::String, textBytes(1024, true), false, QString()},
        ValueCase{"DwordGivesHexText", RegistryType::Dword, QByteArray("\x1F\x01\0\0", 4), true, u"&h11F"_s},
        ValueCase{"ExpandStringKeepsWhatCameIn", RegistryType::ExpandString, QByteArray("%X%\0", 4), true,
                  u"before"_s},
        ValueCase{"BinaryKeepsWhatCameIn", RegistryType::Binary, QByteArray("\1\2", 2), true, u"before"_s}),
    [](const ::testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

// A missing key and a missing value both return false and empty keyVal. Only the key that did open
// is closed, so `closed` holds one entry.
TEST(GetKeyValueTest, MissingKeyOrValueGivesFalseAndEmpty) {
    ScriptedRegistry registry;
    registry.setString(Key, u"V"_s, u"x"_s);

    QString keyVal = u"before"_s;
    EXPECT_FALSE(GetKeyValue(registry, RegistryRoot::LocalMachine, u"SOFTWARE\\Other"_s, u"V"_s, keyVal));
    EXPECT_EQ(keyVal, QString());

    keyVal = u"before"_s;
    EXPECT_FALSE(GetKeyValue(registry, RegistryRoot::LocalMachine, Key, u"W"_s, keyVal));
    EXPECT_EQ(keyVal, QString());
    EXPECT_TRUE(registry.openKeys.empty());
    EXPECT_EQ(registry.closed.size(), 1U) << "the key that opened is closed; the missing one never was open";
}

// The key refuses every right except reading, so the call succeeds only if it asks for Read alone.
TEST(GetKeyValueTest, AsksForReadingOnly) {
    ScriptedRegistry registry;
    registry.setString(Key, u"V"_s, u"x"_s);
    // A key that refuses write rights, as the system's keys do to an ordinary user, still reads.
    registry.keys[Key.toUpper()].refusedAccess = RegistryAccess::AllButDelete & ~RegistryAccess::Read;
    QString keyVal;
    EXPECT_TRUE(GetKeyValue(registry, RegistryRoot::LocalMachine, Key, u"V"_s, keyVal));
    EXPECT_EQ(keyVal, u"x"_s);
    ASSERT_EQ(registry.opened.size(), 1U);
    EXPECT_EQ(registry.opened[0].access, RegistryAccess::Read);
}

// A key that refuses reading is treated as missing: false and an empty keyVal.
TEST(GetKeyValueTest, KeyRefusingReadingGivesFalse) {
    ScriptedRegistry registry;
    registry.setString(Key, u"V"_s, u"x"_s);
    registry.keys[Key.toUpper()].refusedAccess = RegistryAccess::Read;
    QString keyVal = u"before"_s;
    EXPECT_FALSE(GetKeyValue(registry, RegistryRoot::LocalMachine, Key, u"V"_s, keyVal));
    EXPECT_EQ(keyVal, QString());
}

// The two places, as the system keeps them.
const QString PathKey = u"SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"_s;
// Its MSINFO value names the folder in which the tool's file is looked for.
const QString FolderKey = u"SOFTWARE\\Microsoft\\Shared Tools Location"_s;

class FindSysInfoProgram : public ::testing::Test {
protected:
    // Every test needs the temporary folder, so its creation is asserted up front.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    QString toolInFolder() const { return folder.path() + u"/MSINFO32.EXE"_s; }
    // Opening for writing creates an empty file, which is enough for the existence check; the
    // QFile closes it when it goes out of scope.
    void putTool() const {
        QFile f(toolInFolder());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Uses the one-argument overload; SecondPlaceOfAnotherTypeLooksAtTheRoot passes its own
    // existence check instead.
    std::optional<QString> find() { return findSysInfoProgram(registry); }

    QTemporaryDir folder;
    ScriptedRegistry registry;
};

TEST_F(FindSysInfoProgram, FirstPlaceIsTakenAsItIs) {
    registry.setString(PathKey, u"PATH"_s, u"/nowhere/msinfo"_s);
    registry.setString(FolderKey, u"MSINFO"_s, folder.path());
    putTool();
    // No existence test for the first place, and the second is not consulted.
    EXPECT_EQ(find(), std::optional<QString>(u"/nowhere/msinfo"_s));
    ASSERT_EQ(registry.opened.size(), 1U);
    EXPECT_EQ(registry.opened[0].path, PathKey);
}

// GetKeyValue reports an expand-string as found without filling the text, so the result is an
// empty path rather than nullopt.
TEST_F(FindSysInfoProgram, FirstPlaceOfAnotherTypeGivesAnEmptyPath) {
    registry.setValue(PathKey, u"PATH"_s, RegistryType::ExpandString, QByteArray("%ProgramFiles%\0", 15));
    EXPECT_EQ(find(), std::optional<QString>(QString()));
}

TEST_F(FindSysInfoProgram, SecondPlaceWithTheToolInItsFolder) {
    registry.setString(FolderKey, u"MSINFO"_s, folder.path());
    putTool();
    EXPECT_EQ(find(), std::optional<QString>(toolInFolder()));
}

TEST_F(FindSysInfoProgram, SecondPlaceWithoutTheTool) {
    registry.setString(FolderKey, u"MSINFO"_s, folder.path());
    EXPECT_EQ(find(), std::nullopt);
}

// A directory that bears the file's name does not count as the tool.
TEST_F(FindSysInfoProgram, SecondPlaceNamingAFolderCalledLikeTheTool) {
    registry.setString(FolderKey, u"MSINFO"_s, folder.path());
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"MSINFO32.EXE"_s));
    EXPECT_EQ(find(), std::nullopt);
}

// A multi-string is found but gives no text, so the folder is empty and the only path checked is
// the file name under the root. The check answers false, so the result is nullopt.
TEST_F(FindSysInfoProgram, SecondPlaceOfAnotherTypeLooksAtTheRoot) {
    registry.setValue(FolderKey, u"MSINFO"_s, RegistryType::MultiString, QByteArray("a\0\0", 3));
    QStringList asked;
    const auto result = findSysInfoProgram(registry, [&](const QString& p) {
        asked.push_back(p);
        return false;
    });
    EXPECT_EQ(result, std::nullopt);
    EXPECT_EQ(asked, QStringList{u"/MSINFO32.EXE"_s});
}

// Both places are tried: two opening attempts are recorded.
TEST_F(FindSysInfoProgram, NeitherPlace) {
    EXPECT_EQ(find(), std::nullopt);
    EXPECT_EQ(registry.opened.size(), 2U);
}

// Even with the tool present, keys that refuse reading yield nothing from either place.
TEST_F(FindSysInfoProgram, KeysThatRefuseReading) {
    registry.setString(PathKey, u"PATH"_s, u"/usr/bin/tool"_s);
    registry.setString(FolderKey, u"MSINFO"_s, folder.path());
    putTool();
    registry.keys[PathKey.toUpper()].refusedAccess = RegistryAccess::Read;
    registry.keys[FolderKey.toUpper()].refusedAccess = RegistryAccess::Read;
    EXPECT_EQ(find(), std::nullopt);
}

TEST(SysInfoMessage, Text) {
    EXPECT_EQ(sysInfoUnavailableMessage(), u"現時点ではｼｽﾃﾑ情報を使用できません"_s);
    // size() counts UTF-16 code units; each half-width character counts as one.
    EXPECT_EQ(sysInfoUnavailableMessage().size(), 19);
}

} // namespace
