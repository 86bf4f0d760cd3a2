/*
 * Writes a result record as code page 932 bytes, one quoted field per line, and reads fields back
 * from such files. FieldReader walks the raw bytes once, deciding from each field's first
 * non-blank byte whether it is quoted. decodeResultFile splits the bytes with resultFileFields and
 * then decodes each field to text. writeResultFile encodes the whole record before writing
 * anything, so a refused character leaves the file on disk untouched.
 */
#include "ResultFile.h"

#include <utility>

#include "common/CodePage932.h"
#include "common/WheelTypes.h"
#include "common/WholeFile.h"

using namespace Qt::StringLiterals;

namespace kl {
namespace {

// Splits a file into fields by the sequential-field convention, on the raw bytes: the quote, comma,
// blank and line-end bytes never occur inside a double-byte character of code page 932.
class FieldReader {
public:
    // The reader only views the bytes, so they must outlive it.
    explicit FieldReader(QByteArrayView bytes) : bytes_(bytes) {}

    // The next field's bytes, or nothing when the file has ended.
    std::optional<QByteArray> next() {
        skipBlanks();
        // A file ending in a line end yields no extra empty field, because consumeSeparator has
        // already passed it.
        if (atEnd()) {
            return std::nullopt;
        }
        // Blanks before an opening quote are skipped, so `  "a"` reads as the quoted field a.
        return peek() == '"' ? quoted() : unquoted();
    }

private:
    bool atEnd() const { return pos_ >= bytes_.size(); }
    char peek() const { return bytes_[pos_]; }
    static bool isBlank(char c) { return c == ' ' || c == '\t'; }

    void skipBlanks() {
        while (!atEnd() && isBlank(peek())) {
            ++pos_;
        }
    }

    // A comma or one line end (CR LF, CR or LF) closes a field.
    void consumeSeparator() {
        if (atEnd()) {
            return;
        }
        if (peek() == ',' || peek() == '\n') {
            ++pos_;
        } else if (peek() == '\r') {
            ++pos_;
            if (!atEnd() && peek() == '\n') {
                ++pos_;
            }
        }
    }

    // For `"a""b",x` the field is a"b. A quote with no closing partner runs the field to the end
    // of the file. Bytes between the closing quote and the next separator are not dropped: they
    // begin the next field.
    QByteArray quoted() {
        ++pos_;
        QByteArray text;
        while (!atEnd()) {
            const char c = bytes_[pos_++];
            if (c == '"') {
                if (atEnd() || peek() != '"') {
                    break;
                }
                ++pos_;
            }
            text += c;
        }
        skipBlanks();
        consumeSeparator();
        return text;
    }

    // Two commas in a row give an empty field here. Trailing blanks are trimmed; leading ones were
    // skipped by next.
    QByteArray unquoted() {
        const qsizetype start = pos_;
        while (!atEnd() && peek() != ',' && peek() != '\r' && peek() != '\n') {
            ++pos_;
        }
        qsizetype end = pos_;
        while (end > start && isBlank(bytes_[end - 1])) {
            --end;
        }
        consumeSeparator();
        return bytes_.sliced(start, end - start).toByteArray();
    }

    QByteArrayView bytes_;
    qsizetype pos_ = 0;
};

} // namespace

std::variant<QByteArray, UnencodableCharacter> encodeResultFile(const ResultRecord& record) {
    QByteArray file;
    for (int k = 0; k < kResultRecordSize; ++k) {
        // The record's text is copied, so doubling its quotes leaves the record as it was.
        QString text = record[k];
        // Doubled, an inner quote reads back as itself instead of ending the field early.
        text.replace(u'"', u"\"\""_s);
        const auto encoded = encodeCodePage932(text);
        // The first character that cannot be encoded ends the encoding and returns no bytes at
        // all.
        if (const auto* bad = std::get_if<char32_t>(&encoded)) {
            return UnencodableCharacter{*bad};
        }
        file += '"';
        file += std::get<QByteArray>(encoded);
        // Every field, the last included, ends in CR LF; `say "hi"` is written as `"say ""hi"""`
        // followed by CR LF.
        file += "\"\r\n";
    }
    return file;
}

std::vector<QByteArray> resultFileFields(QByteArrayView bytes) {
    std::vector<QByteArray> fields;
    FieldReader reader(bytes);
    // Reading stops after 37 fields, and anything after them is ignored.
    while (fields.size() < std::size_t(kResultFileSlotCount)) {
        std::optional<QByteArray> field = reader.next();
        if (!field) {
            break;
        }
        fields.push_back(std::move(*field));
    }
    return fields;
}

ResultFileSlots decodeResultFile(QByteArrayView bytes) {
    // Slots start empty and only those with a field are filled, so a 36-field file leaves the 37th
    // slot empty.
    ResultFileSlots slots;
    const std::vector<QByteArray> fields = resultFileFields(bytes);
    for (std::size_t k = 0; k < fields.size(); ++k) {
        slots[k] = decodeCodePage932(fields[k]);
    }
    return slots;
}

std::optional<ResultSaveFailure> writeResultFile(const QString& path, const ResultRecord& record) {
    const auto encoded = encodeResultFile(record);
    if (const auto* bad = std::get_if<UnencodableCharacter>(&encoded)) {
        return *bad;
    }
    const QByteArray& bytes = std::get<QByteArray>(encoded);
    if (const std::optional<QString> reason = writeWholeFile(path, bytes)) {
        return FileWriteFailure{path, *reason};
    }
    return std::nullopt;
}

// Both kinds of failure share the same headline, and only the details after it differ.
QString resultSaveFailureMessage(const ResultSaveFailure& failure) {
    const QString headline = u"解析結果を保存できませんでした。"_s;
    if (const auto* bad = std::get_if<UnencodableCharacter>(&failure)) {
        return unwritableCharacterMessage(headline, bad->character);
    }
    const auto& write = std::get<FileWriteFailure>(failure);
    return fileSaveFailureMessage(headline, write.path, write.reason);
}

} // namespace kl
