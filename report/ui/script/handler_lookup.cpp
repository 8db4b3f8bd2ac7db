/*
 * Scans the script one line at a time for a routine's heading, then for the line an editor should
 * open on. routineBodyLine takes findRoutineLine's result as its starting line.
 */
#include "handler_lookup.h"

#include <QRegularExpression>
#include <QStringList>

namespace kestrova::report::ui {

std::optional<int> findRoutineLine(const QString& script, const QString& name)
{
    // The name is escaped so its characters match literally, and \b keeps "Foo" from matching a
    // heading for "FooBar".
    const QRegularExpression heading(
        QStringLiteral(R"(^\s*(procedure|function)\s+%1\b)").arg(QRegularExpression::escape(name)),
        QRegularExpression::CaseInsensitiveOption);
    const QStringList lines = script.split(u'\n');
    for (int i = 0; i < lines.size(); ++i)
        if (heading.match(lines[i]).hasMatch())
            return i;
    return std::nullopt;
}

int routineBodyLine(const QString& script, int headingLine)
{
    static const QRegularExpression begin(QStringLiteral(R"(\bbegin\b)"), QRegularExpression::CaseInsensitiveOption);
    const QStringList lines = script.split(u'\n');
    for (int i = headingLine; i < lines.size(); ++i)
        if (begin.match(lines[i]).hasMatch())
            return std::min(i + 1, static_cast<int>(lines.size()) - 1);
    return headingLine;
}

} // namespace kestrova::report::ui
