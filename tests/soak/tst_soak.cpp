// A three-year-old at the mouse: a seeded random player presses every
// button, enabled or not, every thumbnail, the preview, and carries, drops,
// pokes and double-clicks pieces, free and fixed, before Start and after,
// while the clock ticks in between, over many games; now and then a parent
// edits the progress file, puts a folder in its place or takes it away. A
// model of the rules follows the game: after every single event, what a
// player sees (captions, buttons, the clock running, the pieces and where
// they lie, the thumbnails, the preview, the grid, the celebration, the
// progress file, messages) is checked against it, and so is the little the
// game keeps to itself that decides the next events (which pieces are
// fixed, whether one is carried, how many are home, the clock's next
// second, the level, the mode, the picture cut). The events reach the
// widgets as Qt delivers them: buttons and thumbnails get real clicks, the
// pieces get the mouse through the game window, so the piece under the
// pointer takes the press and keeps the mouse until the last button is let
// go.
//
// Every chance and every second of a run comes from one seed: the player's
// choices, the seed each Start throws the pieces with, and the clock, which
// ticks only when the player's dice say so. The seed is printed as a run
// starts, and again with the command that replays a failure:
//   TANAPIKO_SOAK_SEED=<seed> ctest -R soak_short
// TANAPIKO_SOAK_EVENTS sets a run's length.
#include "support/Harness.h"
#include "platform/Color.h"
#include "platform/Runtime.h"
#include "progress/HalfDonePuzzle.h"
#include "progress/LevelText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <map>

using namespace platform;

namespace {

// The same numbers from the same seed on every system.
class Dice {
public:
    explicit Dice(quint64 seed) : m_state(seed) {}
    quint64 next()
    {
        quint64 z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int below(int n) { return n <= 1 ? 0 : int(next() % quint64(n)); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool chance(double p) { return double(next() >> 11) * 0x1.0p-53 < p; }

private:
    quint64 m_state;
};

struct SoakFailure {
    QString what;
};

[[noreturn]] void fail(const QString &what)
{
    throw SoakFailure{what};
}

#define SOAK_CHECK(condition, ...)                                                             \
    do {                                                                                       \
        if (!(condition))                                                                      \
            fail(QStringLiteral(#condition " -- ") + QString(__VA_ARGS__));                    \
    } while (false)

// Every mouse event as a widget receives it, in order.
struct Delivery {
    QObject *receiver;
    QEvent::Type type;
    QPointF position;
    Qt::MouseButtons buttons;
};

class MouseRecorder : public QObject {
public:
    std::vector<Delivery> deliveries;
    qint64 paints = 0; // paint events that reached a widget

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            deliveries.push_back({receiver, event->type(), mouse->position(), mouse->buttons()});
            break;
        }
        case QEvent::Paint:
            ++paints;
            break;
        default:
            break;
        }
        return false;
    }
};

struct PieceView {
    Twips left = 0, top = 0, width = 0, height = 0;
    bool visible = false;
    QWidget *widget = nullptr;
};

// The game window's controls, numbered as they stand in the right-hand column.
enum Button { AdultButton = 1, ChildButton, StartButton, RestartButton, QuitButton };

// Everything of the game a player can see.
struct View {
    bool loaded = false;
    int pieces = 0; // the pieces cut, besides their template
    bool indexesContiguous = true;
    std::array<PieceView, 26> piece{};
    std::array<bool, 6> button{}; // enabled, by Button
    bool timer = false;
    QString clock, result; // the captions of the clock and the result line
    std::array<bool, 8> thumbnail{}; // visible: 1 ... 7 the thumbnails, 0 the preview
    std::vector<Form::Stroke> strokes; // the grid on the window's surface
    bool boardVisible = false;
    QSize previewSize;
    qint64 previewKey = 0; // which picture the preview shows
    qsizetype messages = 0;
    int ends = 0;
};

bool sameStroke(const Form::Stroke &a, const Form::Stroke &b)
{
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.color == b.color;
}

QString buttonText(int k)
{
    static const char *const texts[] = {"", "おとな", "こども", "スタート", "はじめから", "おわり"};
    return QString::fromUtf8(texts[k]);
}

QString differenceOf(const View &a, const View &b)
{
    auto differs = [](const char *what) { return QString::fromLatin1(what); };
    if (a.loaded != b.loaded) return differs("loaded");
    if (a.pieces != b.pieces) return differs("number of pieces");
    if (a.indexesContiguous != b.indexesContiguous) return differs("the pieces' numbers");
    for (int i = 1; i <= 25; ++i) {
        const PieceView &p = a.piece[i], &q = b.piece[i];
        if (p.left != q.left || p.top != q.top)
            return QStringLiteral("position of piece %1").arg(i);
        if (p.width != q.width || p.height != q.height)
            return QStringLiteral("size of piece %1").arg(i);
        if (p.visible != q.visible)
            return QStringLiteral("visibility of piece %1").arg(i);
        if (p.widget != q.widget)
            return QStringLiteral("the widget of piece %1").arg(i);
    }
    for (int k = AdultButton; k <= QuitButton; ++k)
        if (a.button[k] != b.button[k])
            return QStringLiteral("%1 enabled").arg(buttonText(k));
    if (a.timer != b.timer) return differs("the clock's timer");
    if (a.clock != b.clock) return differs("the clock's caption");
    if (a.result != b.result) return differs("the result line");
    for (int n = 0; n <= 7; ++n)
        if (a.thumbnail[n] != b.thumbnail[n])
            return n == 0 ? differs("the preview shown") : QStringLiteral("thumbnail %1 shown").arg(n);
    if (!std::equal(a.strokes.begin(), a.strokes.end(), b.strokes.begin(), b.strokes.end(), sameStroke))
        return differs("the grid");
    if (a.boardVisible != b.boardVisible) return differs("the board shown");
    if (a.previewSize != b.previewSize || a.previewKey != b.previewKey) return differs("the preview's picture");
    if (a.messages != b.messages) return differs("message boxes");
    if (a.ends != b.ends) return differs("program ends");
    return {};
}

QString resultTextAdult(Integer clockValue)
{
    return QStringLiteral("クリア！") + QString::number(clockValue) + QStringLiteral("秒");
}

QString resultTextChild(const QString &clock)
{
    return QStringLiteral("できた！") + clock + QStringLiteral("秒");
}

// The clock's start value, as the time limits of each level give it.
std::optional<Integer> startValue(Mode mode, Integer level)
{
    if (mode == Mode::Child)
        return Integer(0);
    static const Integer limits[] = {110, 100, 90, 80, 70, 70, 50, 1};
    if (level < 0 || level > 7)
        return std::nullopt;
    return limits[level];
}

int piecesOf(Mode mode)
{
    return mode == Mode::Adult ? 25 : 9;
}

// How the player behaves through one puzzle.
enum class Mood { Chaotic, Diligent, Clicker, Sleepy };

enum class Kind { Tick, Button, Thumbnail, Mouse };

struct Coverage {
    qint64 events = 0, windows = 0, families = 0, cuts = 0, starts = 0, finished = 0, piecesBeforeStart = 0,
           timeOuts = 0, stops = 0, levelUps = 0, snaps = 0, restarts = 0, unreadable = 0,
           ends = 0, disabledClicks = 0, fixedPresses = 0, clockEndsMidDrag = 0, doubleClicks = 0,
           windowClicks = 0, paints = 0, idleThumbnailClicks = 0, drops = 0, dropsKeptWithinReach = 0,
           celebrations = 0, restartsMidCelebration = 0, unreadableLevels = 0, progressEdits = 0,
           failedSaves = 0, silentFailedSaves = 0, savesAfterFailure = 0, savesRetriedAtEnd = 0,
           higherLevelsKept = 0, levelsKeptOverFile = 0, modeChoicesHiding = 0, backToPictures = 0,
           puzzlesBack = 0;
    int highestLevel = 0;
};

// The messages the game shows, by their first line.
enum class Message { UnreadablePicture, ReadError, WriteError };

QString firstLineOf(Message message)
{
    switch (message) {
    case Message::UnreadablePicture: return QStringLiteral("絵のファイルを読み込めませんでした。");
    case Message::ReadError: return QStringLiteral("読込エラーです。");
    case Message::WriteError: return QStringLiteral("書込エラーです。");
    }
    return {};
}

// A file's bytes for a failure message, line ends spelt out.
QString printable(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes)
        .replace(QLatin1Char('\r'), QLatin1String("\\r"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"));
}

// What stands at the progress file's place, as the soak put it there or the
// rules say the game wrote it.
struct ProgressFileModel {
    enum class Kind { Missing, File, Folder };
    Kind kind = Kind::Missing;
    QByteArray content;           // of a file
    std::optional<Integer> level; // a file holding a level 0 ... 7; none for anything else
};

class Soak {
public:
    Soak(quint64 seed, qint64 events)
        : m_dice(seed)
        , m_target(events)
    {
        qApp->installEventFilter(&m_recorder);
    }
    ~Soak() { qApp->removeEventFilter(&m_recorder); }

    const Coverage &coverage()
    {
        m_coverage.paints = m_recorder.paints;
        return m_coverage;
    }
    QString trace() const { return QStringList(m_trace.begin(), m_trace.end()).join(QLatin1Char('\n')); }
    // What the player did and saw, event by event, folded into one value:
    // two runs that played and showed the same have the same digest.
    QByteArray digest() const { return m_digest.result().toHex(); }
    // The digest after every 256th event, to tell where two runs part.
    const std::vector<QByteArray> &checkpoints() const { return m_checkpoints; }

    void run()
    {
        newFamily();
        while (m_coverage.events < m_target) {
            if (m_held != Qt::NoButton)
                heldAction();
            else
                freeAction();
        }
        releaseAll();
    }

private:
    // ---- the game, the folder, the window -------------------------------

    GameWindow &game() { return m_harness->game(); }

    void newFamily()
    {
        m_harness.reset();
        static const QSize screens[] = {{800, 600}, {1024, 768}, {1280, 1024}};
        const QSize screen = screens[m_dice.below(3)];
        m_harness = std::make_unique<Harness>(screen.width(), screen.height());
        m_screen = screen;
        ++m_coverage.families;
        m_file = {};
        m_messageKinds.clear();
        m_messagesChecked = 0;
        m_messagesFolded = 0;
        // Families come back with a level saved, or with none; some find
        // the file spoilt, and every fourth a folder in its place where no
        // save can go.
        const int r = m_dice.below(100);
        if (m_coverage.families % 4 == 2 || r < 5)
            putProgress(ProgressFileModel::Kind::Folder, std::nullopt);
        else if (r < 55)
            putProgress(ProgressFileModel::Kind::File, Integer(m_dice.between(1, 7)));
        else if (r < 70)
            putProgress(ProgressFileModel::Kind::File, std::nullopt);
        for (QImage &picture : m_pictures)
            picture = QImage();
        // Now and then a parent has put something else in place of a picture.
        m_badPicture = 0;
        if (m_dice.chance(0.2)) {
            m_badPicture = m_dice.between(1, 7);
            const QString path = m_harness->folder() + QStringLiteral("/%1.jpg").arg(m_badPicture);
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            const QByteArray whole = file.readAll();
            file.close();
            QFile::remove(path);
            switch (m_dice.below(4)) {
            case 0: writeFile(path, {}); break;
            case 1: writeFile(path, whole.left(whole.size() / 2)); break;
            case 2: writeFile(path, "not a picture\n"); break;
            default: QDir().mkdir(path); break;
            }
            m_badPath = QDir::toNativeSeparators(path);
        }
        m_model.expectedMessages = 0;
        m_model.expectedEnds = 0;
        m_gamesInFamily = 0;
        openGame();
    }

    // Puts a file holding `level` (a level outside 0 ... 7, some text or
    // nothing when none is given), a folder, or nothing at the progress
    // file's place, as a parent or a spoilt disk might.
    void putProgress(ProgressFileModel::Kind kind, std::optional<Integer> level)
    {
        const QString path = m_harness->progressFile();
        if (QFileInfo(path).isDir())
            QDir().rmdir(path);
        else
            QFile::remove(path);
        SOAK_CHECK(!QFileInfo::exists(path), QStringLiteral("cannot clear ") + path);
        m_file = {};
        m_file.kind = kind;
        if (kind == ProgressFileModel::Kind::Folder) {
            SOAK_CHECK(QDir().mkdir(path), QStringLiteral("cannot make the folder ") + path);
        } else if (kind == ProgressFileModel::Kind::File) {
            if (level) {
                m_file.content = progress::levelText(*level);
                m_file.level = level;
            } else {
                static const Integer outside[] = {8, 9, -1, 100, 32767, -32768};
                const int r = m_dice.below(10);
                if (r < 6)
                    m_file.content = progress::levelText(outside[r]);
                else if (r < 8)
                    m_file.content = progress::levelText(Integer(m_dice.chance(0.5) ? m_dice.between(8, 32767)
                                                                                      : m_dice.between(-32768, -1)));
                else if (r < 9)
                    m_file.content = "level?\r\n";
                // else an empty file
            }
            writeFile(path, m_file.content);
        }
    }

    // A parent edits the progress file between two events; one mending it
    // after a failed save puts anything there but a folder.
    void editProgress(bool mend = false)
    {
        const int r = m_dice.below(mend ? 70 : 100);
        if (r < 35)
            putProgress(ProgressFileModel::Kind::File, Integer(m_dice.between(0, 7)));
        else if (r < 55)
            putProgress(ProgressFileModel::Kind::File, std::nullopt);
        else if (r < 70)
            putProgress(ProgressFileModel::Kind::Missing, std::nullopt);
        else
            putProgress(ProgressFileModel::Kind::Folder, std::nullopt);
        ++m_coverage.progressEdits;
        trace(QStringLiteral("  the progress file is now %1 '%2'")
                  .arg(m_file.kind == ProgressFileModel::Kind::Folder  ? QLatin1String("a folder")
                       : m_file.kind == ProgressFileModel::Kind::File ? QLatin1String("a file")
                                                                      : QLatin1String("missing"),
                       printable(m_file.content)));
    }

    // What stands at the progress file's place is what the model says.
    void checkProgressFile()
    {
        const QString path = m_harness->progressFile();
        const QFileInfo info(path);
        switch (m_file.kind) {
        case ProgressFileModel::Kind::Missing:
            SOAK_CHECK(!info.exists(), QStringLiteral("a progress file appeared"));
            break;
        case ProgressFileModel::Kind::Folder:
            SOAK_CHECK(info.isDir(), QStringLiteral("the folder in the progress file's place is gone"));
            break;
        case ProgressFileModel::Kind::File:
            SOAK_CHECK(info.isFile() && progressContent() == m_file.content,
                       QStringLiteral("the progress file holds '%1', expected '%2'")
                           .arg(printable(progressContent()), printable(m_file.content)));
            break;
        }
    }

    // The game reads the progress file (the window opens, はじめから): a
    // level outside 0 ... 7, no number at all or a folder in the file's
    // place reads as unreadable, is reported, and leaves the level as it
    // was. The level never falls below the one this window has earned.
    void expectLevelRead()
    {
        Model &m = m_model;
        m_progressTouched = true;
        switch (m_file.kind) {
        case ProgressFileModel::Kind::Missing:
            m.level = 0;
            break;
        case ProgressFileModel::Kind::Folder:
            expectMessage(Message::ReadError);
            break;
        case ProgressFileModel::Kind::File:
            if (m_file.level) {
                m.level = *m_file.level;
            } else {
                expectMessage(Message::ReadError);
                ++m_coverage.unreadableLevels;
            }
            break;
        }
        if (m.levelEarned > m.level)
            ++m_coverage.levelsKeptOverFile;
        m.level = std::max(m.level, m.levelEarned);
    }

    // The game saves the level: never over a higher level in the file, and
    // a failure is reported when `tell` and tried again later.
    void expectSave(bool tell)
    {
        Model &m = m_model;
        m_progressTouched = true;
        if (m_file.kind == ProgressFileModel::Kind::Folder) {
            m.levelUnsaved = true;
            if (tell) {
                expectMessage(Message::WriteError);
                ++m_coverage.failedSaves;
            } else {
                ++m_coverage.silentFailedSaves;
            }
            return;
        }
        if (m.levelUnsaved)
            ++m_coverage.savesAfterFailure;
        m.levelUnsaved = false;
        if (m_file.kind == ProgressFileModel::Kind::File && m_file.level && *m_file.level > m.level) {
            ++m_coverage.higherLevelsKept;
            return;
        }
        m_file = {ProgressFileModel::Kind::File, progress::levelText(m.level), m.level};
    }

    // The game ends, or the window closes: a save that failed is tried again.
    void expectSaveNotYetSaved(bool tell)
    {
        m_progressTouched = true;
        if (m_model.levelUnsaved)
            expectSave(tell);
    }

    void expectMessage(Message message)
    {
        m_messageKinds.push_back(message);
        ++m_model.expectedMessages;
    }

    // Every message the game showed is the one the rules called for: its
    // first line exactly, then the file it is about, then (for the progress
    // file) why.
    void checkMessages()
    {
        const QStringList &shown = m_harness->messages;
        SOAK_CHECK(shown.size() == m_model.expectedMessages && std::size_t(shown.size()) == m_messageKinds.size(),
                   QStringLiteral("%1 messages, expected %2; the last: %3")
                       .arg(shown.size()).arg(m_model.expectedMessages).arg(shown.value(shown.size() - 1)));
        for (; m_messagesChecked < shown.size(); ++m_messagesChecked) {
            const Message kind = m_messageKinds[std::size_t(m_messagesChecked)];
            const QString &text = shown[m_messagesChecked];
            const QStringList lines = text.split(QLatin1Char('\n'));
            SOAK_CHECK(lines[0] == firstLineOf(kind), QStringLiteral("the message '%1', expected '%2'").arg(text, firstLineOf(kind)));
            SOAK_CHECK(lines.size() >= 2, QStringLiteral("the message names no file: ") + text);
            if (kind == Message::UnreadablePicture) {
                SOAK_CHECK(lines[1] == m_badPath, QStringLiteral("the message does not name the file: ") + text);
            } else {
                SOAK_CHECK(lines.size() == 3 && lines[1] == QDir::toNativeSeparators(m_harness->progressFile())
                               && !lines[2].trimmed().isEmpty(),
                           QStringLiteral("the message names no file and no reason: ") + text);
            }
        }
    }

    static void writeFile(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            fail(QStringLiteral("cannot write ") + path);
    }

    // Picture n as the player put it in the folder, whole.
    const QImage &pictureInFolder(int n)
    {
        if (m_pictures[n].isNull())
            m_pictures[n] = loadPicture(QDir::toNativeSeparators(m_harness->folder() + QStringLiteral("/%1.jpg").arg(n))).image();
        return m_pictures[n];
    }

    // The program starts again in the same folder: nothing but the progress
    // file is carried over.
    void openGame()
    {
        // The soak's model plays a game that opens afresh: a child's
        // puzzle left half done, which comes back at the next start, is
        // tested on its own (tst_half_done, tst_childpuzzle).
        QDir(m_harness->files().halfDoneFolder()).removeRecursively();
        m_harness->openGame();
        // Start throws the pieces from a seed of the dice, not from the
        // time of day, so that a run replays to the twip. A time of day
        // to the millisecond, as a player's Start takes it.
        game().seedForStart = [this] {
            const float seed = float(m_dice.below(86400000)) / 1000.0f;
            trace(QStringLiteral("  Start throws with seed %1").arg(double(seed), 0, 'f', 3));
            return seed;
        };
        ++m_coverage.windows;
        ++m_gamesInFamily;
        m_held = Qt::NoButton;
        m_grabbed = 0;
        m_parentReaction = ParentReaction::None;
        Model &m = m_model;
        m.mode = Mode::Adult;
        m.choosing = false;
        m.picture = 0;
        m.fixed.fill(false);
        m.carried = 0;
        m.grabX = m.grabY = 0;
        m.clock = 0;
        m.started = false;
        m.timerOn = false;
        m.celebrating = false;
        m.snapped.clear();
        m.result.clear();
        for (auto &f : m.fixedAt)
            f.reset();
        m.kept.clear();
        // A new window knows only what the file holds.
        m.level = 0;
        m.levelEarned = 0;
        m.levelUnsaved = false;
        expectLevelRead();
        m_buttonClicks.clear();
        for (int k = AdultButton; k <= QuitButton; ++k) {
            auto *widget = qobject_cast<QAbstractButton *>(button(k).widget());
            SOAK_CHECK(widget, QStringLiteral("%1 is a push button").arg(buttonText(k)));
            SOAK_CHECK(button(k).text() == buttonText(k), QStringLiteral("the button says ") + button(k).text());
            QObject::connect(widget, &QAbstractButton::clicked, widget, [this, k] { m_buttonClicks.push_back(k); });
        }
        // Shown and exposed, so that posted updates really paint.
        QCoreApplication::processEvents();
        const View v = view();
        trace(QStringLiteral("open game: ") + describe(v));
        fold(QStringLiteral("open"), v);
        checkMessages();
        checkProgressFile(); // reading never changes it
        // The level the file holds: the child's mode is offered from level 1.
        SOAK_CHECK(v.button[ChildButton] == (m.level != 0), QStringLiteral("こども is %1 with level %2 in the file")
                                                                 .arg(v.button[ChildButton]).arg(m.level));
        SOAK_CHECK(!game().celebration.isPlaying(), QStringLiteral("a celebration at start"));
        // Where a dropped piece is kept: left of the button column, inside the window.
        SOAK_CHECK(game().buttonColumnLeft() == columnLeft() && game().height() == windowHeight(),
                   QStringLiteral("the button column at %1, the window %2 high")
                       .arg(game().buttonColumnLeft()).arg(game().height()));
        checkTable(v);
        checkInside(v);
    }

    platform::CommandButton &button(int k)
    {
        GameWindow &g = game();
        switch (k) {
        case AdultButton: return g.adultButton;
        case ChildButton: return g.childButton;
        case StartButton: return g.startButton;
        case RestartButton: return g.restartButton;
        default: return g.quitButton;
        }
    }

    QWidget *form() { return game().window(); }

    // Where the button column begins and how high the window is, in twips,
    // from the screen's pixels.
    Twips columnLeft() const { return Twips(m_screen.width() * 15) - 1800.0f; }
    Twips windowHeight() const { return Twips(m_screen.height() * 15); }

    View view()
    {
        GameWindow &g = game();
        View v;
        v.loaded = g.isLoaded();
        const std::vector<Integer> indexes = g.pieces.indexes();
        v.pieces = int(indexes.size()) - 1;
        for (std::size_t k = 0; k < indexes.size(); ++k)
            if (indexes[k] != Integer(k))
                v.indexesContiguous = false;
        for (Integer i : indexes) {
            if (i < 1 || i > 25)
                continue;
            const PictureBox &p = g.pieces[i];
            v.piece[i] = {p.left(), p.top(), p.width(), p.height(), p.isVisible() && p.widget()->isVisible(),
                          p.widget()};
        }
        for (int k = AdultButton; k <= QuitButton; ++k) {
            const bool enabled = button(k).isEnabled();
            if (enabled != button(k).widget()->isEnabled())
                fail(QStringLiteral("%1 says enabled %2, its widget %3").arg(buttonText(k)).arg(enabled).arg(!enabled));
            v.button[k] = enabled;
        }
        v.timer = g.clockTimer.isEnabled();
        v.clock = g.clockLabel.text();
        v.result = g.resultLabel.text();
        v.thumbnail[0] = g.preview.isVisible();
        for (int n = 1; n <= 7; ++n)
            v.thumbnail[n] = g.thumbnails[Integer(n)].isVisible();
        v.strokes = g.drawing();
        v.boardVisible = g.board.isVisible();
        const Picture &preview = g.preview.picture();
        v.previewSize = QSize(preview.pixelWidth(), preview.pixelHeight());
        v.previewKey = preview.isNull() ? 0 : preview.image().cacheKey();
        v.messages = m_harness->messages.size();
        v.ends = m_harness->ends;
        return v;
    }

    QString describe(const View &v) const
    {
        QString buttons;
        for (int k = AdultButton; k <= QuitButton; ++k)
            buttons += v.button[k] ? QLatin1Char('1') : QLatin1Char('0');
        return QStringLiteral("pieces %1 home %2 carrying %3 %4 %5 picture %6 level %7 next second %8 "
                              "timer %9 buttons %10 clock '%11' result '%12'")
            .arg(v.pieces).arg(m_model.snapped.size()).arg(m_model.carried)
            .arg(m_model.mode == Mode::Adult ? QLatin1String("adult") : QLatin1String("child"))
            .arg(m_model.choosing ? QLatin1String("choosing") : QLatin1String("not choosing"))
            .arg(m_model.picture).arg(m_model.level).arg(m_model.clock).arg(v.timer ? 1 : 0).arg(buttons)
            .arg(v.clock, v.result);
    }

    int pieceIndexOf(const View &v, const QObject *widget) const
    {
        if (!widget)
            return 0;
        for (int i = 1; i <= v.pieces && i <= 25; ++i)
            if (v.piece[i].widget == widget)
                return i;
        return 0;
    }

    QByteArray progressContent() { return m_harness->readProgress(); }

    // ---- one event, checked ---------------------------------------------

    struct Event {
        Kind kind;
        int target = 0;                         // the button or thumbnail
        Qt::MouseButton button = Qt::LeftButton;
        QString text;
    };

    void step(const Event &event, const std::function<void()> &act)
    {
        const View before = view();
        m_childrenBefore = form()->children();
        m_recorder.deliveries.clear();
        m_buttonClicks.clear();
        trace(QStringLiteral("#%1 %2").arg(m_coverage.events).arg(event.text));
        act();
        ++m_coverage.events;
        if (!m_harness->game().isLoaded()) {
            // Only "おわり" closes the window; the program ends once the
            // handler is done.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
            const View after = view();
            SOAK_CHECK(!m_buttonClicks.empty() && m_buttonClicks.back() == QuitButton && before.button[QuitButton],
                       QStringLiteral("the window went without a click on おわり"));
            SOAK_CHECK(after.ends == m_model.expectedEnds + 1, QStringLiteral("ends: %1").arg(after.ends));
            // The last chance for a level the file could not keep: told if it fails again.
            if (m_model.levelUnsaved)
                ++m_coverage.savesRetriedAtEnd;
            expectSaveNotYetSaved(true);
            checkMessages();
            checkProgressFile();
            ++m_coverage.ends;
            trace(QStringLiteral("  the program ended"));
            fold(event.text, after);
            // The next window opens at once: no event loop turns in
            // between, where the clock's own timer could tick the window
            // left behind.
            m_held = Qt::NoButton;
            ++m_model.expectedEnds;
            if (m_dice.chance(0.25) || m_gamesInFamily >= 12)
                newFamily();
            else
                openGame();
            return;
        }
        // Now and then let the window paint what changed, as it would
        // between two events of a person.
        if (m_coverage.events % 16 == 0)
            QCoreApplication::sendPostedEvents();
        if (m_coverage.events % 512 == 0)
            form()->grab();
        const View after = view();
        fold(event.text, after);
        verify(event, before, after);
        checkTable(after);
        checkInside(after);
        // The celebration starts only as a puzzle is finished, and then
        // ends by its own clock or with the restart.
        const bool celebrating = game().celebration.isPlaying();
        SOAK_CHECK(m_model.celebrating || !celebrating, QStringLiteral("a celebration with no puzzle finished"));
        m_model.celebrating = celebrating;
    }

    // The event and what the player sees after it, into the digest.
    // Where the game's temporary folder lies, which widget is which and
    // the pictures' cache keys differ from run to run and are left out.
    void fold(const QString &event, const View &v)
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << event << v.loaded << v.pieces << v.indexesContiguous;
        for (int i = 1; i <= v.pieces && i <= 25; ++i) {
            const PieceView &p = v.piece[std::size_t(i)];
            out << p.left << p.top << p.width << p.height << p.visible;
        }
        for (bool enabled : v.button)
            out << enabled;
        out << v.timer << v.clock << v.result;
        for (bool shown : v.thumbnail)
            out << shown;
        for (const Form::Stroke &stroke : v.strokes)
            out << stroke.x1 << stroke.y1 << stroke.x2 << stroke.y2 << quint32(stroke.color);
        out << v.boardVisible << v.previewSize << v.ends << game().soundButton.isOn();
        const QString folder = QDir::toNativeSeparators(m_harness->folder());
        out << qint64(v.messages);
        for (qsizetype k = m_messagesFolded; k < m_harness->messages.size(); ++k)
            out << QString(m_harness->messages[k]).replace(folder, QStringLiteral("<folder>"));
        m_messagesFolded = m_harness->messages.size();
        m_digest.addData(bytes);
        if (m_coverage.events % 256 == 0)
            m_checkpoints.push_back(m_digest.result().toHex());
    }

    void trace(const QString &line)
    {
        m_trace.push_back(line);
        while (m_trace.size() > 80)
            m_trace.pop_front();
    }

    // ---- what the rules allow -------------------------------------------

    // Checks what the player saw the event do, and moves the model on with
    // it: the model's state before the event is the game's before it.
    void verify(const Event &event, const View &b, const View &a)
    {
        Model &m = m_model;
        SOAK_CHECK(a.ends == m.expectedEnds, QStringLiteral("the program ended: %1").arg(a.ends));

        // Nothing at all may change: a disabled button, the preview, a
        // thumbnail while no picture is to be chosen, a tick while the
        // clock is off, any button but the left one on a button. What the
        // game keeps to itself is checked against the unchanged model.
        bool nothing = false;
        switch (event.kind) {
        case Kind::Tick: nothing = !b.timer; break;
        case Kind::Button:
            nothing = !b.button[event.target] || event.button != Qt::LeftButton;
            if (!b.button[event.target])
                ++m_coverage.disabledClicks;
            break;
        case Kind::Thumbnail:
            nothing = event.target == 0 || !m.choosing || event.button != Qt::LeftButton;
            if (event.target != 0 && !m.choosing && event.button == Qt::LeftButton)
                ++m_coverage.idleThumbnailClicks;
            break;
        case Kind::Mouse: break;
        }
        if (nothing) {
            SOAK_CHECK(m_buttonClicks.empty(), QStringLiteral("%1 took a click").arg(buttonText(m_buttonClicks[0])));
            const QString difference = differenceOf(b, a);
            SOAK_CHECK(difference.isEmpty(), QStringLiteral("changed: ") + difference);
            return;
        }

        // Which button took a click: the one clicked, or one a press and
        // release anywhere happened to hit.
        SOAK_CHECK(m_buttonClicks.size() <= 1, QStringLiteral("%1 buttons clicked at once").arg(m_buttonClicks.size()));
        const int clicked = m_buttonClicks.empty() ? 0 : m_buttonClicks[0];
        if (event.kind == Kind::Button)
            SOAK_CHECK(clicked == event.target, QStringLiteral("an enabled button took no click"));
        else if (event.kind != Kind::Mouse)
            SOAK_CHECK(clicked == 0, QStringLiteral("a button took a click it was not given"));
        if (clicked)
            SOAK_CHECK(b.button[clicked], QStringLiteral("%1 took a click while disabled").arg(buttonText(clicked)));
        const bool modeChosen = clicked == AdultButton || clicked == ChildButton;
        const bool started = clicked == StartButton;
        const bool restarted = clicked == RestartButton;
        // While a child plays, the restart goes back to the child's pictures.
        const bool backToPictures = restarted && m.mode == Mode::Child && m.timerOn;
        if (started)
            SOAK_CHECK(!a.button[StartButton], QStringLiteral("Start stays on"));
        if (restarted)
            SOAK_CHECK(a.pieces == 0, QStringLiteral("the restart left pieces: ") + describe(a));
        const bool cut = b.pieces == 0 && a.pieces > 0;
        SOAK_CHECK(b.pieces == a.pieces || cut || restarted,
                   QStringLiteral("%1 pieces became %2").arg(b.pieces).arg(a.pieces));

        // A thumbnail while a picture is to be chosen: that picture is cut,
        // or the player is told it cannot be read and nothing else happens.
        // A click anywhere may have hit one too: its picture is the one cut.
        int chosen = event.kind == Kind::Thumbnail ? event.target : 0;
        if (event.kind == Kind::Mouse) {
            if (cut) {
                for (int n = 1; n <= 7; ++n)
                    if (b.thumbnail[n] && !a.thumbnail[n])
                        chosen = n;
            } else if (m_badPicture != 0 && a.messages != b.messages) {
                // Let go over the unreadable picture's thumbnail.
                QWidget *bad = pictureWidget(m_badPicture);
                for (const Delivery &d : m_recorder.deliveries)
                    if (d.type == QEvent::MouseButtonRelease && d.receiver == bad)
                        chosen = m_badPicture;
            }
        }
        if (chosen != 0 && chosen == m_badPicture) {
            SOAK_CHECK(m.choosing, QStringLiteral("a picture was read while none was to be chosen"));
            View expected = b;
            expected.messages = b.messages + 1;
            const QString difference = differenceOf(expected, a);
            SOAK_CHECK(difference.isEmpty(), QStringLiteral("an unreadable picture changed ") + difference);
            expectMessage(Message::UnreadablePicture);
            ++m_coverage.unreadable;
        } else if (event.kind == Kind::Thumbnail) {
            SOAK_CHECK(cut && a.pieces == piecesOf(m.mode), QStringLiteral("the picture was not cut: ") + describe(a));
        }

        // The clock.
        if (event.kind == Kind::Tick)
            verifyTick(b, a);

        // The pieces under the mouse.
        const int homeBefore = int(m.snapped.size());
        PieceSim sim = simulatePieces(b);
        if (event.kind == Kind::Mouse && sim.touched) {
            SOAK_CHECK(clicked == 0, QStringLiteral("a piece and a button in one event"));
            if (!m.started) {
                // Before Start the pieces lie as the picture: a hand on them
                // moves none, raises none, fixes none, counts none.
                const QString difference = differenceOf(b, a);
                SOAK_CHECK(difference.isEmpty(),
                           QStringLiteral("a hand on a piece before Start changed ") + difference);
                SOAK_CHECK(form()->children() == m_childrenBefore,
                           QStringLiteral("a hand on a piece before Start changed their stacking"));
                ++m_coverage.piecesBeforeStart;
            }
            comparePieces(sim, b, a);
        } else if (!cut && !restarted && !started) {
            for (int i = 1; i <= a.pieces; ++i)
                SOAK_CHECK(a.piece[i].left == b.piece[i].left && a.piece[i].top == b.piece[i].top,
                           QStringLiteral("piece %1 moved with no hand on it").arg(i));
        }

        // Mode choice.
        if (modeChosen) {
            SOAK_CHECK(!m.choosing && b.pieces == 0 && a.pieces == 0, QStringLiteral("a mode chosen with pieces on the board"));
            m.mode = clicked == AdultButton ? Mode::Adult : Mode::Child;
            m.choosing = true;
            SOAK_CHECK(!a.button[AdultButton] && !a.button[ChildButton], QStringLiteral("mode buttons stay on"));
            // Exactly the mode's pictures, whatever the last game left shown.
            for (int n = 1; n <= 7; ++n)
                if (b.thumbnail[n] && !offered(m.mode, m.level, n)) {
                    ++m_coverage.modeChoicesHiding;
                    break;
                }
            for (int n = 1; n <= 7; ++n)
                SOAK_CHECK(a.thumbnail[n] == offered(m.mode, m.level, n),
                           QStringLiteral("thumbnail %1 after a mode choice").arg(n));
            SOAK_CHECK(a.thumbnail[0] == b.thumbnail[0], QStringLiteral("the preview after a mode choice"));
        } else if (!cut && !backToPictures) {
            for (int n = 0; n <= 7; ++n)
                SOAK_CHECK(a.thumbnail[n] == b.thumbnail[n], QStringLiteral("thumbnail %1 changed").arg(n));
        }

        // Cutting.
        if (cut)
            verifyCut(chosen, b, a);
        else {
            SOAK_CHECK(a.boardVisible == b.boardVisible, QStringLiteral("the board shown or hidden without a cut"));
            SOAK_CHECK(a.previewKey == b.previewKey && a.previewSize == b.previewSize,
                       QStringLiteral("the preview changed without a cut"));
        }

        // Start.
        if (b.button[StartButton] && !a.button[StartButton])
            verifyStart(started, b, a);
        else
            SOAK_CHECK(a.button[StartButton] == b.button[StartButton] || cut,
                       QStringLiteral("Start changed without a click or a cut"));

        // Restart.
        if (backToPictures)
            verifyBackToPictures(b, a);
        else if (restarted)
            verifyRestart(b, a);

        // Level-ups and results: only where pieces stay on the board.
        bool levelUp = false;
        if (b.pieces > 0 && a.pieces == b.pieces)
            levelUp = verifyCompletion(b, a, sim, homeBefore);
        else
            SOAK_CHECK(a.result == b.result || restarted, QStringLiteral("the result line changed: ") + a.result);

        // The clock display: a tick, a level-up or the restart.
        if (a.clock != b.clock)
            SOAK_CHECK(event.kind == Kind::Tick || levelUp || restarted, QStringLiteral("the clock changed to ") + a.clock);

        // The grid: drawn by the cut, cleared by the restart.
        if (!cut && !restarted)
            SOAK_CHECK(std::equal(a.strokes.begin(), a.strokes.end(), b.strokes.begin(), b.strokes.end(), sameStroke),
                       QStringLiteral("the grid changed"));

        // The timer runs from Start until the puzzle or the clock ends it.
        SOAK_CHECK(a.timer == m.timerOn, QStringLiteral("the timer is %1").arg(a.timer ? QLatin1String("on") : QLatin1String("off")));

        // Messages: an unreadable picture, the progress file unreadable at a
        // restart, a save that failed at a level-up.
        checkMessages();
        // The file where the game reads or saves it, and now and then
        // between, for a write the rules do not call for.
        if (m_progressTouched || m_coverage.events % 64 == 0)
            checkProgressFile();
        m_progressTouched = false;
    }

    static bool offered(Mode mode, Integer level, int n)
    {
        if (level < 0 || level > 7)
            return false;
        return mode == Mode::Adult ? n <= std::min(level + 1, 7) : n <= level;
    }

    void verifyTick(const View &b, const View &a)
    {
        Model &m = m_model;
        const Integer shown = m.clock;
        SOAK_CHECK(a.clock == QString::number(shown), QStringLiteral("the clock shows %1, not %2").arg(a.clock).arg(shown));
        const bool up = m.mode == Mode::Child || m.level == 7;
        m.clock = Integer(shown + (up ? 1 : -1));
        const bool timeOut = m.mode == Mode::Adult && shown == 0;
        const bool stop = m.clock > 9999;
        // Nothing else changes, unless the clock ends the game: then every
        // piece stays where it lies, the timer stops and the restart is offered.
        View expected = b;
        expected.clock = a.clock;
        if (timeOut || stop) {
            expected.timer = false;
            expected.button[RestartButton] = true;
        }
        const QString difference = differenceOf(expected, a);
        SOAK_CHECK(difference.isEmpty(), QStringLiteral("a tick changed ") + difference);
        if (!(timeOut || stop))
            return;
        const int N = piecesOf(m.mode);
        // The clock's stop is no finish: a child's puzzle is kept as it lies.
        if (stop && m.mode == Mode::Child)
            keepPuzzle(b);
        for (int i = 1; i <= N; ++i)
            if (!m.fixed[i]) {
                m.fixed[i] = true;
                m.fixedAt[i] = QPointF(a.piece[i].left, a.piece[i].top);
            }
        if (m.carried)
            ++m_coverage.clockEndsMidDrag;
        m.carried = 0;
        m.timerOn = false;
        if (int(m.snapped.size()) < N)
            ++(timeOut ? m_coverage.timeOuts : m_coverage.stops);
        expectSaveNotYetSaved(false); // every game's end tries a failed save again, silently
    }

    // Picture n was chosen and cut.
    void verifyCut(int n, const View &b, const View &a)
    {
        Model &m = m_model;
        SOAK_CHECK(m.choosing, QStringLiteral("a cut while no picture was to be chosen"));
        if (m.mode == Mode::Child && m.kept.count(n)) {
            verifyPuzzleBack(n, b, a);
            return;
        }
        const int G = m.mode == Mode::Adult ? 5 : 3;
        SOAK_CHECK(a.pieces == G * G && a.indexesContiguous, QStringLiteral("%1 pieces").arg(a.pieces));
        SOAK_CHECK(n >= 1 && n <= 7 && b.thumbnail[n] && !a.thumbnail[n], QStringLiteral("picture %1").arg(n));
        for (int k = 0; k <= 7; ++k)
            SOAK_CHECK(k == n || a.thumbnail[k] == b.thumbnail[k], QStringLiteral("thumbnail %1").arg(k));
        SOAK_CHECK(!a.boardVisible && a.button[StartButton] && !a.button[RestartButton] && !a.timer,
                   QStringLiteral("after the cut: ") + describe(a));
        // The preview shows the chosen picture, whole.
        const QImage &shown = game().preview.picture().image();
        SOAK_CHECK(a.previewSize == QSize(378, 378) && shown == pictureInFolder(n),
                   QStringLiteral("the preview does not show picture %1").arg(n));
        // The grid: a horizontal and a vertical white line on each edge
        // between rows and columns, and on the board's edges.
        const Twips boardWidth = game().board.innerWidth(), boardHeight = game().board.innerHeight();
        SOAK_CHECK(a.strokes.size() == std::size_t(2 * (G + 1)), QStringLiteral("%1 grid lines").arg(a.strokes.size()));
        for (int k = 0; k <= G; ++k) {
            const Form::Stroke &across = a.strokes[std::size_t(2 * k)], &down = a.strokes[std::size_t(2 * k + 1)];
            const Twips y = k < G ? a.piece[k * G + 1].top : 1500 + boardHeight;
            const Twips x = k < G ? a.piece[k + 1].left : 1500 + boardWidth;
            const Twips slack = k < G ? 0 : Twips(0.5 * G + 0.5);
            SOAK_CHECK(across.x1 == 1500 && across.x2 == 1500 + boardWidth && across.y1 == across.y2
                           && std::abs(across.y1 - y) <= slack && across.color == rgb(255, 255, 255),
                       QStringLiteral("grid line %1 across at %2").arg(k).arg(across.y1));
            SOAK_CHECK(down.y1 == 1500 && down.y2 == 1500 + boardHeight && down.x1 == down.x2
                           && std::abs(down.x1 - x) <= slack && down.color == rgb(255, 255, 255),
                       QStringLiteral("grid line %1 down at %2").arg(k).arg(down.x1));
        }
        // The pieces tile the board edge to edge from its corner, each
        // showing its own cell of the picture, each on the cell the game
        // keeps as its home.
        const double w = boardWidth / G, h = boardHeight / G;
        const Puzzle &puzzle = game().puzzle();
        for (int i = 1; i <= G * G; ++i) {
            const PieceView &p = a.piece[i];
            const int row = (i - 1) / G, column = (i - 1) % G;
            SOAK_CHECK(p.visible, QStringLiteral("piece %1 hidden").arg(i));
            SOAK_CHECK(std::abs(p.left - (1500 + column * w)) <= 0.5 * column + 0.5
                           && std::abs(p.top - (1500 + row * h)) <= 0.5 * row + 0.5
                           && p.width == Twips(w) && p.height == Twips(h),
                       QStringLiteral("piece %1 at %2,%3").arg(i).arg(p.left).arg(p.top));
            if (column > 0)
                SOAK_CHECK(std::abs(p.left - a.piece[i - 1].left - w) <= 1, QStringLiteral("gap before piece %1").arg(i));
            const std::vector<PictureBox::Painting> &paintings = game().pieces[Integer(i)].paintings();
            SOAK_CHECK(!paintings.empty(), QStringLiteral("piece %1 shows nothing").arg(i));
            const PictureBox::Painting &painted = paintings.back();
            SOAK_CHECK(painted.source.image().cacheKey() == a.previewKey && painted.from.left == p.left - 1500
                           && painted.from.top == p.top - 1500 && painted.from.width == p.width
                           && painted.from.height == p.height && painted.into.left == 0 && painted.into.top == 0
                           && painted.into.width == p.width && painted.into.height == p.height,
                       QStringLiteral("piece %1 does not show its cell").arg(i));
            const Piece &piece = puzzle.piece(i);
            SOAK_CHECK(piece.homeLeft == p.left && piece.homeTop == p.top,
                       QStringLiteral("home %1 is not where it lies").arg(i));
            m.home[i] = QPoint(piece.homeLeft, piece.homeTop);
            m.fixed[i] = false;
            m.fixedAt[i].reset();
        }
        m.choosing = false;
        m.picture = Integer(n);
        m.started = false;
        m.timerOn = false;
        m.snapped.clear();
        m.result.clear();
        m_mood = static_cast<Mood>(m_dice.below(100) < 40 ? 0 : m_dice.below(100) < 50 ? 1 : m_dice.chance(0.85) ? 2 : 3);
        ++m_coverage.cuts;
        trace(QStringLiteral("  cut picture %1 into %2, mood %3").arg(n).arg(G * G).arg(int(m_mood)));
    }

    void verifyStart(bool clicked, const View &b, const View &a)
    {
        Model &m = m_model;
        SOAK_CHECK(clicked, QStringLiteral("Start went off without a click"));
        const bool adult = m.mode == Mode::Adult;
        const int N = piecesOf(m.mode);
        // Nothing could be done to the pieces before: none is home or fixed.
        SOAK_CHECK(b.pieces == N && m.snapped.empty() && !m.carried,
                   QStringLiteral("Start with pieces home or carried: ") + describe(b));
        for (int i = 1; i <= N; ++i)
            SOAK_CHECK(!m.fixed[i] && !m.fixedAt[i], QStringLiteral("piece %1 fixed before Start").arg(i));
        const int A = adult ? 7449 : 5730, B = adult ? 5730 : 4775;
        // The pieces are thrown about, the clock runs; nothing else changes.
        View expected = b;
        expected.button[StartButton] = false;
        expected.button[RestartButton] = !adult; // a child may go back to the pictures
        expected.timer = true;
        for (int i = 1; i <= N; ++i) {
            const PieceView &p = a.piece[i];
            SOAK_CHECK(p.left == std::floor(p.left) && p.left >= 1 && p.left <= A && p.top == std::floor(p.top)
                           && p.top >= 1500 && p.top <= B + 1499,
                       QStringLiteral("piece %1 thrown to %2,%3").arg(i).arg(p.left).arg(p.top));
            expected.piece[i].left = p.left;
            expected.piece[i].top = p.top;
        }
        const QString difference = differenceOf(expected, a);
        SOAK_CHECK(difference.isEmpty(), QStringLiteral("Start changed ") + difference);
        const std::optional<Integer> start = startValue(m.mode, m.level);
        if (start)
            m.clock = *start;
        m.started = true;
        m.timerOn = true;
        ++m_coverage.starts;
    }

    // A child's puzzle left for the pictures is there again as it lay, in
    // play: the pieces home fixed there, the loose ones where they were.
    void verifyPuzzleBack(int n, const View &b, const View &a)
    {
        Model &m = m_model;
        const Model::KeptPuzzle kept = m.kept[n];
        m.kept.erase(n);
        SOAK_CHECK(a.pieces == 9 && a.indexesContiguous, QStringLiteral("%1 pieces came back").arg(a.pieces));
        SOAK_CHECK(n >= 1 && n <= 7 && b.thumbnail[n] && !a.thumbnail[n], QStringLiteral("picture %1").arg(n));
        for (int k = 0; k <= 7; ++k)
            SOAK_CHECK(k == n || a.thumbnail[k] == b.thumbnail[k], QStringLiteral("thumbnail %1").arg(k));
        SOAK_CHECK(!a.boardVisible && !a.button[StartButton] && a.button[RestartButton] && a.timer
                       && a.strokes.size() == 8 && a.result.isEmpty(),
                   QStringLiteral("a puzzle back: ") + describe(a));
        SOAK_CHECK(game().preview.picture().image() == pictureInFolder(n),
                   QStringLiteral("the preview does not show picture %1").arg(n));
        const Puzzle &puzzle = game().puzzle();
        for (int i = 1; i <= 9; ++i) {
            const Piece &piece = puzzle.piece(i);
            const PieceView &p = a.piece[i];
            m.home[i] = QPoint(piece.homeLeft, piece.homeTop);
            m.fixed[i] = kept.home.count(i) != 0;
            m.fixedAt[i].reset();
            SOAK_CHECK(p.visible, QStringLiteral("piece %1 hidden").arg(i));
            if (m.fixed[i]) {
                SOAK_CHECK(p.left == piece.homeLeft && p.top == piece.homeTop,
                           QStringLiteral("piece %1 home at %2,%3").arg(i).arg(p.left).arg(p.top));
                m.fixedAt[i] = QPointF(p.left, p.top);
            } else if (kept.lying[i]) {
                SOAK_CHECK(p.left == kept.lying[i]->x() && p.top == kept.lying[i]->y(),
                           QStringLiteral("piece %1 back at %2,%3").arg(i).arg(p.left).arg(p.top));
            }
        }
        m.snapped = kept.home;
        m.choosing = false;
        m.picture = Integer(n);
        m.started = true;
        m.timerOn = true;
        m.carried = 0;
        m.result.clear();
        // On from where it stood, an hour at least before the stop.
        m.clock = Integer(std::clamp<int>(kept.clock, 0, 9999 - 3600));
        m_mood = static_cast<Mood>(m_dice.below(100) < 40 ? 0 : m_dice.below(100) < 50 ? 1 : m_dice.chance(0.85) ? 2 : 3);
        ++m_coverage.puzzlesBack;
        trace(QStringLiteral("  picture %1's puzzle came back, %2 home").arg(n).arg(kept.home.size()));
    }

    // The child's puzzle kept as it lies before: the pieces home, the loose
    // ones where they lie (one in hand where it was taken from), the clock.
    void keepPuzzle(const View &b)
    {
        Model &m = m_model;
        Model::KeptPuzzle kept;
        for (int i = 1; i <= 9; ++i) {
            if (m.snapped.count(i))
                kept.home.insert(i);
            else if (i != m.carried)
                kept.lying[i] = QPointF(b.piece[i].left, b.piece[i].top);
        }
        kept.clock = m.clock;
        m.kept[int(m.picture)] = kept;
    }

    // "はじめから" while a child plays: the child's pictures are offered
    // again, the puzzle kept as it lay.
    void verifyBackToPictures(const View &b, const View &a)
    {
        Model &m = m_model;
        SOAK_CHECK(b.pieces == 9, QStringLiteral("back to the pictures from %1 pieces").arg(b.pieces));
        const QObjectList &children = form()->children();
        for (int i = 1; i <= b.pieces; ++i)
            SOAK_CHECK(!children.contains(b.piece[i].widget), QStringLiteral("piece %1 stays in the window").arg(i));
        SOAK_CHECK(!a.timer && !a.button[AdultButton] && !a.button[ChildButton] && !a.button[RestartButton]
                       && !a.button[StartButton] && a.clock.isEmpty() && a.result.isEmpty() && a.strokes.empty()
                       && a.thumbnail[0] == b.thumbnail[0],
                   QStringLiteral("back to the pictures: ") + describe(a));
        for (int n = 1; n <= 7; ++n)
            SOAK_CHECK(a.thumbnail[n] == offered(Mode::Child, m.level, n),
                       QStringLiteral("thumbnail %1 back at the pictures").arg(n));
        keepPuzzle(b);
        m.choosing = true;
        m.started = false;
        m.timerOn = false;
        m.carried = 0;
        m.snapped.clear();
        m.result.clear();
        m.fixed.fill(false);
        for (auto &f : m.fixedAt)
            f.reset();
        ++m_coverage.backToPictures;
    }

    void verifyRestart(const View &b, const View &a)
    {
        Model &m = m_model;
        SOAK_CHECK(b.pieces > 0, QStringLiteral("a restart with no pieces"));
        // Every piece of the puzzle is gone from the window.
        const QObjectList &children = form()->children();
        for (int i = 1; i <= b.pieces; ++i)
            SOAK_CHECK(!children.contains(b.piece[i].widget), QStringLiteral("piece %1 stays in the window").arg(i));
        // The level is read again: what the file holds, never below what
        // this window earned; a file that cannot be read is reported and
        // the level stays (checkInside confirms it below).
        expectLevelRead();
        // Waiting for a mode: the clock is off, whatever ran before; Start
        // stays off, as every game that offers the restart was started.
        SOAK_CHECK(!a.timer, QStringLiteral("the clock still runs after the restart: ") + describe(a));
        SOAK_CHECK(a.button[AdultButton] && a.button[ChildButton] == (m.level != 0) && !a.button[RestartButton]
                       && !b.button[StartButton] && !a.button[StartButton] && a.clock.isEmpty() && a.result.isEmpty()
                       && a.strokes.empty(),
                   QStringLiteral("after the restart: ") + describe(a));
        // The celebration of the game before ends with it.
        if (m.celebrating)
            ++m_coverage.restartsMidCelebration;
        SOAK_CHECK(!game().celebration.isPlaying(), QStringLiteral("the celebration goes on after the restart"));
        m.celebrating = false;
        m.started = false;
        m.timerOn = false;
        m.carried = 0;
        m.snapped.clear();
        m.result.clear();
        for (auto &f : m.fixedAt)
            f.reset();
        ++m_coverage.restarts;
    }

    // The drag and drop rules, replayed on the events the pieces received.
    struct PieceSim {
        std::array<Twips, 26> left{}, top{};
        std::array<bool, 26> fixed{};
        int carried = 0;      // the piece taken up, 0 none
        bool playing = false; // from Start until the game ends: only then are pieces taken up
        Twips grabX = 0, grabY = 0;
        int home = 0;
        int raised = 0;        // the piece a press brought to the front
        int lowered = 0;       // the piece a snap sent to the back
        int releases = 0;      // releases reported for pieces
        bool touched = false;
        bool lastWasPress = false;
    };

    PieceSim simulatePieces(const View &b)
    {
        const Model &m = m_model;
        PieceSim s;
        for (int i = 1; i <= 25; ++i) {
            s.left[i] = b.piece[i].left;
            s.top[i] = b.piece[i].top;
        }
        s.fixed = m.fixed;
        s.carried = m.carried;
        s.playing = m.timerOn;
        s.grabX = m.grabX;
        s.grabY = m.grabY;
        s.home = int(m.snapped.size());
        const Twips tolerance = m.mode == Mode::Adult ? 100 : 300;
        for (const Delivery &d : m_recorder.deliveries) {
            const int i = pieceIndexOf(b, d.receiver);
            if (i == 0)
                continue;
            s.touched = true;
            const auto x = static_cast<Twips>(d.position.x() * 15.0);
            const auto y = static_cast<Twips>(d.position.y() * 15.0);
            s.lastWasPress = false;
            switch (d.type) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                if (s.fixed[i]) {
                    ++m_coverage.fixedPresses;
                } else if (s.playing) {
                    s.carried = i;
                    s.grabX = x;
                    s.grabY = y;
                    s.raised = i;
                    s.lastWasPress = true;
                }
                if (d.type == QEvent::MouseButtonDblClick)
                    ++m_coverage.doubleClicks;
                break;
            case QEvent::MouseMove:
                // A move with no button held only passes the filters: a
                // piece does not track the mouse.
                if (d.buttons != Qt::NoButton && s.carried) {
                    s.left[i] = (x - s.grabX) + s.left[i];
                    s.top[i] = (y - s.grabY) + s.top[i];
                }
                break;
            case QEvent::MouseButtonRelease:
                ++s.releases;
                // Only a piece taken up is dropped.
                if (s.carried && !s.fixed[i]) {
                    const QPoint home = m.home[i];
                    ++m_coverage.drops;
                    if (std::fabs(s.left[i] - Twips(home.x())) < tolerance
                        && std::fabs(s.top[i] - Twips(home.y())) < tolerance) {
                        s.left[i] = home.x();
                        s.top[i] = home.y();
                        s.fixed[i] = true;
                        ++s.home;
                        s.lowered = i;
                    } else {
                        // Kept within reach: inside the window, left of the button column.
                        const Twips right = std::max<Twips>(0, columnLeft() - b.piece[i].width);
                        const Twips bottom = std::max<Twips>(0, windowHeight() - b.piece[i].height);
                        const Twips left = std::clamp(s.left[i], Twips(0), right);
                        const Twips top = std::clamp(s.top[i], Twips(0), bottom);
                        if (left != s.left[i] || top != s.top[i])
                            ++m_coverage.dropsKeptWithinReach;
                        s.left[i] = left;
                        s.top[i] = top;
                    }
                    s.carried = 0;
                }
                if (s.home == piecesOf(m.mode)) { // the game is over, or was
                    s.playing = false;
                    s.carried = 0;
                }
                break;
            default:
                break;
            }
        }
        return s;
    }

    // What the pieces show after the mouse is what the rules made of it;
    // the model takes it over.
    void comparePieces(const PieceSim &s, const View &b, const View &a)
    {
        Model &m = m_model;
        for (int i = 1; i <= b.pieces; ++i) {
            SOAK_CHECK(a.piece[i].left == s.left[i] && a.piece[i].top == s.top[i],
                       QStringLiteral("piece %1 at %2,%3, the rules put it at %4,%5")
                           .arg(i).arg(a.piece[i].left).arg(a.piece[i].top).arg(s.left[i]).arg(s.top[i]));
            if (s.fixed[i] && !m.fixed[i]) {
                // Snapped home.
                m.snapped.insert(i);
                m.fixedAt[i] = QPointF(m.home[i]);
                ++m_coverage.snaps;
            }
        }
        m.fixed = s.fixed;
        m.carried = s.carried;
        m.grabX = s.grabX;
        m.grabY = s.grabY;
        SOAK_CHECK(int(m.snapped.size()) == s.home, QStringLiteral("%1 snapped, the rules count %2").arg(m.snapped.size()).arg(s.home));
        // A piece taken up is carried above every other, and under the
        // sound switch only; one snapped home lies under every free one.
        const QObjectList &children = form()->children();
        auto lightweight = [](const QObject *o) { return o->property("tanapikoLightweight").toBool(); };
        if (s.lastWasPress && s.raised) {
            std::vector<const QObject *> front; // the two front-most controls, the frontmost first
            for (auto it = children.crbegin(); it != children.crend() && front.size() < 2; ++it)
                if ((*it)->isWidgetType() && !lightweight(*it))
                    front.push_back(*it);
            SOAK_CHECK(front.size() == 2 && front[0] == game().soundButton.widget(),
                       QStringLiteral("piece %1 was carried over the sound switch").arg(s.raised));
            SOAK_CHECK(front[1] == a.piece[s.raised].widget,
                       QStringLiteral("piece %1 was not brought to the front").arg(s.raised));
        }
        if (s.lowered) {
            for (const QObject *child : children) {
                if (!child->isWidgetType() || lightweight(child))
                    continue;
                SOAK_CHECK(child == a.piece[s.lowered].widget, QStringLiteral("piece %1 was not sent back").arg(s.lowered));
                break;
            }
        }
    }

    // The last piece home ends the game with its result; finishing the
    // newest picture raises the level. Returns whether the level rose.
    bool verifyCompletion(const View &b, const View &a, const PieceSim &sim, int homeBefore)
    {
        Model &m = m_model;
        const int N = piecesOf(m.mode);
        const int homeNow = int(m.snapped.size());
        const bool completes = homeNow == N && (homeBefore < N || sim.releases > 0);
        if (!completes) {
            SOAK_CHECK(a.result == b.result, QStringLiteral("the result line changed: ") + a.result);
            return false;
        }
        const bool levelUp = m.mode == Mode::Adult && m.picture == m.level + 1;
        const QString expected = m.mode == Mode::Adult ? resultTextAdult(m.clock) : resultTextChild(a.clock);
        SOAK_CHECK(a.result == expected, QStringLiteral("result '%1', expected '%2'").arg(a.result, expected));
        SOAK_CHECK(a.button[RestartButton] && !a.timer, QStringLiteral("after the last piece: ") + describe(a));
        m.carried = 0;
        m.timerOn = false;
        m.result = a.result;
        if (homeBefore < N) {
            // Once, as the last piece goes home: the celebration.
            SOAK_CHECK(game().celebration.isPlaying(), QStringLiteral("no celebration for the finished puzzle"));
            m.celebrating = true;
            ++m_coverage.finished;
            ++m_coverage.celebrations;
            trace(QStringLiteral("  finished: ") + a.result);
        }
        if (levelUp) {
            // Saved at once (the model checks the file after the event),
            // and announced on the clock.
            m.level = Integer(std::min(m.level + 1, 7));
            m.levelEarned = m.level;
            expectSave(true);
            // A parent told that it failed mends the place soon, or (the
            // next time) gives up and closes the game.
            if (m.levelUnsaved)
                m_parentReaction = m_levelUpFailures++ % 2 == 0 ? ParentReaction::Mend : ParentReaction::Quit;
            SOAK_CHECK(a.clock == QStringLiteral("レベルUP"), QStringLiteral("no level-up notice: ") + a.clock);
            ++m_coverage.levelUps;
            m_coverage.highestLevel = std::max<int>(m_coverage.highestLevel, m.level);
        }
        // The game ends (again, at every later release on a piece): a save
        // that failed is tried again, silently.
        expectSaveNotYetSaved(false);
        return levelUp;
    }

    // The rules of each state: which buttons work, whether the clock runs.
    void checkTable(const View &a)
    {
        const Model &m = m_model;
        SOAK_CHECK(a.loaded, QStringLiteral("the window is gone"));
        SOAK_CHECK(a.button[QuitButton], QStringLiteral("おわり is off"));
        SOAK_CHECK(m.level >= 0 && m.level <= 7, QStringLiteral("level %1").arg(m.level));
        SOAK_CHECK(m_held != Qt::NoButton || !m.carried, QStringLiteral("a piece is carried with no button held"));
        SOAK_CHECK(a.pieces == 0 || a.pieces == 9 || a.pieces == 25, QStringLiteral("%1 pieces").arg(a.pieces));
        SOAK_CHECK(a.indexesContiguous, QStringLiteral("pieces are not 1 ... N"));
        SOAK_CHECK(a.thumbnail[0], QStringLiteral("the preview is hidden"));
        if (a.pieces == 0) {
            SOAK_CHECK(!a.timer && !a.button[RestartButton] && m.snapped.empty() && !m.carried && a.strokes.empty()
                           && a.result.isEmpty(),
                       QStringLiteral("no pieces: ") + describe(a));
            SOAK_CHECK(!a.button[StartButton], QStringLiteral("Start is on without pieces"));
            if (m.choosing) { // choosing a picture: exactly the mode's
                SOAK_CHECK(!a.button[AdultButton] && !a.button[ChildButton], QStringLiteral("choosing: ") + describe(a));
                for (int n = 1; n <= 7; ++n)
                    SOAK_CHECK(offered(m.mode, m.level, n) == a.thumbnail[n],
                               QStringLiteral("thumbnail %1 shown %2 while choosing").arg(n).arg(a.thumbnail[n]));
            } else { // waiting for a mode
                SOAK_CHECK(a.button[AdultButton] && a.button[ChildButton] == (m.level != 0),
                           QStringLiteral("waiting: ") + describe(a));
            }
            return;
        }
        const int N = piecesOf(m.mode);
        SOAK_CHECK(a.pieces == N, QStringLiteral("%1 pieces in the %2 mode").arg(a.pieces)
                                      .arg(m.mode == Mode::Adult ? QLatin1String("adult") : QLatin1String("child")));
        SOAK_CHECK(!m.choosing && !a.button[AdultButton] && !a.button[ChildButton], QStringLiteral("pieces: ") + describe(a));
        SOAK_CHECK(a.strokes.size() == std::size_t(2 * (m.mode == Mode::Adult ? 6 : 4)), QStringLiteral("the grid"));
        SOAK_CHECK(!a.boardVisible, QStringLiteral("the board hides the pieces"));
        // No piece ever covers the sound switch.
        const QWidget *soundSwitch = game().soundButton.widget();
        const QObjectList &children = form()->children();
        for (int i = 1; i <= N; ++i)
            if (a.piece[i].widget->geometry().intersects(soundSwitch->geometry()))
                SOAK_CHECK(children.indexOf(a.piece[i].widget) < children.indexOf(soundSwitch),
                           QStringLiteral("piece %1 covers the sound switch").arg(i));
        const int home = int(m.snapped.size());
        int fixed = 0;
        for (int i = 1; i <= N; ++i) {
            SOAK_CHECK(a.piece[i].visible, QStringLiteral("piece %1 hidden").arg(i));
            if (!m.fixed[i]) {
                SOAK_CHECK(!m.snapped.count(i), QStringLiteral("snapped piece %1 is free").arg(i));
                continue;
            }
            ++fixed;
            // A fixed piece stays where it was fixed: at home once snapped.
            SOAK_CHECK(m.fixedAt[i] && a.piece[i].left == m.fixedAt[i]->x() && a.piece[i].top == m.fixedAt[i]->y(),
                       QStringLiteral("fixed piece %1 moved to %2,%3").arg(i).arg(a.piece[i].left).arg(a.piece[i].top));
        }
        if (home == N) { // finished
            SOAK_CHECK(a.button[RestartButton] && !a.button[StartButton] && m.started && !a.timer && a.result == m.result,
                       QStringLiteral("finished: ") + describe(a));
        } else if (fixed == N) { // timed out or clock stopped
            SOAK_CHECK(a.button[RestartButton] && !a.timer && !a.button[StartButton] && m.started && a.result.isEmpty(),
                       QStringLiteral("clock ended: ") + describe(a));
            const bool timedOut = m.mode == Mode::Adult && m.level != 7 && m.clock == -1 && a.clock == QStringLiteral("0");
            const bool stopped = m.clock == 10000 && a.clock == QStringLiteral("9999");
            SOAK_CHECK(timedOut || stopped, QStringLiteral("all fixed but the clock did not end: ") + describe(a));
        } else { // laid out, or playing
            // Only a child at play may go back to the pictures.
            SOAK_CHECK(a.button[RestartButton] == (m.mode == Mode::Child && m.started) && a.result.isEmpty(),
                       QStringLiteral("unfinished: ") + describe(a));
            if (m.started) {
                SOAK_CHECK(a.timer && !a.button[StartButton], QStringLiteral("playing: ") + describe(a));
            } else {
                SOAK_CHECK(!a.timer && a.button[StartButton] && home == 0 && fixed == 0,
                           QStringLiteral("laid out: ") + describe(a));
                // Before Start every piece lies on its home cell, as cut.
                for (int i = 1; i <= N; ++i)
                    SOAK_CHECK(a.piece[i].left == m.home[i].x() && a.piece[i].top == m.home[i].y(),
                               QStringLiteral("piece %1 off its cell before Start").arg(i));
            }
        }
    }

    // What the game keeps to itself and decides the next events, as the
    // model predicts it, read from what the game says of itself: its phase,
    // which pieces are fixed (a press on them does nothing) or home, which
    // one is carried (a move takes it along), how many are home, what the
    // clock shows next, the level, the mode and the picture (a level-up
    // depends on them), and that each piece's box shows where the game
    // holds it. Where the pointer took hold of the piece is seen at the
    // next move.
    void checkInside(const View &a)
    {
        const Model &m = m_model;
        const Puzzle &puzzle = game().puzzle();
        const Phase phase = a.pieces == 0 ? (m.choosing ? Phase::ChoosingPicture : Phase::ChoosingMode)
                            : !m.started  ? Phase::LaidOut
                            : m.timerOn   ? Phase::Playing
                                          : Phase::Ended;
        SOAK_CHECK(puzzle.phase() == phase,
                   QStringLiteral("the game is in phase %1, expected %2: ").arg(int(puzzle.phase())).arg(int(phase))
                       + describe(a));
        SOAK_CHECK(puzzle.pieceCount() == a.pieces,
                   QStringLiteral("the game has %1 pieces, the window %2").arg(puzzle.pieceCount()).arg(a.pieces));
        SOAK_CHECK(puzzle.mode() == m.mode, QStringLiteral("the game is in the other mode"));
        SOAK_CHECK(puzzle.chosenPicture() == m.picture,
                   QStringLiteral("picture %1 chosen, %2 was cut").arg(puzzle.chosenPicture().builtIn).arg(m.picture));
        SOAK_CHECK(puzzle.level() == m.level, QStringLiteral("level %1, expected %2").arg(puzzle.level()).arg(m.level));
        SOAK_CHECK(puzzle.carried() == m.carried,
                   QStringLiteral("piece %1 carried, expected %2: ").arg(puzzle.carried()).arg(m.carried) + describe(a));
        SOAK_CHECK(puzzle.piecesHome() == int(m.snapped.size()),
                   QStringLiteral("%1 pieces home, %2 snapped").arg(puzzle.piecesHome()).arg(m.snapped.size()));
        SOAK_CHECK(puzzle.nextClockValue() == m.clock,
                   QStringLiteral("the clock goes on with %1, expected %2").arg(puzzle.nextClockValue()).arg(m.clock));
        for (int i = 1; i <= a.pieces && i <= puzzle.pieceCount(); ++i) {
            const Piece &piece = puzzle.piece(i);
            SOAK_CHECK(piece.fixed == m.fixed[i], QStringLiteral("piece %1 fixed: %2").arg(i).arg(piece.fixed));
            SOAK_CHECK(piece.home == (m.snapped.count(i) != 0), QStringLiteral("piece %1 home: %2").arg(i).arg(piece.home));
            SOAK_CHECK(piece.left == a.piece[i].left && piece.top == a.piece[i].top,
                       QStringLiteral("piece %1 lies at %2,%3, its box at %4,%5")
                           .arg(i).arg(piece.left).arg(piece.top).arg(a.piece[i].left).arg(a.piece[i].top));
        }
    }

    // ---- the player ------------------------------------------------------

    QString buttonName(Qt::MouseButton b) const
    {
        return b == Qt::LeftButton ? QStringLiteral("left") : b == Qt::RightButton ? QStringLiteral("right")
                                                                                   : QStringLiteral("middle");
    }

    Qt::MouseButton anyButton()
    {
        const int r = m_dice.below(100);
        return r < 85 ? Qt::LeftButton : r < 95 ? Qt::RightButton : Qt::MiddleButton;
    }

    void clickButton(int k)
    {
        const Qt::MouseButton b = anyButton();
        step({Kind::Button, k, b, QStringLiteral("%1 click on %2").arg(buttonName(b), buttonText(k))},
             [&] { QTest::mouseClick(button(k).widget(), b); });
    }

    // The preview, or a thumbnail: 0 the preview, 1 ... 7 the thumbnails.
    QWidget *pictureWidget(int n)
    {
        return n == 0 ? game().preview.widget() : game().thumbnails[Integer(n)].widget();
    }

    void clickThumbnail()
    {
        std::vector<int> visible;
        for (int n = 0; n <= 7; ++n)
            if (pictureWidget(n)->isVisible())
                visible.push_back(n);
        SOAK_CHECK(!visible.empty() && visible[0] == 0, QStringLiteral("the preview is not shown"));
        // The offered pictures take most of the clicks, the preview some.
        const int n = visible.size() > 1 && m_dice.chance(0.85) ? visible[1 + m_dice.below(int(visible.size()) - 1)] : 0;
        const Qt::MouseButton b = m_dice.chance(0.9) ? Qt::LeftButton : anyButton();
        step({Kind::Thumbnail, n, b,
              n == 0 ? QStringLiteral("%1 click on the preview").arg(buttonName(b))
                     : QStringLiteral("%1 click on thumbnail %2").arg(buttonName(b)).arg(n)},
             [&] { QTest::mouseClick(pictureWidget(n), b); });
    }

    void tick()
    {
        step({Kind::Tick, 0, Qt::NoButton, QStringLiteral("tick")}, [&] { game().clockTimer.tickForTest(); });
    }

    void ticks(int count)
    {
        for (int k = 0; k < count && m_coverage.events < m_target; ++k) {
            if (!game().clockTimer.isEnabled() && m_dice.chance(0.9))
                return; // nothing to wait for
            tick();
        }
    }

    void tickBurst()
    {
        const int r = m_dice.below(100);
        if (m_mood == Mood::Sleepy && r < 3) {
            ticks(10001); // long enough for the clock to end, whatever it counts
            return;
        }
        ticks(r < 65 ? m_dice.between(1, 3) : r < 92 ? m_dice.between(5, 40) : m_dice.between(60, 130));
    }

    // The mouse as the window system reports it: Qt routes each event to
    // the widget under the pointer, or to the one that took the press.
    void mouse(QEvent::Type type, Qt::MouseButton button, QPoint at, const QString &text, int gap = 0)
    {
        QWindow *window = form()->windowHandle();
        SOAK_CHECK(window, QStringLiteral("the game window has no window"));
        if (type == QEvent::MouseButtonPress)
            m_held |= button;
        else if (type == QEvent::MouseButtonRelease)
            m_held &= ~Qt::MouseButtons(button);
        m_timestamp += gap > 0 ? gap : type == QEvent::MouseMove ? 20 : 700; // no double clicks unless meant
        if (m_timestamp > 2000000000)
            m_timestamp = 1000; // a step back in time is never taken for a double click
        m_pointer = at;
        step({Kind::Mouse, 0, button, text}, [&] {
            qt_handleMouseEvent(window, QPointF(at), window->mapToGlobal(QPointF(at)), m_held,
                                type == QEvent::MouseMove ? Qt::NoButton : button, type, Qt::NoModifier,
                                int(m_timestamp));
        });
    }

    void press(Qt::MouseButton b, QPoint at, int gap = 0)
    {
        if (m_held == Qt::NoButton) {
            const View v = view();
            m_grabbed = pieceIndexOf(v, form()->childAt(at));
        }
        mouse(QEvent::MouseButtonPress, b, at,
              QStringLiteral("%1 press at %2,%3 (piece %4)").arg(buttonName(b)).arg(at.x()).arg(at.y()).arg(m_grabbed), gap);
    }

    void moveTo(QPoint at)
    {
        mouse(QEvent::MouseMove, Qt::NoButton, at, QStringLiteral("move to %1,%2").arg(at.x()).arg(at.y()));
    }

    void release(Qt::MouseButton b, QPoint at, int gap = 0)
    {
        mouse(QEvent::MouseButtonRelease, b, at,
              QStringLiteral("%1 release at %2,%3").arg(buttonName(b)).arg(at.x()).arg(at.y()), gap);
    }

    void releaseAll()
    {
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            if (m_held & b)
                release(b, m_pointer);
    }

    QRect pieceRect(int i) { return game().pieces[Integer(i)].widget()->geometry(); }

    // The pieces, or only those the model holds free.
    std::vector<int> existingPieces(bool freeOnly)
    {
        std::vector<int> result;
        const int count = int(game().pieces.count()) - 1;
        for (int i = 1; i <= count; ++i)
            if (!freeOnly || !m_model.fixed[i])
                result.push_back(i);
        return result;
    }

    // A point of piece i that no other piece covers, if there is one.
    std::optional<QPoint> visiblePointOf(int i)
    {
        const QRect r = pieceRect(i);
        QWidget *widget = game().pieces[Integer(i)].widget();
        for (int attempt = 0; attempt < 12; ++attempt) {
            const QPoint p(r.left() + m_dice.below(std::max(1, r.width())), r.top() + m_dice.below(std::max(1, r.height())));
            if (form()->childAt(p) == widget)
                return p;
        }
        return std::nullopt;
    }

    QPoint anywhere()
    {
        const QSize size = form()->size();
        return {m_dice.between(-40, size.width() + 40), m_dice.between(-40, size.height() + 40)};
    }

    QPoint near(QPoint p, int spread) { return p + QPoint(m_dice.between(-spread, spread), m_dice.between(-spread, spread)); }

    // A press somewhere on or around a piece; the mouse stays down.
    void pokePiece()
    {
        const std::vector<int> pieces = existingPieces(false);
        if (pieces.empty())
            return;
        const int i = pieces[m_dice.below(int(pieces.size()))];
        const QRect r = pieceRect(i);
        const QPoint p = m_dice.chance(0.8) ? QPoint(r.left() + m_dice.below(r.width()), r.top() + m_dice.below(r.height()))
                                            : near(r.center(), r.width());
        press(anyButton(), p);
    }

    // A click on a piece where it lies: before Start it does nothing.
    void clickPiece()
    {
        const std::vector<int> pieces = existingPieces(m_dice.chance(0.8));
        if (pieces.empty())
            return;
        const int i = pieces[m_dice.below(int(pieces.size()))];
        const std::optional<QPoint> p = visiblePointOf(i);
        if (!p)
            return;
        const Qt::MouseButton b = m_dice.chance(0.9) ? Qt::LeftButton : anyButton();
        press(b, *p);
        if (m_dice.chance(0.05))
            ticks(1);
        release(b, *p);
    }

    void doubleClickPiece()
    {
        const std::vector<int> pieces = existingPieces(false);
        if (pieces.empty())
            return;
        const QRect r = pieceRect(pieces[m_dice.below(int(pieces.size()))]);
        const QPoint p(r.left() + m_dice.below(r.width()), r.top() + m_dice.below(r.height()));
        // Within the double-click time.
        press(Qt::LeftButton, p);
        release(Qt::LeftButton, p, 40);
        press(Qt::LeftButton, p, 40);
        release(Qt::LeftButton, p, 40);
    }

    // Carry a free piece towards its home, sometimes close enough.
    void carryHome()
    {
        const std::vector<int> pieces = existingPieces(true);
        if (pieces.empty())
            return;
        const int i = pieces[m_dice.below(int(pieces.size()))];
        const std::optional<QPoint> grip = visiblePointOf(i);
        if (!grip)
            return;
        const PictureBox &piece = game().pieces[Integer(i)];
        const int tolerance = m_model.mode == Mode::Adult ? 100 : 300;
        const QPoint home = m_model.home[i];
        int jitter;
        const int r = m_dice.below(100);
        if (r < 55)
            jitter = tolerance - 1; // should snap
        else if (r < 85)
            jitter = tolerance + 60; // around the edge of the tolerance
        else
            jitter = 2000;
        const double dx = home.x() + m_dice.between(-jitter, jitter) - piece.left();
        const double dy = home.y() + m_dice.between(-jitter, jitter) - piece.top();
        const QPoint end = *grip + QPoint(int(std::lround(dx / 15.0)), int(std::lround(dy / 15.0)));
        const Qt::MouseButton b = m_dice.chance(0.95) ? Qt::LeftButton : anyButton();
        press(b, *grip);
        const int steps = m_dice.between(1, 6);
        for (int s = 1; s <= steps; ++s) {
            moveTo(*grip + (end - *grip) * s / steps);
            if (m_dice.chance(0.08))
                ticks(m_dice.between(1, 3));
        }
        // Now and then let go somewhere else: the piece follows the pointer there first.
        release(b, m_dice.chance(0.9) ? end : near(end, 60));
    }

    void clickAnywhere()
    {
        const QPoint p = anywhere();
        const Qt::MouseButton b = anyButton();
        ++m_coverage.windowClicks;
        press(b, p);
        if (m_dice.chance(0.3))
            moveTo(near(p, 10));
        release(b, m_dice.chance(0.8) ? m_pointer : anywhere());
    }

    // While a button is held: move, tick, press more buttons, let go.
    void heldAction()
    {
        const int r = m_dice.below(100);
        if (r < 45) {
            const int far = m_dice.below(100);
            moveTo(far < 70 ? near(m_pointer, 30) : far < 90 ? anywhere() : QPoint(m_dice.between(-3000, 3000), m_dice.between(-3000, 3000)));
        } else if (r < 60) {
            ticks(m_dice.between(1, 30));
        } else if (r < 65) {
            const Qt::MouseButton b = anyButton();
            if (!(m_held & b))
                press(b, m_pointer);
        } else {
            std::vector<Qt::MouseButton> held;
            for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
                if (m_held & b)
                    held.push_back(b);
            const Qt::MouseButton b = held[m_dice.below(int(held.size()))];
            release(b, m_dice.chance(0.6) ? m_pointer : m_dice.chance(0.5) ? near(m_pointer, 80) : anywhere());
        }
    }

    void freeAction()
    {
        // Now and then a parent edits the progress file behind the game's
        // back; told that a save failed, one mends it soon.
        if (m_parentReaction == ParentReaction::Mend && m_dice.chance(0.1)) {
            editProgress(true);
            m_parentReaction = ParentReaction::None;
        } else if (m_dice.chance(0.002)) {
            editProgress();
        }
        const bool pieces = game().pieces.count() > 1;
        struct Choice {
            int weight;
            std::function<void()> act;
        };
        int wButton = 12, wThumbnail = 8, wTick = 10, wPoke = 0, wCarry = 0, wClick = 0, wDouble = 0, wAnywhere = 6,
            wStart = 0;
        if (pieces) {
            switch (m_mood) {
            case Mood::Chaotic: wPoke = 25; wCarry = 8; wClick = 12; wDouble = 2; wStart = 3; break;
            case Mood::Diligent: wButton = 4; wThumbnail = 2; wPoke = 5; wCarry = 70; wClick = 5; wDouble = 1; wAnywhere = 2; wStart = 20; break;
            case Mood::Clicker: wButton = 3; wThumbnail = 2; wTick = 3; wPoke = 5; wCarry = 5; wClick = 70; wDouble = 2; wAnywhere = 2; wStart = 8; break;
            case Mood::Sleepy: wButton = 5; wTick = 40; wPoke = 10; wCarry = 12; wClick = 5; wDouble = 1; wAnywhere = 3; wStart = 5; break;
            }
            // Pieces are carried only after スタート: a player who has
            // learnt that presses it soon, some later.
            if (!button(StartButton).isEnabled())
                wStart = 0;
        }
        const Choice choices[] = {
            {wStart, [&] { clickButton(StartButton); }},
            {wButton, [&] {
                 // おわり ends the program: rare, as the other buttons are many,
                 // less so for a parent who gave up on a failing save.
                 const double quit = m_parentReaction == ParentReaction::Quit ? 0.3 : 0.012;
                 const int k = m_dice.chance(quit) ? QuitButton : m_dice.between(AdultButton, RestartButton);
                 clickButton(k);
             }},
            {wThumbnail, [&] { clickThumbnail(); }},
            {wTick, [&] { tickBurst(); }},
            {wPoke, [&] { pokePiece(); }},
            {wCarry, [&] { carryHome(); }},
            {wClick, [&] { clickPiece(); }},
            {wDouble, [&] { doubleClickPiece(); }},
            {wAnywhere, [&] { clickAnywhere(); }},
        };
        int total = 0;
        for (const Choice &c : choices)
            total += c.weight;
        int r = m_dice.below(total);
        for (const Choice &c : choices) {
            if (r < c.weight) {
                c.act();
                return;
            }
            r -= c.weight;
        }
    }

    // What the rules say the game is in. What it shows is checked against
    // this after every event; what it keeps to itself decides the next
    // events and is checked against what the game says of itself.
    struct Model {
        Mode mode = Mode::Adult;
        bool choosing = false; // a mode is chosen, a picture not yet: a thumbnail cuts it
        Integer picture = 0;   // the picture cut last
        std::array<bool, 26> fixed{}; // a press on the piece does nothing
        int carried = 0;              // the piece taken up, 0 none
        Twips grabX = 0, grabY = 0; // where the carried piece was taken hold of
        Integer clock = 0;          // what the clock's next tick shows
        Integer level = 0;
        Integer levelEarned = 0;    // the highest this window has reached
        bool levelUnsaved = false;  // the file could not keep the level last earned
        std::set<int> snapped;      // the pieces snapped home this game
        bool started = false;
        bool timerOn = false;       // from Start until the game ends: pieces are taken up only then
        bool celebrating = false;   // a finished puzzle's celebration may still play
        std::array<QPoint, 26> home{};
        std::array<std::optional<QPointF>, 26> fixedAt{};
        // The child's puzzles left for the pictures while played, by picture:
        // where each loose piece lay (unknown for one in hand) and which were home.
        struct KeptPuzzle {
            std::array<std::optional<QPointF>, 26> lying{};
            std::set<int> home;
            Integer clock = 0; // what the clock would show next
        };
        std::map<int, KeptPuzzle> kept;
        QString result;
        qsizetype expectedMessages = 0;
        int expectedEnds = 0;
    };

    Dice m_dice;
    qint64 m_target;
    std::unique_ptr<Harness> m_harness;
    MouseRecorder m_recorder;
    std::vector<int> m_buttonClicks;
    std::array<QImage, 8> m_pictures; // the pictures in the folder, read once a family
    Model m_model;
    Coverage m_coverage;
    Mood m_mood = Mood::Chaotic;
    int m_badPicture = 0;
    QString m_badPath;
    ProgressFileModel m_file;
    std::vector<Message> m_messageKinds; // the messages the rules called for, in order
    qsizetype m_messagesChecked = 0;
    qsizetype m_messagesFolded = 0; // the messages the digest holds
    QCryptographicHash m_digest{QCryptographicHash::Sha256};
    std::vector<QByteArray> m_checkpoints;
    enum class ParentReaction { None, Mend, Quit };
    ParentReaction m_parentReaction = ParentReaction::None; // to the last message that a save failed
    int m_levelUpFailures = 0;
    bool m_progressTouched = false; // the game read or saved the progress file in this event
    QSize m_screen;
    QObjectList m_childrenBefore; // the window's children before the event, in stacking order
    int m_gamesInFamily = 0;
    Qt::MouseButtons m_held = Qt::NoButton;
    QPoint m_pointer;
    int m_grabbed = 0;
    qint64 m_timestamp = 1000;
    std::deque<QString> m_trace;
};

QtMessageHandler previousHandler = nullptr;

// A click on a disabled button is not taken, and QTest says so each time.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String("not accepted by receiving widget")))
        return;
    previousHandler(type, context, message);
}

// The seed from TANAPIKO_SOAK_SEED, or a fresh one: one for the whole
// program, so that the seed printed replays every run in it.
quint64 seedFromEnvironment()
{
    static const quint64 seed = [] {
        bool ok = false;
        const quint64 chosen = qEnvironmentVariable("TANAPIKO_SOAK_SEED").toULongLong(&ok, 0);
        return ok ? chosen : QRandomGenerator::global()->generate64();
    }();
    return seed;
}

qint64 eventsFromEnvironment()
{
    bool ok = false;
    const qint64 events = qEnvironmentVariable("TANAPIKO_SOAK_EVENTS").toLongLong(&ok);
    return ok && events > 0 ? events : 20000;
}

// The commands that replay a run of `seed` up to event `events`: ctest's
// own (TANAPIKO_SOAK_REPLAY, set by the build for each ctest entry) and the
// program's.
QString replayCommands(quint64 seed, qint64 events)
{
    QString commands;
    const QString ctest = qEnvironmentVariable("TANAPIKO_SOAK_REPLAY");
    if (!ctest.isEmpty())
        commands += QStringLiteral("replay: TANAPIKO_SOAK_SEED=%1 %2\n    or: ").arg(seed).arg(ctest);
    else
        commands += QStringLiteral("replay: ");
    // The fonts the run had, too.
    const QString fonts = qEnvironmentVariable("QT_QPA_FONTDIR");
    return commands
           + QStringLiteral("TANAPIKO_SOAK_SEED=%1 TANAPIKO_SOAK_EVENTS=%2 QT_QPA_PLATFORM=offscreen %3%4 randomPlay")
                 .arg(seed)
                 .arg(events)
                 .arg(fonts.isEmpty() ? QString() : QStringLiteral("QT_QPA_FONTDIR=%1 ").arg(fonts))
                 .arg(QCoreApplication::applicationFilePath());
}

// What every run starts from besides the seed: QTest's complaints quietened,
// and the speaker switch, which the player clicks too, on as a new player
// finds it and kept in a test folder, not in the settings of whoever runs
// the tests.
class RunSetting {
public:
    RunSetting()
    {
        QStandardPaths::setTestModeEnabled(true);
        QSettings().remove(QStringLiteral("sound/on"));
        previousHandler = qInstallMessageHandler(quietHandler);
    }
    ~RunSetting() { qInstallMessageHandler(previousHandler); }
};

struct RunResult {
    bool failed = false;
    QString failure;
    qint64 events = 0; // the events played
    qint64 starts = 0;
    qint64 snaps = 0;
    QByteArray digest;
    std::vector<QByteArray> checkpoints;
};

// One run, from a fresh start, as far as `events` or a failure.
RunResult playRun(quint64 seed, qint64 events)
{
    const RunSetting setting;
    Soak soak(seed, events);
    RunResult result;
    try {
        soak.run();
    } catch (const SoakFailure &failure) {
        result.failed = true;
        result.failure = failure.what;
        qWarning().noquote() << "last events:\n" + soak.trace();
    }
    const Coverage &c = soak.coverage();
    result.events = c.events;
    result.starts = c.starts;
    result.snaps = c.snaps;
    result.digest = soak.digest();
    result.checkpoints = soak.checkpoints();
    return result;
}

} // namespace

class TestSoak : public QObject {
    Q_OBJECT

private slots:
    void randomPlay()
    {
        const quint64 seed = seedFromEnvironment();
        const qint64 events = eventsFromEnvironment();
        qInfo().noquote() << QStringLiteral("soak seed: %1").arg(seed);
        QElapsedTimer clock;
        clock.start();
        const RunSetting setting;
        Soak soak(seed, events);
        const Coverage &c = soak.coverage();
        try {
            soak.run();
        } catch (const SoakFailure &failure) {
            qWarning().noquote() << "last events:\n" + soak.trace();
            qWarning().noquote() << QStringLiteral("soak seed: %1 failed at event %2\n").arg(seed).arg(c.events)
                                        + replayCommands(seed, std::max<qint64>(1, c.events));
            QFAIL(qPrintable(QStringLiteral("seed %1, event %2: %3").arg(seed).arg(c.events).arg(failure.what)));
        }
        soak.coverage();
        const double seconds = clock.elapsed() / 1000.0;
        qInfo().noquote() << QStringLiteral(
                                 "%1 events in %2 s (%3 per second), seed %4\n"
                                 "  windows %5, families %6, pictures cut %7, starts %8, snaps %9\n"
                                 "  finished %10 (celebrations %11, restarts while one played %12), time-outs %13, "
                                 "clock stops %14, clock ends mid-drag %15\n"
                                 "  level-ups %16 (highest %17), restarts %18\n"
                                 "  unreadable pictures %19, disabled-button clicks %20, presses on fixed pieces %21, "
                                 "double clicks %22, clicks anywhere %23, thumbnail clicks while no picture is to be chosen %24, "
                                 "widgets painted %25")
                                 .arg(c.events).arg(seconds, 0, 'f', 1).arg(c.events / seconds, 0, 'f', 0).arg(seed)
                                 .arg(c.windows).arg(c.families).arg(c.cuts).arg(c.starts).arg(c.snaps)
                                 .arg(c.finished).arg(c.celebrations).arg(c.restartsMidCelebration).arg(c.timeOuts)
                                 .arg(c.stops).arg(c.clockEndsMidDrag)
                                 .arg(c.levelUps).arg(c.highestLevel).arg(c.restarts)
                                 .arg(c.unreadable).arg(c.disabledClicks).arg(c.fixedPresses).arg(c.doubleClicks)
                                 .arg(c.windowClicks).arg(c.idleThumbnailClicks).arg(c.paints);
        qInfo().noquote() << QStringLiteral(
                                 "  events on pieces before Start %1, drops %2 (kept within reach %3), "
                                 "mode choices that hid a thumbnail left shown %4, children back to the pictures %13 "
                                 "and puzzles back %14\n"
                                 "  progress file: edits %5, unreadable levels read %6, failed saves told %7 and silent %8, "
                                 "saves that succeeded after a failure %9, unsaved levels tried again at おわり %10, "
                                 "higher levels kept in the file %11, levels kept over a lower file %12")
                                 .arg(c.piecesBeforeStart).arg(c.drops).arg(c.dropsKeptWithinReach).arg(c.modeChoicesHiding)
                                 .arg(c.progressEdits).arg(c.unreadableLevels).arg(c.failedSaves).arg(c.silentFailedSaves)
                                 .arg(c.savesAfterFailure).arg(c.savesRetriedAtEnd).arg(c.higherLevelsKept)
                                 .arg(c.levelsKeptOverFile).arg(c.backToPictures).arg(c.puzzlesBack);
        qInfo().noquote() << QStringLiteral("digest of what the player saw: %1").arg(QString::fromLatin1(soak.digest()));
        // A long run that never reached a state has not tested it.
        if (events >= 100000) {
            QVERIFY2(c.finished > 0 && c.celebrations > 0 && c.restartsMidCelebration > 0 && c.timeOuts > 0
                         && c.levelUps > 0 && c.restarts > 0 && c.ends > 0 && c.snaps > 0 && c.fixedPresses > 0
                         && c.paints > 0 && c.piecesBeforeStart > 0 && c.dropsKeptWithinReach > 0
                         && c.modeChoicesHiding > 0 && c.backToPictures > 0 && c.puzzlesBack > 0,
                     "the player never reached some state of the game");
            QVERIFY2(c.unreadableLevels > 0 && c.failedSaves > 0 && c.silentFailedSaves > 0 && c.savesAfterFailure > 0
                         && c.savesRetriedAtEnd > 0,
                     "the player never met some state of the progress file");
        }
    }

    // A seed replays its run exactly: played twice from the same seed, the
    // player does and sees the same, event by event, pieces thrown by every
    // Start included; another seed plays another game.
    void seedReplaysTheRun()
    {
        const quint64 seed = seedFromEnvironment();
        constexpr qint64 events = 4000;
        qInfo().noquote() << QStringLiteral("soak seed: %1").arg(seed);
        const RunResult first = playRun(seed, events);
        QVERIFY2(!first.failed, qPrintable(QStringLiteral("seed %1, event %2: %3\n").arg(seed).arg(first.events)
                                               .arg(first.failure) + replayCommands(seed, std::max<qint64>(1, first.events))));
        // The run threw pieces and carried them home: the Starts' seeds
        // are part of what is replayed.
        QVERIFY2(first.starts > 0 && first.snaps > 0,
                 qPrintable(QStringLiteral("%1 starts, %2 snaps").arg(first.starts).arg(first.snaps)));

        const RunResult again = playRun(seed, events);
        QVERIFY(!again.failed);
        QCOMPARE(again.events, first.events);
        const auto parted = std::mismatch(first.checkpoints.begin(), first.checkpoints.end(),
                                          again.checkpoints.begin(), again.checkpoints.end());
        QVERIFY2(parted.first == first.checkpoints.end() && parted.second == again.checkpoints.end(),
                 qPrintable(QStringLiteral("the replay of seed %1 parted from the run before event %2")
                                .arg(seed).arg(256 * (parted.first - first.checkpoints.begin()))));
        QCOMPARE(again.digest, first.digest);

        const RunResult other = playRun(seed + 1, events);
        QVERIFY(!other.failed);
        QVERIFY2(other.digest != first.digest, "two seeds played the same game");
    }
};

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
