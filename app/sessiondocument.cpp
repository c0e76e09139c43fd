#include "app/sessiondocument.h"

#include <QDomDocument>
#include <QDomElement>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>

namespace {

const char *const stepNames[] = {"beat", "state", "startSample", "endSample", "semitone", "interp"};

QString *stepField(SessionDocument::Step &step, int i)
{
    QString *fields[] = {&step.beat, &step.state, &step.startSample, &step.endSample, &step.semitone, &step.interp};
    return fields[i];
}

QDomElement textElement(QDomDocument &doc, const QString &name, const QString &text)
{
    QDomElement e = doc.createElement(name);
    e.appendChild(doc.createTextNode(text));
    return e;
}

// What XML 1.0 cannot hold, not even as a character reference, and a path may: the
// control characters other than tab, line feed and return, U+FFFE and U+FFFF.
bool outsideXml(QChar c)
{
    const ushort u = c.unicode();
    return (u < 0x20 && u != '\t' && u != '\n' && u != '\r') || u == 0xfffe || u == 0xffff;
}

// A value holding such characters is written with them (and every "%") percent-encoded as
// UTF-8, and marked escaped="1"; any other value is written as it is.
QDomElement valueElement(QDomDocument &doc, const QString &name, const QString &text)
{
    if (std::none_of(text.begin(), text.end(), outsideXml))
        return textElement(doc, name, text);
    QString escaped;
    for (const QChar c : text) {
        if (c != '%' && !outsideXml(c)) {
            escaped += c;
            continue;
        }
        for (const char byte : QString(c).toUtf8())
            escaped += QString::asprintf("%%%02X", uchar(byte));
    }
    QDomElement e = textElement(doc, name, escaped);
    e.setAttribute("escaped", qlonglong(1));
    return e;
}

QString valueText(const QDomElement &e)
{
    if (e.attribute("escaped") != QLatin1String("1"))
        return e.text();
    return QString::fromUtf8(QByteArray::fromPercentEncoding(e.text().toUtf8()));
}

// The prefixes that hold further values ("toolsTab", "toolsTab/tempo", ...).
const QSet<QString> &groupKeys()
{
    static const QSet<QString> groups = [] {
        QSet<QString> g;
        for (const QString &key : SessionDocument::valueKeys()) {
            for (int slash = key.indexOf('/'); slash > 0; slash = key.indexOf('/', slash + 1))
                g.insert(key.left(slash));
        }
        return g;
    }();
    return groups;
}

const QSet<QString> &leafKeys()
{
    static const QSet<QString> leaves = [] {
        QSet<QString> l;
        for (const QString &key : SessionDocument::valueKeys())
            l.insert(key);
        return l;
    }();
    return leaves;
}

} // namespace

const QStringList &SessionDocument::valueKeys()
{
    static const QStringList keys = {
        "fileName", "looped", "loopStart", "loopEnd", "volume", "currentTab", "playbackPos", "scrollButton",
        "toolsTab/tempo/mode", "toolsTab/tempo/bpm", "toolsTab/tempo/knobValue", "toolsTab/tempo/state",
        "toolsTab/pitch/semitones", "toolsTab/pitch/fineTune", "toolsTab/pitch/knobValue", "toolsTab/pitch/state",
        // Ours: the pitch factor that plays, which the semitones keep only to a hundredth.
        "toolsTab/pitch/interp",
        "toolsTab/sourceSep/sepKnobValue", "toolsTab/sourceSep/widthKnobValue", "toolsTab/sourceSep/filterKnobValue",
        "toolsTab/sourceSep/hilo", "toolsTab/sourceSep/azimuthValue", "toolsTab/sourceSep/solo",
        "toolsTab/sourceSep/state",
        "chordsTab/openClosed", "chordsTab/neckType", "chordsTab/capo", "chordsTab/openContainerPos",
        "chordsTab/powerContainerPos", "chordsTab/finderChord",
        "riffsTab/powerButton", "riffsTab/currentRiff", "riffsTab/beatOffset",
        "plot/zoomCentrePos", "plot/zoomFactor"};
    return keys;
}

bool SessionDocument::sameRiffsAndSong(const SessionDocument &other) const
{
    for (int r = 0; r < riffCount; ++r) {
        const Riff &a = riffs[r];
        const Riff &b = other.riffs[r];
        if (a.length != b.length || a.lengthMax != b.lengthMax || a.hasSteps != b.hasSteps)
            return false;
        for (int k = 0; k < stepCount; ++k) {
            Step x = a.steps[k];
            Step y = b.steps[k];
            for (int i = 0; i < 6; ++i) {
                if (*stepField(x, i) != *stepField(y, i))
                    return false;
            }
        }
    }
    if (songLength != other.songLength || songLengthMax != other.songLengthMax)
        return false;
    return std::equal(std::begin(songSlots), std::end(songSlots), std::begin(other.songSlots));
}

QByteArray SessionDocument::toXml() const
{
    QDomDocument doc("PQXML");
    QDomElement root = doc.createElement("pqxml");
    doc.appendChild(root);

    // Groups are made (and placed) when their first value is written.
    QHash<QString, QDomElement> groups;
    groups.insert(QString(), root);
    for (const QString &key : valueKeys()) {
        const int slash = key.lastIndexOf('/');
        const QString parentKey = slash < 0 ? QString() : key.left(slash);
        if (!groups.contains(parentKey)) {
            QString built;
            for (const QString &part : parentKey.split('/')) {
                const QString next = built.isEmpty() ? part : built + '/' + part;
                if (!groups.contains(next)) {
                    QDomElement group = doc.createElement(part);
                    groups[built].appendChild(group);
                    groups.insert(next, group);
                }
                built = next;
            }
        }
        groups[parentKey].appendChild(valueElement(doc, key.mid(slash + 1), value(key)));
    }

    // The riffs and the song close the riff builder's group.
    QDomElement riffsTab = groups.value("riffsTab");
    for (int r = 0; r < riffCount; ++r) {
        QDomElement riff = doc.createElement("riff");
        riff.setAttribute("id", qlonglong(r));
        if (riffs[r].hasSteps)
            riff.setAttribute("hasSteps", qlonglong(1));
        riff.appendChild(textElement(doc, "riffLength", riffs[r].length));
        riff.appendChild(textElement(doc, "riffLengthMax", riffs[r].lengthMax));
        for (int k = 0; k < stepCount; ++k) {
            QDomElement step = doc.createElement("step");
            step.setAttribute("id", qlonglong(k));
            Step s = riffs[r].steps[k];
            for (int i = 0; i < 6; ++i)
                step.appendChild(textElement(doc, stepNames[i], *stepField(s, i)));
            riff.appendChild(step);
        }
        riffsTab.appendChild(riff);
    }
    QDomElement song = doc.createElement("song");
    song.appendChild(textElement(doc, "songLength", songLength));
    song.appendChild(textElement(doc, "songLengthMax", songLengthMax));
    for (int k = 0; k < songSlotCount; ++k) {
        QDomElement step = textElement(doc, "step", songSlots[k]);
        step.setAttribute("id", qlonglong(k));
        song.appendChild(step);
    }
    riffsTab.appendChild(song);
    // The DOM writes an element's attributes in the order of a hash seeded anew in every
    // run: a riff's come out id first, so that the same session is always the same text.
    QString text = doc.toString(1);
    static const QRegularExpression hasStepsFirst(QStringLiteral("<riff hasSteps=\"1\" id=\"(\\d+)\">"));
    text.replace(hasStepsFirst, QStringLiteral("<riff id=\"\\1\" hasSteps=\"1\">"));
    return text.toUtf8();
}

namespace {

void readRiff(const QDomElement &riffElement, SessionDocument::Riff &riff)
{
    int k = 0;
    for (QDomElement c = riffElement.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        const QString tag = c.tagName();
        if (tag == "riffLength") {
            riff.length = c.text();
        } else if (tag == "riffLengthMax") {
            riff.lengthMax = c.text();
        } else if (tag == "step") {
            // Steps count by their order in the riff; their ids are not read.
            if (k >= SessionDocument::stepCount)
                continue;
            SessionDocument::Step &step = riff.steps[k++];
            for (QDomElement f = c.firstChildElement(); !f.isNull(); f = f.nextSiblingElement()) {
                for (int i = 0; i < 6; ++i) {
                    if (f.tagName() == QLatin1String(stepNames[i]))
                        *stepField(step, i) = f.text();
                }
            }
        }
    }
}

// The tag that starts at `p` (just after its "<") ends at the first ">" outside a quoted
// value. Counts on the way the "=" outside quotes, which every attribute and namespace
// declaration has one of, and the "[" that opens a document type's declarations. Returns
// the end, or `end` when the tag does not close.
const char *tagEnd(const char *p, const char *end, int &equals, int &brackets)
{
    char quote = 0;
    for (; p < end; ++p) {
        const char c = *p;
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return p;
        } else if (c == '=') {
            ++equals;
        } else if (c == '[') {
            ++brackets;
        }
    }
    return end;
}

// Whether the document type whose text runs from p to end has no internal subset, or an
// empty one: nothing but white space between its "[" and "]", and nothing after them.
bool withoutDeclarations(const char *p, const char *end)
{
    char quote = 0;
    enum { Before, Inside, After } at = Before;
    for (; p < end; ++p) {
        const char c = *p;
        const bool space = c == ' ' || c == '\t' || c == '\n' || c == '\r';
        if (at == Before) {
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '[') {
                at = Inside;
            }
        } else if (at == Inside && c == ']') {
            at = After;
        } else if (!space && !(at == After && c == '>')) {
            return false;
        }
    }
    return at != Inside;
}

bool startsWith(const char *p, const char *end, const char *text)
{
    const size_t n = std::strlen(text);
    return size_t(end - p) >= n && std::memcmp(p, text, n) == 0;
}

// The position just past `marker` at or after p, or `end`.
const char *pastMarker(const char *p, const char *end, const char *marker)
{
    const int at = QByteArray::fromRawData(p, int(end - p)).indexOf(marker);
    return at < 0 ? end : p + at + std::strlen(marker);
}

// Walks the bytes once before any XML reader sees them, and stops at the first thing
// beyond the limits: the readers take the square of an element's attributes in time
// (minutes for the 200,000 a file of the size cap may hold on one element) before they
// report the element at all, and seconds over a million nodes. Comments, instructions and
// character data sections are stepped over, as their text may hold anything.
bool markupWithinLimits(const QByteArray &xml)
{
    const char *p = xml.constData();
    const char *const end = p + xml.size();
    int nodes = 0;
    while ((p = static_cast<const char *>(std::memchr(p, '<', size_t(end - p)))) != nullptr) {
        ++p;
        if (p < end && *p == '/') {
            p = static_cast<const char *>(std::memchr(p, '>', size_t(end - p)));
            if (!p)
                break;
            continue;
        }
        if (++nodes > SessionDocument::maximumNodes)
            return false;
        if (startsWith(p, end, "!--")) {
            p = pastMarker(p + 3, end, "-->");
        } else if (startsWith(p, end, "![CDATA[")) {
            p = pastMarker(p + 8, end, "]]>");
        } else if (startsWith(p, end, "?")) {
            p = pastMarker(p + 1, end, "?>");
        } else {
            // A document type's own declarations are refused here too: the readers take
            // the square of the attribute defaults they declare in time.
            int equals = 0;
            int brackets = 0;
            const char *const tag = p;
            const bool declaration = *p == '!';
            p = tagEnd(p, end, equals, brackets);
            if (equals > SessionDocument::maximumAttributes
                || (declaration && brackets > 0 && !withoutDeclarations(tag, p)))
                return false;
        }
    }
    return true;
}

// The place of the last digit of version="1.1" in the text's XML declaration, so that the
// text can be read as the 1.0 that both readers know; -1 when it declares no 1.1. The text
// may be UTF-8 (with or without its byte-order mark) or UTF-16 in either byte order.
int version11Digit(const QByteArray &xml)
{
    int at = 0;
    int width = 1;
    int low = 0; // the place of a character's low byte in its code unit
    if (xml.startsWith("\xef\xbb\xbf")) {
        at = 3;
    } else if (xml.startsWith("\xff\xfe") || xml.startsWith(QByteArray("<\0?\0", 4))) {
        at = xml.startsWith('<') ? 0 : 2;
        width = 2;
    } else if (xml.startsWith("\xfe\xff") || xml.startsWith(QByteArray("\0<\0?", 4))) {
        at = xml.startsWith('\0') ? 0 : 2;
        width = 2;
        low = 1;
    }
    // The declaration's first characters, all ASCII, and the byte place of each.
    QByteArray text;
    QVector<int> places;
    for (int i = at; i + width <= xml.size() && text.size() < 64; i += width) {
        if (width == 2 && xml.at(i + 1 - low) != '\0')
            break;
        text += xml.at(i + low);
        places << i + low;
    }
    static const QRegularExpression version(QStringLiteral("^<\\?xml[ \t\r\n]+version[ \t\r\n]*=[ \t\r\n]*([\"'])1\\.1\\1"));
    const QRegularExpressionMatch match = version.match(QString::fromLatin1(text));
    return match.hasMatch() ? places.at(match.capturedEnd() - 2) : -1;
}

// Whether a text read as 1.0 holds a line end that 1.1 reads as a line feed (U+0085,
// U+2028): then it is no plain 1.0.
bool holds11LineEnd(const QStringRef &text)
{
    return text.contains(QChar(0x85)) || text.contains(QChar(0x2028));
}

// Reads the text once without building anything: a session is plain elements and text.
// A document type with declarations, an entity other than the five of XML itself, or
// deeper nesting than a session may hold makes the text no session; the tree builder
// would expand such entities without limit and recurse once per level. A document type
// may name an outside file (which is never read). A text that declared XML 1.1 is read
// as 1.0 and must hold nothing that 1.1 reads otherwise.
bool isPlainSessionText(const QByteArray &xml, bool declared11)
{
    if (!markupWithinLimits(xml))
        return false;
    QXmlStreamReader reader(xml);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD: {
            const QByteArray dtd = reader.text().toUtf8();
            if (!reader.entityDeclarations().isEmpty() || !reader.notationDeclarations().isEmpty()
                || !withoutDeclarations(dtd.constData(), dtd.constData() + dtd.size()))
                return false;
            break;
        }
        case QXmlStreamReader::Characters:
            if (declared11 && holds11LineEnd(reader.text()))
                return false;
            break;
        case QXmlStreamReader::EntityReference:
            return false;
        case QXmlStreamReader::StartElement:
            if (++depth > SessionDocument::maximumDepth)
                return false;
            for (const QXmlStreamAttribute &attribute : reader.attributes()) {
                if (declared11 && holds11LineEnd(attribute.value()))
                    return false;
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return !reader.hasError();
}

} // namespace

bool SessionDocument::parse(const QByteArray &xml)
{
    if (xml.size() > maximumFileBytes)
        return false;
    QByteArray text = xml;
    const int digit = version11Digit(text);
    if (digit >= 0)
        text[digit] = '0';
    if (!isPlainSessionText(text, digit >= 0))
        return false;
    QDomDocument doc;
    if (!doc.setContent(text))
        return false;
    const QDomElement root = doc.documentElement();
    if (root.tagName() != "pqxml")
        return false;

    *this = SessionDocument();
    // Walks one level: values are stored, known groups are entered.
    std::function<void(const QDomElement &, const QString &)> walk = [&](const QDomElement &parent,
                                                                       const QString &prefix) {
        for (QDomElement c = parent.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
            const QString key = prefix.isEmpty() ? c.tagName() : prefix + '/' + c.tagName();
            if (leafKeys().contains(key)) {
                m_values.insert(key, valueText(c));
            } else if (key == "riffsTab/riff") {
                // A riff without an id is riff 0; one outside 0..5 is dropped.
                const QString idText = c.attribute("id", "0");
                bool ok = false;
                int id = idText.trimmed().toInt(&ok);
                if (!ok)
                    id = 0;
                if (id >= 0 && id < riffCount) {
                    readRiff(c, riffs[id]);
                    riffs[id].hasSteps = c.attribute("hasSteps").trimmed() == QLatin1String("1");
                }
            } else if (key == "riffsTab/song") {
                int slot = 0;
                for (QDomElement s = c.firstChildElement(); !s.isNull(); s = s.nextSiblingElement()) {
                    if (s.tagName() == "songLength")
                        songLength = s.text();
                    else if (s.tagName() == "songLengthMax")
                        songLengthMax = s.text();
                    else if (s.tagName() == "step" && slot < songSlotCount)
                        songSlots[slot++] = s.text();
                }
            } else if (groupKeys().contains(key)) {
                walk(c, key);
            }
        }
    };
    walk(root, QString());
    return true;
}
