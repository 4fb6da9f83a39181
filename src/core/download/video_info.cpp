/*
 * Converts the info JSON to and from the metadata classes by walking tables of key and member
 * pointer pairs. The type of the member pointer picks the conversion, so reading, writing and
 * ordered text need no code per field. Reading passes a path such as "formats[2]." down through
 * nested objects so that an error can name the exact value. Writing has two routes: writeObject()
 * builds a QJsonObject, while orderedText() assembles the bytes itself to keep the table order.
 */
#include "core/download/video_info.h"

#include "core/library/ydl_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <QVariant>

#include <cmath>
#include <utility>
#include <variant>

// One table per class lists its fields in their documented order with the JSON key of each;
// reading, writing and the ordered text all walk the same table, so they cannot drift apart.

namespace {

// Ties a JSON key to a member of T. The alternatives of the variant are the complete set of
// supported member types; a new type needs a branch in both readObject() and fieldValue(), or
// their std::visit calls do not compile. The plain qint64 alternative stands for the lenient
// duration, unlike the optional one, which is read strictly.
template <class T> struct Field {
    const char *key;
    std::variant<std::optional<QString> T::*, std::optional<qint64> T::*,
                 std::optional<double> T::*, QStringList T::*, QList<Format> T::*,
                 QList<Thumbnail> T::*, qint64 T::*>
        member;
};

// Merges several lambdas into one callable by inheriting each call operator, so std::visit picks
// the lambda whose parameter matches the stored member pointer.
template <class... F> struct Overloaded : F... { using F::operator()...; };
template <class... F> Overloaded(F...) -> Overloaded<F...>;

// The list is static because an initializer_list only refers to its array: the array lives as long
// as the list it initialised, and callers keep using the returned reference.
const std::initializer_list<Field<Format>> &formatFields() {
    static const std::initializer_list<Field<Format>> fields = {
        {"url", &Format::url},
        {"ext", &Format::ext},
        {"width", &Format::width},
        {"height", &Format::height},
        {"protocol", &Format::protocol},
        {"resolution", &Format::resolution},
        {"dynamic_range", &Format::dynamicRange},
        {"aspect_ratio", &Format::aspectRatio},
        {"format_id", &Format::formatId},
        {"format", &Format::format},
    };
    return fields;
}

const std::initializer_list<Field<Thumbnail>> &thumbnailFields() {
    static const std::initializer_list<Field<Thumbnail>> fields = {
        {"url", &Thumbnail::url},
        {"width", &Thumbnail::width},
        {"height", &Thumbnail::height},
        {"id", &Thumbnail::id},
        {"resolution", &Thumbnail::resolution},
    };
    return fields;
}

// A member left out of this table is neither read nor written, yet the defaulted operator== still
// compares it. The position of a row also fixes the position of its key in toJsonText().
const std::initializer_list<Field<VideoInfo>> &videoInfoFields() {
    static const std::initializer_list<Field<VideoInfo>> fields = {
        {"id", &VideoInfo::id},
        {"title", &VideoInfo::title},
        {"description", &VideoInfo::description},
        {"duration", &VideoInfo::duration},
        {"timestamp", &VideoInfo::timestamp},
        {"creators", &VideoInfo::creators},
        {"channel", &VideoInfo::channel},
        {"uploader", &VideoInfo::uploader},
        {"uploader_id", &VideoInfo::uploaderId},
        {"view_count", &VideoInfo::viewCount},
        {"like_count", &VideoInfo::likeCount},
        {"repost_count", &VideoInfo::repostCount},
        {"comment_count", &VideoInfo::commentCount},
        {"track", &VideoInfo::track},
        {"artists", &VideoInfo::artists},
        {"channel_id", &VideoInfo::channelId},
        {"uploader_url", &VideoInfo::uploaderUrl},
        {"formats", &VideoInfo::formats},
        {"thumbnails", &VideoInfo::thumbnails},
        {"webpage_url", &VideoInfo::webpageUrl},
        {"original_url", &VideoInfo::originalUrl},
        {"display_id", &VideoInfo::displayId},
        {"fulltitle", &VideoInfo::fulltitle},
        {"duration_string", &VideoInfo::durationString},
        {"upload_date", &VideoInfo::uploadDate},
        {"artist", &VideoInfo::artist},
        {"creator", &VideoInfo::creator},
        {"format_id", &VideoInfo::formatId},
        {"url", &VideoInfo::url},
        {"ext", &VideoInfo::ext},
        {"width", &VideoInfo::width},
        {"height", &VideoInfo::height},
        {"protocol", &VideoInfo::protocol},
        {"resolution", &VideoInfo::resolution},
        {"dynamic_range", &VideoInfo::dynamicRange},
        {"aspect_ratio", &VideoInfo::aspectRatio},
        {"thumbnail", &VideoInfo::thumbnail},
        {"filename", &VideoInfo::filename},
    };
    return fields;
}

// Names the found type in the words of the error message. Undefined leaves the switch and shares
// the final return.
const char *typeName(const QJsonValue &v) {
    switch (v.type()) {
    case QJsonValue::Null:
        return "null";
    case QJsonValue::Bool:
        return "true/false";
    case QJsonValue::Double:
        return "a number";
    case QJsonValue::String:
        return "text";
    case QJsonValue::Array:
        return "a list";
    case QJsonValue::Object:
        return "an object";
    case QJsonValue::Undefined:
        break;
    }
    return "nothing";
}

// Builds the message from the path, the wanted type and the found one. Text in the width of the
// third format reads: "formats[2].width" should be an integer but is text.
[[noreturn]] void wrongType(const QString &where, const char *expected, const QJsonValue &found) {
    throw VideoInfoError(
        QStringLiteral("Damaged metadata: \"%1\" should be %2 but is %3")
            .arg(where, QLatin1StringView(expected), QLatin1StringView(typeName(found)))
            .toStdString());
}

// QJsonObject::value() gives Undefined for a missing key, so a missing key and an explicit null
// are treated alike by the readers.
bool isAbsent(const QJsonValue &v) {
    return v.isNull() || v.isUndefined();
}

std::optional<QString> readText(const QJsonValue &v, const QString &where) {
    if (isAbsent(v))
        return std::nullopt;
    if (!v.isString())
        wrongType(where, "text", v);
    return v.toString();
}

// JSON itself has one number type, so 640 and 640.0 are both integers; 640.5 is not.
std::optional<qint64> readInteger(const QJsonValue &v, const QString &where) {
    if (isAbsent(v))
        return std::nullopt;
    if (!v.isDouble())
        wrongType(where, "an integer", v);
    // The variant keeps a number stored as a 64-bit integer exact. Going through double would
    // round large values: 9007199254740993 would become 9007199254740992.
    const QVariant number = v.toVariant();
    if (number.typeId() == QMetaType::LongLong)
        return number.toLongLong();
    // Only numbers held as doubles get here. They must be finite, whole and within range before
    // the cast below, since casting a double that does not fit into qint64 is undefined behaviour.
    const double d = v.toDouble();
    // 2^63 is exactly representable; anything at or above it does not fit.
    if (!std::isfinite(d) || std::trunc(d) != d || std::fabs(d) >= 9223372036854775808.0)
        throw VideoInfoError(
            QStringLiteral("Damaged metadata: \"%1\" should be an integer but is %2")
                .arg(where, QString::number(d, 'g', 17))
                .toStdString());
    return static_cast<qint64>(d);
}

std::optional<double> readReal(const QJsonValue &v, const QString &where) {
    if (isAbsent(v))
        return std::nullopt;
    // isDouble() is true for whole numbers too, so an aspect ratio written as 1 is read as 1.0.
    if (!v.isDouble())
        wrongType(where, "a number", v);
    return v.toDouble();
}

// An absent value and an empty list both give an empty result, so the difference is lost and null
// is written back as []. Null inside the list is not skipped: it is an error like any other
// element that is not text.
QStringList readTextList(const QJsonValue &v, const QString &where) {
    if (isAbsent(v))
        return {};
    if (!v.isArray())
        wrongType(where, "a list of texts", v);
    QStringList result;
    const QJsonArray array = v.toArray();
    result.reserve(array.size());
    for (qsizetype i = 0; i < array.size(); ++i) {
        // The index goes into the path, so a number in second place of "creators" is reported as
        // "creators[1]".
        const QJsonValue element = array.at(i);
        if (!element.isString())
            wrongType(QStringLiteral("%1[%2]").arg(where).arg(i), "text", element);
        result.append(element.toString());
    }
    return result;
}

// The duration is read through its text form, so "12.5" and 12.5 both give 12; anything that
// is not a finite number in range (absent, null, true, "abc", a list) gives 0.
qint64 readDuration(const QJsonValue &v) {
    double seconds = 0;
    bool ok = false;
    if (v.isDouble()) {
        const QVariant number = v.toVariant();
        // A whole number is returned as it is, without the detour through double and its rounding.
        if (number.typeId() == QMetaType::LongLong)
            return number.toLongLong();
        seconds = v.toDouble();
        ok = true;
    } else if (v.isString()) {
        // Surrounding blanks are dropped first, so " 12.9 " gives 12.9 here and 12 in the end.
        // Text that is no number leaves ok false and leads to 0.
        seconds = v.toString().trimmed().toDouble(&ok);
    }
    if (!ok || !std::isfinite(seconds) || std::fabs(seconds) >= 9223372036854775808.0)
        return 0;
    // Truncation goes towards zero: 59.9 gives 59 and -1.5 gives -1. The range check above has to
    // come first, because the cast is undefined for larger values.
    return static_cast<qint64>(std::trunc(seconds));
}

// Declared ahead because readObjectList() and readObject() call each other.
template <class T>
T readObject(const QJsonObject &json, const std::initializer_list<Field<T>> &fields,
             const QString &prefix);

// Reads each element with the given table. One bad element throws and discards the whole list;
// there is no partial result.
template <class T>
QList<T> readObjectList(const QJsonValue &v, const QString &where,
                        const std::initializer_list<Field<T>> &fields) {
    if (isAbsent(v))
        return {};
    if (!v.isArray())
        wrongType(where, "a list of objects", v);
    QList<T> result;
    const QJsonArray array = v.toArray();
    result.reserve(array.size());
    for (qsizetype i = 0; i < array.size(); ++i) {
        // Naming the element before its type is checked lets both errors use it: "thumbnails[0]"
        // when the element is no object, "thumbnails[0].width" when a value inside it is wrong.
        const QString elementWhere = QStringLiteral("%1[%2]").arg(where).arg(i);
        const QJsonValue element = array.at(i);
        if (!element.isObject())
            wrongType(elementWhere, "an object", element);
        result.append(readObject(element.toObject(), fields, elementWhere + QLatin1Char('.')));
    }
    return result;
}

template <class T>
T readObject(const QJsonObject &json, const std::initializer_list<Field<T>> &fields,
             const QString &prefix) {
    T target;
    // Walks the table rather than the JSON, so keys the table does not know are ignored without an
    // error. Every member in the table is assigned, to an empty value when its key is absent.
    for (const Field<T> &field : fields) {
        const QString key = QLatin1StringView(field.key);
        const QString where = prefix + key;
        const QJsonValue v = json.value(key);
        // The stored member pointer selects the reader. The duration branch passes no path because
        // readDuration() never throws and so has nothing to report.
        std::visit(
            Overloaded{
                [&](std::optional<QString> T::*m) { target.*m = readText(v, where); },
                [&](std::optional<qint64> T::*m) { target.*m = readInteger(v, where); },
                [&](std::optional<double> T::*m) { target.*m = readReal(v, where); },
                [&](QStringList T::*m) { target.*m = readTextList(v, where); },
                [&](QList<Format> T::*m) { target.*m = readObjectList(v, where, formatFields()); },
                [&](QList<Thumbnail> T::*m) {
                    target.*m = readObjectList(v, where, thumbnailFields());
                },
                [&](qint64 T::*m) { target.*m = readDuration(v); },
            },
            field.member);
    }
    return target;
}

// An absent value becomes an explicit null, which keeps the key in the output and reads back as
// absent.
template <class O> QJsonValue optionalValue(const std::optional<O> &v) {
    return v ? QJsonValue(*v) : QJsonValue(QJsonValue::Null);
}

QJsonValue integerValue(const std::optional<qint64> &v) {
    return v ? QJsonValue(*v) : QJsonValue(QJsonValue::Null);
}

template <class T>
QJsonObject writeObject(const T &source, const std::initializer_list<Field<T>> &fields);

// toJson() of the element brings in that class's own table, so the nested objects need no table
// passed here.
template <class E> QJsonArray writeObjectList(const QList<E> &list) {
    QJsonArray array;
    for (const E &element : list)
        array.append(element.toJson());
    return array;
}

// Every branch returns QJsonValue because std::visit demands one common return type; hence the
// explicit wrapping of the arrays and of the plain number.
template <class T> QJsonValue fieldValue(const T &source, const Field<T> &field) {
    return std::visit(
        Overloaded{
            [&](std::optional<QString> T::*m) { return optionalValue(source.*m); },
            [&](std::optional<qint64> T::*m) { return integerValue(source.*m); },
            [&](std::optional<double> T::*m) { return optionalValue(source.*m); },
            [&](QStringList T::*m) { return QJsonValue(QJsonArray::fromStringList(source.*m)); },
            [&](QList<Format> T::*m) { return QJsonValue(writeObjectList(source.*m)); },
            [&](QList<Thumbnail> T::*m) { return QJsonValue(writeObjectList(source.*m)); },
            [&](qint64 T::*m) { return QJsonValue(source.*m); },
        },
        field.member);
}

// QJsonObject sorts its keys, so the table order does not survive here. Use orderedText() where
// the order counts.
template <class T>
QJsonObject writeObject(const T &source, const std::initializer_list<Field<T>> &fields) {
    QJsonObject json;
    for (const Field<T> &field : fields)
        json.insert(QLatin1StringView(field.key), fieldValue(source, field));
    return json;
}

// A single JSON value as compact text (QJsonDocument only writes arrays and objects).
QByteArray scalarText(const QJsonValue &v) {
    // Wraps the value in a one-element array, then cuts off the first and last byte: the text "a"
    // is written as ["a"], 5 bytes, of which the middle 3 remain. Text lists come this way too,
    // and only the outer brackets are removed from them.
    QByteArray text = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
    return text.mid(1, text.size() - 2);
}

// Joins the ordered text of the elements with commas; an empty list gives [].
template <class E> QByteArray orderedListText(const QList<E> &list) {
    QByteArray text = "[";
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i > 0)
            text += ',';
        text += list.at(i).toJsonText();
    }
    return text + ']';
}

template <class T>
QByteArray orderedText(const T &source, const std::initializer_list<Field<T>> &fields) {
    QByteArray text = "{";
    bool first = true;
    for (const Field<T> &field : fields) {
        if (!first)
            text += ',';
        first = false;
        // The key is written without escaping, so the table keys must not contain quotes,
        // backslashes or control characters.
        text += '"';
        text += field.key;
        text += "\":";
        // Object lists are caught before fieldValue(), which would turn their entries into
        // QJsonObject and sort the keys. get_if returns a pointer to the stored member pointer,
        // hence the double dereference.
        if (const auto *m = std::get_if<QList<Format> T::*>(&field.member))
            text += orderedListText(source.**m);
        else if (const auto *m = std::get_if<QList<Thumbnail> T::*>(&field.member))
            text += orderedListText(source.**m);
        else
            text += scalarText(fieldValue(source, field));
    }
    return text + '}';
}

} // namespace

// The prefix is empty because the entry is read on its own: an error names "width", not
// "formats[0].width".
Format Format::fromJson(const QJsonObject &json) {
    return readObject(json, formatFields(), QString());
}
QJsonObject Format::toJson() const {
    return writeObject(*this, formatFields());
}
QByteArray Format::toJsonText() const {
    return orderedText(*this, formatFields());
}

Thumbnail Thumbnail::fromJson(const QJsonObject &json) {
    return readObject(json, thumbnailFields(), QString());
}
QJsonObject Thumbnail::toJson() const {
    return writeObject(*this, thumbnailFields());
}
QByteArray Thumbnail::toJsonText() const {
    return orderedText(*this, thumbnailFields());
}

VideoInfo VideoInfo::fromJson(const QJsonObject &json) {
    return readObject(json, videoInfoFields(), QString());
}

// Separates two failures before any field is read: text that does not parse, reported with the
// parser's reason and offset, and valid JSON whose top level is something else, such as a list.
VideoInfo VideoInfo::fromJsonText(const QByteArray &text) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        throw VideoInfoError(QStringLiteral("Damaged metadata: not valid JSON (%1 at offset %2)")
                                 .arg(error.errorString())
                                 .arg(error.offset)
                                 .toStdString());
    if (!document.isObject())
        throw VideoInfoError("Damaged metadata: the JSON is not an object");
    return fromJson(document.object());
}

// Only VideoInfoError is turned into an empty result; other exceptions pass through. *error is
// written on failure alone, so a caller that reuses the string has to clear it first.
std::optional<VideoInfo> VideoInfo::tryFromJsonText(const QByteArray &text, QString *error) {
    try {
        return fromJsonText(text);
    } catch (const VideoInfoError &e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return std::nullopt;
    }
}

QJsonObject VideoInfo::toJson() const {
    return writeObject(*this, videoInfoFields());
}
QByteArray VideoInfo::toJsonText() const {
    return orderedText(*this, videoInfoFields());
}

// Parses the stored text anew on each call and throws VideoInfoError when it is damaged. Callers
// that need several fields should keep the result.
VideoInfo YdlFile::metadata() const {
    return VideoInfo::fromJsonText(metaData.toUtf8());
}
