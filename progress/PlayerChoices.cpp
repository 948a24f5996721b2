#include "PlayerChoices.h"

#include <QSettings>

#include <optional>

namespace {
const QString SoundKey = QStringLiteral("sound/on");

// The child's puzzle, in words and piece counts a parent can read in the
// settings file: pieces=16, shape=jigsaw.
const QString PiecesKey = QStringLiteral("child/pieces");
const QString GrowsKey = QStringLiteral("child/grows");
const QString GrowsUpToKey = QStringLiteral("child/growsUpToPieces");
const QString GrownKey = QStringLiteral("child/grownPieces");
const QString InARowKey = QStringLiteral("child/finishedInARow");
const QString ShapeKey = QStringLiteral("child/shape");
const QString GuideKey = QStringLiteral("child/guide");

const QString SquareWord = QStringLiteral("square");
const QString JigsawWord = QStringLiteral("jigsaw");

// A value read back: only what this game writes counts, anything else is
// nothing (QVariant would take "banana" for true and "9x" for 0).
std::optional<bool> flagOf(const QVariant &value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("false"))
        return false;
    return std::nullopt;
}

std::optional<int> wholeOf(const QVariant &value)
{
    bool ok = false;
    const int number = value.toString().trimmed().toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

// A grid from its number of pieces: 4 is 2 x 2 ... 100 is 10 x 10.
std::optional<int> gridOfPieces(const QVariant &value, progress::GridSizes sizes)
{
    const std::optional<int> pieces = wholeOf(value);
    if (!pieces)
        return std::nullopt;
    for (int grid = sizes.smallest; grid <= sizes.largest; ++grid)
        if (grid * grid == *pieces)
            return grid;
    return std::nullopt;
}

} // namespace

bool PlayerChoices::soundOn() const
{
    return QSettings().value(SoundKey, true).toBool();
}

void PlayerChoices::setSoundOn(bool on)
{
    QSettings().setValue(SoundKey, on);
}

progress::ChildPuzzleChoice PlayerChoices::childPuzzle(progress::GridSizes sizes) const
{
    const QSettings settings;
    progress::ChildPuzzleChoice choice;
    choice.grid = gridOfPieces(settings.value(PiecesKey), sizes).value_or(sizes.usual);
    choice.grows = flagOf(settings.value(GrowsKey)).value_or(false);
    choice.guide = flagOf(settings.value(GuideKey)).value_or(false);
    const QString shape = settings.value(ShapeKey).toString().trimmed().toLower();
    choice.shape = shape == JigsawWord ? PieceShape::Jigsaw : PieceShape::Square;

    progress::Growth &growth = choice.growth;
    growth.largest = gridOfPieces(settings.value(GrowsUpToKey), sizes).value_or(sizes.growsUpTo);
    growth.grid = gridOfPieces(settings.value(GrownKey), sizes).value_or(sizes.smallest);
    // A size past the largest set is one the grown-up has since lowered.
    if (growth.grid > growth.largest)
        growth.grid = growth.largest;
    // A row is counted up to three; anything else starts the row again.
    const int inARow = wholeOf(settings.value(InARowKey)).value_or(0);
    growth.finishedInARow = inARow >= 0 && inARow < 1000 ? inARow : 0;
    return choice;
}

bool PlayerChoices::setChildPuzzle(const progress::ChildPuzzleChoice &choice)
{
    QSettings settings;
    settings.setValue(PiecesKey, choice.grid * choice.grid);
    settings.setValue(GrowsKey, choice.grows);
    settings.setValue(GrowsUpToKey, choice.growth.largest * choice.growth.largest);
    settings.setValue(GrownKey, choice.growth.grid * choice.growth.grid);
    settings.setValue(InARowKey, choice.growth.finishedInARow);
    settings.setValue(ShapeKey, choice.shape == PieceShape::Jigsaw ? JigsawWord : SquareWord);
    settings.setValue(GuideKey, choice.guide);
    settings.sync();
    return settings.status() == QSettings::NoError;
}
