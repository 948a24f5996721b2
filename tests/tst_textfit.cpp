// Every text in every language fits its control at zoom 1 on an 800 x 600
// screen and at 1.8 on a 1920 x 1080 one: a caption inside its button's
// bevel, a line inside its label, a label inside its window and clear of
// the others. A button shrinks a long caption's font, but never much: the
// translations are chosen short. A caption on two lines breaks where a
// reader breaks: at a space, or in a language written without spaces
// where the text marks it, never inside a word.
#include "support/ShownTexts.h"
#include "program/Language.h"
#include "platform/Fonts.h"
#include "platform/HoldButton.h"
#include "windows/GrownUpsGate.h"
#include "platform/Zoom.h"

#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

#include <algorithm>
#include <vector>

namespace {

// A caption drawn smaller than this share of its design size would be a
// translation too long for its button.
constexpr double LeastShare = 0.85;

int captionRoom(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QStyle *style = button->style();
    return style->subElementRect(QStyle::SE_PushButtonContents, &option, button).width()
           - 2 * style->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
}

QString where(const QString &state, const QString &text)
{
    return state + QLatin1String(": '") + text + QLatin1Char('\'');
}

// What is wrong with the texts of `window` as it stands; empty when nothing is.
QStringList misfits(QWidget *window, const QString &state, int designButtonPixels, platform::Zoom zoom)
{
    // The sizes of the labels' fonts in the designs, smallest first.
    std::vector<int> designLabelPixels;
    for (const double points : {9.0, 12.0, 14.25, 15.75, 18.0, 27.75})
        designLabelPixels.push_back(platform::toQFont({{}, points}, zoom).pixelSize());
    QStringList wrong;
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        if (!button->isVisible())
            continue;
        const QString caption = button->text().replace(QLatin1String("&&"), QLatin1String("&"));
        const int wide = QFontMetrics(button->font()).horizontalAdvance(caption);
        if (wide > captionRoom(button))
            wrong << where(state, caption) + QStringLiteral(" is %1 px in a button with room for %2").arg(wide).arg(captionRoom(button));
        if (button->font().pixelSize() < platform::legiblePixels)
            wrong << where(state, caption) + QStringLiteral(" shrunk to %1 px, too small to read").arg(button->font().pixelSize());
        if (button->font().pixelSize() < LeastShare * designButtonPixels)
            wrong << where(state, caption) + QStringLiteral(" shrunk to %1 px of %2").arg(button->font().pixelSize()).arg(designButtonPixels);
    }
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const int wide = QFontMetrics(label->font()).horizontalAdvance(label->text());
        if (wide > label->contentsRect().width())
            wrong << where(state, label->text()) + QStringLiteral(" is %1 px in a label %2 px wide").arg(wide).arg(label->contentsRect().width());
        // A size none of the design's fonts has is one shrunk from the next
        // larger, at the least.
        const int pixels = label->font().pixelSize();
        if (pixels < platform::legiblePixels)
            wrong << where(state, label->text()) + QStringLiteral(" shrunk to %1 px, too small to read").arg(pixels);
        const auto larger = std::find_if(designLabelPixels.begin(), designLabelPixels.end(),
                                         [pixels](int design) { return design >= pixels; });
        if (larger != designLabelPixels.end() && *larger != pixels && pixels < LeastShare * *larger)
            wrong << where(state, label->text()) + QStringLiteral(" shrunk to %1 px of %2").arg(pixels).arg(*larger);
        QWidget *parent = label->parentWidget();
        if (!parent->rect().contains(label->geometry()))
            wrong << where(state, label->text()) + QStringLiteral(" runs out of its window or frame: %1,%2 %3 x %4 in %5 x %6").arg(label->x()).arg(label->y()).arg(label->width()).arg(label->height()).arg(parent->width()).arg(parent->height());
        // Pieces lie anywhere while they are played: only other labels
        // and buttons count then.
        for (QObject *child : parent->children()) {
            auto *other = qobject_cast<QWidget *>(child);
            if (!other || other == label || !other->isVisible() || other->isWindow())
                continue;
            const bool control = qobject_cast<QLabel *>(other) || qobject_cast<QAbstractButton *>(other);
            if ((control || state != QLatin1String("playing")) && other->geometry().intersects(label->geometry()))
                wrong << where(state, label->text()) + QStringLiteral(" overlaps a %1 at %2,%3")
                                                         .arg(QLatin1String(other->metaObject()->className()))
                                                         .arg(other->x()).arg(other->y());
        }
    }
    for (QGroupBox *frame : window->findChildren<QGroupBox *>()) {
        const int wide = QFontMetrics(frame->font()).horizontalAdvance(frame->title());
        if (wide + 16 * zoom.factor() > frame->width())
            wrong << where(state, frame->title()) + QLatin1String(" runs past its frame");
    }
    return wrong;
}

// The text as a line shows it: without the marks of where it may break.
QString unmarked(QString text)
{
    return text.remove(QChar(0x200B)).trimmed();
}

// Why `lines` is not `text` broken between words; empty when it is. A line
// may end only at a space (an ideographic one too) or a zero-width space.
QString brokenInsideAWord(const QString &text, const QStringList &lines)
{
    if (lines.size() == 1 && lines[0] == unmarked(text))
        return {};
    if (lines.size() == 2) {
        for (qsizetype at = 1; at + 1 < text.size(); ++at) {
            const QChar c = text[at];
            const bool betweenWords = c == QLatin1Char(' ') || c == QChar(0x3000) || c == QChar(0x200B);
            if (betweenWords && unmarked(text.left(at)) == lines[0] && unmarked(text.mid(at + 1)) == lines[1])
                return {};
        }
    }
    return QStringLiteral("'%1' drawn as '%2'").arg(unmarked(text), lines.join(QLatin1String("' / '")));
}

} // namespace

class TestTextFit : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { language::install({}); }

    void everyTextFits_data()
    {
        QTest::addColumn<QString>("language"); // empty: the game's own Japanese
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QSize>("screen");
        for (const QString &language : QStringList{QString(), "en", "de", "fr", "es", "zh_CN"}) {
            const QString name = language.isEmpty() ? QStringLiteral("ja") : language;
            QTest::newRow(qPrintable(name + " at 1, 800 x 600")) << language << 1.0 << QSize(800, 600);
            QTest::newRow(qPrintable(name + " at 1.8, 1920 x 1080")) << language << 1.8 << QSize(1920, 1080);
        }
    }
    void everyTextFits()
    {
        QFETCH(QString, language);
        QFETCH(double, zoom);
        QFETCH(QSize, screen);
        QVERIFY(language::install(language));
        const platform::Zoom zoomed(zoom);
        const int designButtonPixels = platform::toQFont({{}, 14.25}, zoomed).pixelSize();
        QStringList wrong;
        int looks = 0;
        const Look check = [&](QWidget *window, const QString &state) {
            ++looks;
            wrong << misfits(window, state, designButtonPixels, zoomed);
        };
        lookAtSplash(check, zoomed);
        Harness harness(screen.width(), screen.height());
        playThrough(harness, check, zoomed);
        QCOMPARE(looks, 8);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // The grown-ups' button, drawn by itself: in every language and at
    // every zoom down to 0.8 on a 640 x 480 screen, its caption lies
    // inside it, on two lines where one is too long, broken between words
    // ("おとなの / コーナー"), and never smaller than can be read; so do
    // the minutes it waits after a wrong answer, which it shows instead.
    void cornerButtonReadable_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("zoom");
        for (const QString &language : QStringList{QString(), "en", "de", "fr", "es", "zh_CN"})
            for (const double zoom : {0.8, 1.0, 1.8})
                QTest::newRow(qPrintable((language.isEmpty() ? QStringLiteral("ja") : language) + " at "
                                         + QString::number(zoom)))
                    << language << zoom;
    }
    void cornerButtonReadable()
    {
        QFETCH(QString, language);
        QFETCH(double, zoom);
        QVERIFY(language::install(language));
        Harness harness(int(800 * zoom), int(600 * zoom));
        GameWindow &game = harness.openGame(platform::Zoom(zoom));
        const platform::HoldButton &button = game.grownUpsButton;
        const QFont shown = button.shownFont();
        QVERIFY2(shown.pixelSize() >= platform::legiblePixels,
                 qPrintable(QStringLiteral("'%1' at %2 px").arg(button.text()).arg(shown.pixelSize())));
        QVERIFY2(platform::captionFits(shown, button.text(), button.captionRoom().size()),
                 qPrintable(QStringLiteral("'%1' at %2 px in %3 x %4").arg(button.text()).arg(shown.pixelSize())
                                .arg(button.captionRoom().width()).arg(button.captionRoom().height())));
        QVERIFY(shown.pixelSize() <= button.widget()->font().pixelSize());

        const QStringList lines = button.shownLines();
        const QString broken = brokenInsideAWord(button.text(), lines);
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
        // Too long for one line at every size, as a reader breaks it.
        if (language.isEmpty())
            QCOMPARE(lines, (QStringList{QStringLiteral("おとなの"), QStringLiteral("コーナー")}));
        const QSize room = button.captionRoom().size();
        for (const int minutes : {1, 16}) {
            const QString wait = GrownUpsGate::waitText(minutes);
            const QFont font = platform::fitCaption(button.widget()->font(), wait, room);
            QVERIFY2(font.pixelSize() >= platform::legiblePixels && platform::captionFits(font, wait, room),
                     qPrintable(QStringLiteral("'%1' at %2 px").arg(wait).arg(font.pixelSize())));
            const QString waitBroken = brokenInsideAWord(wait, platform::captionLines(font, wait, room.width()));
            QVERIFY2(waitBroken.isEmpty(), qPrintable(waitBroken));
        }
    }

    // The rule of two lines itself: a break only at a space or a marked
    // place, at the one that leaves the longer line shortest; a text with
    // no such place stays on one line, however long, and is shrunk
    // instead.
    void captionsBreakBetweenWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        const QChar mark(0x200B);
        QTest::newRow("marked Japanese") << QStringLiteral("おとなの") + mark + QStringLiteral("コーナー")
                                         << QStringList{"おとなの", "コーナー"};
        QTest::newRow("Japanese unmarked") << QStringLiteral("おとなのコーナー") << QStringList{"おとなのコーナー"};
        QTest::newRow("spaces, the middle one") << QStringLiteral("Rincón de los padres")
                                                << QStringList{"Rincón de", "los padres"};
        QTest::newRow("one long word") << QStringLiteral("Elternzimmerecke") << QStringList{"Elternzimmerecke"};
        QTest::newRow("an ideographic space") << QStringLiteral("かぞくの　しゃしんを") << QStringList{"かぞくの", "しゃしんを"};
        QTest::newRow("marks besides the break") << QStringLiteral("いちばん") + mark + QStringLiteral("おおきい ")
                                                        + mark + QStringLiteral("かず")
                                                 << QStringList{"いちばん", "おおきい かず"};
    }
    void captionsBreakBetweenWords()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        const QFont font = platform::toQFont({{}, 12}, platform::Zoom());
        // A room narrower than the text, wide enough for its longest word.
        const int width = QFontMetrics(font).horizontalAdvance(unmarked(text)) * 2 / 3;
        const QStringList drawn = platform::captionLines(font, text, width);
        QCOMPARE(drawn, lines);
        QVERIFY2(brokenInsideAWord(text, drawn).isEmpty(), qPrintable(brokenInsideAWord(text, drawn)));
    }

    // The rule itself: a caption wider than its button is drawn smaller,
    // just enough; one that fits keeps the design's size; and the button
    // gets its size back with a shorter text or more room.
    void aButtonShrinksJustEnough()
    {
        Harness harness;
        GameWindow &game = harness.openGame();
        auto *button = static_cast<QPushButton *>(game.quitButton.widget());
        const int design = platform::toQFont({{}, 14.25}, platform::Zoom()).pixelSize();
        QCOMPARE(button->font().pixelSize(), design);

        const QString longCaption = QStringLiteral("Wiederholungsspiel");
        game.quitButton.setText(longCaption);
        const int shrunk = button->font().pixelSize();
        QVERIFY(shrunk < design);
        QVERIFY(QFontMetrics(button->font()).horizontalAdvance(longCaption) <= captionRoom(button));
        QFont oneLarger = button->font();
        oneLarger.setPixelSize(shrunk + 1);
        QVERIFY(QFontMetrics(oneLarger).horizontalAdvance(longCaption) > captionRoom(button));

        game.quitButton.setWidth(game.quitButton.width() * 2);
        QCOMPARE(button->font().pixelSize(), design);
        game.quitButton.setWidth(game.quitButton.width() / 2);
        QCOMPARE(button->font().pixelSize(), shrunk);
        game.quitButton.setText(QStringLiteral("Ende"));
        QCOMPARE(button->font().pixelSize(), design);
    }

    // The same for a label of fixed size, the clock; a label that grows
    // with its text never shrinks it.
    void aFixedLabelShrinksJustEnough()
    {
        Harness harness;
        GameWindow &game = harness.openGame();
        QWidget *clock = game.clockLabel.widget();
        const int design = platform::toQFont({{}, 18}, platform::Zoom()).pixelSize();
        QCOMPARE(clock->font().pixelSize(), design);
        const QString longLine = QStringLiteral("Verbleibende Zeit");
        game.clockLabel.setText(longLine);
        QVERIFY(clock->font().pixelSize() < design);
        QVERIFY(QFontMetrics(clock->font()).horizontalAdvance(longLine) <= clock->contentsRect().width());
        game.clockLabel.setText(QStringLiteral("88"));
        QCOMPARE(clock->font().pixelSize(), design);

        const int resultPixels = game.resultLabel.widget()->font().pixelSize();
        game.resultLabel.setText(longLine + longLine);
        QCOMPARE(game.resultLabel.widget()->font().pixelSize(), resultPixels);
        QVERIFY(game.resultLabel.widget()->width() > QFontMetrics(game.resultLabel.widget()->font()).horizontalAdvance(longLine));
    }
};

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
