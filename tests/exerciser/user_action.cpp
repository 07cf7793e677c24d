// SPDX-License-Identifier: GPL-3.0-or-later
#include "user_action.h"

#include <QStringList>

#include <array>

namespace kubalia::exerciser {
namespace {

using Kind = UserAction::Kind;

// What each kind is called in the text and which fields follow the word.
struct KindFormat {
    Kind kind;
    const char* word;
    bool window;
    bool target;
    bool count;
};

// toText and fromText both work from this table, so a new kind needs one row here with a word of
// its own; formatOf treats a kind without a row as the first, click.
constexpr std::array kFormats = {
    KindFormat{Kind::Click, "click", true, true, false},
    KindFormat{Kind::Burst, "burst", true, true, true},
    KindFormat{Kind::Menu, "menu", true, true, false},
    KindFormat{Kind::Accel, "accel", true, true, false},
    KindFormat{Kind::Shortcut, "shortcut", true, true, false},
    KindFormat{Kind::Key, "key", true, true, false},
    KindFormat{Kind::Close, "close", true, false, false},
    KindFormat{Kind::CloseUnder, "close-under-dialog", true, false, false},
    KindFormat{Kind::Tick, "tick", true, false, true},
    KindFormat{Kind::Wait, "wait", false, false, true},
    KindFormat{Kind::Resize, "resize", true, true, false},
    KindFormat{Kind::Maximise, "maximise", true, false, false},
    KindFormat{Kind::Restore, "restore", true, false, false},
};

const KindFormat& formatOf(Kind kind)
{
    for (const KindFormat& f : kFormats) {
        if (f.kind == kind)
            return f;
    }
    return kFormats.front();
}

// Names are single words in the text: "%" and spaces are escaped.
QString encoded(QString name)
{
    // The percent sign goes first, or the one in a fresh "%20" would be escaped again. "a b%"
    // becomes "a%20b%25".
    return name.replace(u'%', QLatin1String("%25")).replace(u' ', QLatin1String("%20"));
}

QString decoded(QString word)
{
    // The reverse order of encoded(): the name "%20" is written "%2520", and undoing "%25" first
    // would leave a "%20" that then turns into a space.
    return word.replace(QLatin1String("%20"), QLatin1String(" ")).replace(QLatin1String("%25"), QLatin1String("%"));
}

} // namespace

QString UserAction::toText() const
{
    const KindFormat& f = formatOf(kind);
    QStringList words{QString::fromLatin1(f.word)};
    if (f.window)
        words << encoded(window);
    if (f.target)
        words << encoded(target);
    if (f.count)
        words << QString::number(count);
    return words.join(u' ');
}

std::optional<UserAction> UserAction::fromText(const QString& text)
{
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return std::nullopt;
    for (const KindFormat& f : kFormats) {
        if (words.front() != QLatin1String(f.word))
            continue;
        // Each flag adds 0 or 1: burst needs 1+1+1+1 = 4 words, wait 1+0+0+1 = 2. Extra words are
        // refused like missing ones.
        const qsizetype expected = 1 + f.window + f.target + f.count;
        if (words.size() != expected)
            return std::nullopt;
        UserAction action;
        action.kind = f.kind;
        // Words are taken in the order toText writes them: window, target, count.
        qsizetype next = 1;
        if (f.window)
            action.window = decoded(words[next++]);
        if (f.target)
            action.target = decoded(words[next++]);
        if (f.count) {
            bool ok = false;
            action.count = words[next].toInt(&ok);
            // toInt clears ok for text that is no number or does not fit an int; negative counts
            // are refused as well.
            if (!ok || action.count < 0)
                return std::nullopt;
        }
        return action;
    }
    return std::nullopt;
}

} // namespace kubalia::exerciser
