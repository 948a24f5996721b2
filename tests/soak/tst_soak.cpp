// A three-year-old at the mouse: a seeded random player presses every
// button, enabled or not, every thumbnail, the preview, and carries, drops,
// pokes and double-clicks pieces, free and fixed, while the clock ticks in
// between, over many games; after every single event the game is checked
// against what the rules allow. The events reach the widgets as Qt delivers
// them: buttons and thumbnails get real clicks, the pieces get the mouse
// through the game window, so the piece under the pointer takes the press
// and keeps the mouse until the last button is let go.
//
// TANAPIKO_SOAK_SEED replays a run, TANAPIKO_SOAK_EVENTS sets its length.
// The pieces' scatter is seeded by the game from the time of day, so a
// replay plays the same moves but may find the pieces elsewhere; the trace
// printed with a failure shows what happened.
#include "support/Harness.h"
#include "platform/Runtime.h"
#include "progress/LevelText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QWindow>
#include <QtTest>

#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>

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
    Single left = 0, top = 0, width = 0, height = 0;
    bool visible = false;
    QWidget *widget = nullptr;
};

// Everything of the game that a rule speaks about.
struct View {
    bool loaded = false;
    int pieces = 0; // Picture2 elements besides the template
    bool indexesContiguous = true;
    std::array<PieceView, 26> piece{};
    std::array<Integer, 26> locked{};
    std::array<bool, 6> command{};
    bool timer = false;
    Integer rowEnd = 0, timeCount = 0, placedCount = 0, dragging = 0, childMode = 0, pickArmed = 0,
            pictureNo = 0, pieceTotal = 0;
    Single grabX = 0, grabY = 0;
    Integer level = 0;
    QString label1, label2;
    std::array<bool, 8> thumbnail{};
    std::size_t strokes = 0;
    bool picture1Visible = false;
    QSize preview;
    qsizetype messages = 0;
    int ends = 0;
};

QString differenceOf(const View &a, const View &b)
{
    auto differs = [](const char *what) { return QString::fromLatin1(what); };
    if (a.loaded != b.loaded) return differs("loaded");
    if (a.pieces != b.pieces) return differs("number of pieces");
    for (int i = 1; i <= 25; ++i) {
        if (a.piece[i].left != b.piece[i].left || a.piece[i].top != b.piece[i].top)
            return QStringLiteral("position of piece %1").arg(i);
        if (a.piece[i].visible != b.piece[i].visible)
            return QStringLiteral("visibility of piece %1").arg(i);
        if (a.locked[i] != b.locked[i])
            return QStringLiteral("pieceLocked(%1)").arg(i);
    }
    for (int k = 1; k <= 5; ++k)
        if (a.command[k] != b.command[k])
            return QStringLiteral("Command%1.Enabled").arg(k);
    if (a.timer != b.timer) return differs("Timer1.Enabled");
    if (a.rowEnd != b.rowEnd) return differs("rowEnd");
    if (a.timeCount != b.timeCount) return differs("timeCount");
    if (a.placedCount != b.placedCount) return differs("placedCount");
    if (a.dragging != b.dragging) return differs("dragging");
    if (a.childMode != b.childMode) return differs("childMode");
    if (a.pickArmed != b.pickArmed) return differs("pickArmed");
    if (a.pictureNo != b.pictureNo) return differs("pictureNo");
    if (a.pieceTotal != b.pieceTotal) return differs("pieceTotal");
    if (a.grabX != b.grabX || a.grabY != b.grabY) return differs("grabX/grabY");
    if (a.level != b.level) return differs("level");
    if (a.label1 != b.label1) return differs("Label1");
    if (a.label2 != b.label2) return differs("Label2");
    for (int n = 0; n <= 7; ++n)
        if (a.thumbnail[n] != b.thumbnail[n])
            return QStringLiteral("Image1(%1).Visible").arg(n);
    if (a.strokes != b.strokes) return differs("the grid");
    if (a.picture1Visible != b.picture1Visible) return differs("Picture1.Visible");
    if (a.preview != b.preview) return differs("the preview");
    if (a.messages != b.messages) return differs("message boxes");
    if (a.ends != b.ends) return differs("program ends");
    return {};
}

QString describe(const View &v)
{
    QStringList buttons;
    for (int k = 1; k <= 5; ++k)
        buttons << QString::number(v.command[k] ? 1 : 0);
    return QStringLiteral("pieces %1 placed %2 dragging %3 child %4 armed %5 picture %6 level %7 time %8 "
                          "timer %9 buttons %10 labels '%11' '%12'")
        .arg(v.pieces).arg(v.placedCount).arg(v.dragging).arg(v.childMode).arg(v.pickArmed).arg(v.pictureNo)
        .arg(v.level).arg(v.timeCount).arg(v.timer ? 1 : 0).arg(buttons.join(QString())).arg(v.label1, v.label2);
}

QString resultTextAdult(Integer timeCount)
{
    return QStringLiteral("クリア！") + QString::number(timeCount) + QStringLiteral("秒");
}

QString resultTextChild(const QString &clock)
{
    return QStringLiteral("できた！") + clock + QStringLiteral("秒");
}

// The clock's start value, as the time limits of each level give it.
std::optional<Integer> startValue(Integer childMode, Integer level)
{
    if (childMode == -1)
        return Integer(0);
    static const Integer limits[] = {110, 100, 90, 80, 70, 70, 50, 1};
    if (level < 0 || level > 7)
        return std::nullopt;
    return limits[level];
}

// How the player behaves through one puzzle.
enum class Mood { Chaotic, Diligent, Clicker, Sleepy };

enum class Kind { Tick, Command, Image, Mouse };

struct Coverage {
    qint64 events = 0, windows = 0, families = 0, cuts = 0, starts = 0, finished = 0, finishedBeforeStart = 0,
           timeOuts = 0, stops = 0, levelUps = 0, snaps = 0, restarts = 0, staleStarts = 0, unreadable = 0,
           ends = 0, disabledClicks = 0, fixedPresses = 0, clockEndsMidDrag = 0, doubleClicks = 0,
           windowClicks = 0, paints = 0;
    int highestLevel = 0;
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

    playgamen &game() { return m_harness->game(); }

    void newFamily()
    {
        m_harness.reset();
        static const QSize screens[] = {{800, 600}, {1024, 768}, {1280, 1024}};
        const QSize screen = screens[m_dice.below(3)];
        m_harness = std::make_unique<Harness>(screen.width(), screen.height());
        ++m_coverage.families;
        m_model.level = 0;
        if (m_dice.chance(0.5)) {
            m_model.level = Integer(m_dice.between(1, 7));
            m_harness->writeProgress(progress::levelText(m_model.level));
        }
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

    static void writeFile(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            fail(QStringLiteral("cannot write ") + path);
    }

    // The program starts again in the same folder: nothing but the progress
    // file is carried over.
    void openGame()
    {
        Module1::level = 0;
        for (int i = 1; i <= 25; ++i)
            Module1::homeAdult(i) = {0, 0};
        for (int i = 1; i <= 9; ++i)
            Module1::homeChild(i) = {0, 0};
        m_harness->openGame();
        ++m_coverage.windows;
        ++m_gamesInFamily;
        m_held = Qt::NoButton;
        m_grabbed = 0;
        m_model.started = false;
        m_model.staleStart = false;
        m_model.timerOn = false;
        m_model.snapped.clear();
        m_model.result.clear();
        for (auto &f : m_model.fixedAt)
            f.reset();
        m_commandClicks.clear();
        for (int k = 1; k <= 5; ++k) {
            auto *button = qobject_cast<QAbstractButton *>(command(k).widget());
            SOAK_CHECK(button, QStringLiteral("Command%1 is a push button").arg(k));
            QObject::connect(button, &QAbstractButton::clicked, button, [this, k] { m_commandClicks.push_back(k); });
        }
        // Shown and exposed, so that posted updates really paint.
        QCoreApplication::processEvents();
        const View v = view();
        trace(QStringLiteral("open game: ") + describe(v));
        SOAK_CHECK(v.level == m_model.level, QStringLiteral("the level after a new start is %1, the file holds %2")
                                                 .arg(v.level).arg(m_model.level));
        SOAK_CHECK(v.messages == m_model.expectedMessages, QStringLiteral("a message at start"));
        checkTable(v);
    }

    platform::CommandButton &command(int k)
    {
        playgamen &g = game();
        switch (k) {
        case 1: return g.Command1;
        case 2: return g.Command2;
        case 3: return g.Command3;
        case 4: return g.Command4;
        default: return g.Command5;
        }
    }

    QWidget *form() { return game().window(); }

    View view()
    {
        playgamen &g = game();
        PlaygamenProbe probe(g);
        View v;
        v.loaded = g.isLoaded();
        const std::vector<Integer> indexes = g.Picture2.indexes();
        v.pieces = int(indexes.size()) - 1;
        for (std::size_t k = 0; k < indexes.size(); ++k)
            if (indexes[k] != Integer(k))
                v.indexesContiguous = false;
        for (Integer i : indexes) {
            if (i < 1 || i > 25)
                continue;
            const PictureBox &p = g.Picture2(i);
            v.piece[i] = {p.Left(), p.Top(), p.Width(), p.Height(), p.Visible() && p.widget()->isVisible(),
                          p.widget()};
        }
        for (int i = 1; i <= 25; ++i)
            v.locked[i] = probe.pieceLocked(i);
        for (int k = 1; k <= 5; ++k) {
            const bool enabled = command(k).Enabled();
            if (enabled != command(k).widget()->isEnabled())
                fail(QStringLiteral("Command%1 says enabled %2, its widget %3").arg(k).arg(enabled).arg(!enabled));
            v.command[k] = enabled;
        }
        v.timer = g.Timer1.Enabled();
        v.rowEnd = probe.rowEnd();
        v.timeCount = probe.timeCount();
        v.placedCount = probe.placedCount();
        v.dragging = probe.dragging();
        v.childMode = probe.childMode();
        v.pickArmed = probe.pickArmed();
        v.pictureNo = probe.pictureNo();
        v.pieceTotal = probe.pieceTotal();
        v.grabX = probe.grabX();
        v.grabY = probe.grabY();
        v.level = Module1::level;
        v.label1 = g.Label1.Caption();
        v.label2 = g.Label2.Caption();
        for (int n = 0; n <= 7; ++n)
            v.thumbnail[n] = g.Image1(n).Visible();
        v.strokes = g.drawing().size();
        v.picture1Visible = g.Picture1.Visible();
        v.preview = QSize(g.Image1(0).Picture().pixelWidth(), g.Image1(0).Picture().pixelHeight());
        v.messages = m_harness->messages.size();
        v.ends = m_harness->ends;
        return v;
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
        m_recorder.deliveries.clear();
        m_commandClicks.clear();
        trace(QStringLiteral("#%1 %2").arg(m_coverage.events).arg(event.text));
        act();
        ++m_coverage.events;
        if (!m_harness->game().isLoaded()) {
            // Only "おわり" closes the window; the program ends once the
            // handler is done.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
            const View after = view();
            SOAK_CHECK(!m_commandClicks.empty() && m_commandClicks.back() == 5 && before.command[5],
                       QStringLiteral("the window went without a click on おわり"));
            SOAK_CHECK(after.ends == m_model.expectedEnds + 1, QStringLiteral("ends: %1").arg(after.ends));
            SOAK_CHECK(after.messages == m_model.expectedMessages, QStringLiteral("a message at the end"));
            ++m_coverage.ends;
            trace(QStringLiteral("  the program ended"));
            m_held = Qt::NoButton;
            QCoreApplication::processEvents();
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
        verify(event, before, after);
    }

    void trace(const QString &line)
    {
        m_trace.push_back(line);
        while (m_trace.size() > 80)
            m_trace.pop_front();
    }

    // ---- what the rules allow -------------------------------------------

    void verify(const Event &event, const View &b, const View &a)
    {
        SOAK_CHECK(a.ends == m_model.expectedEnds, QStringLiteral("the program ended: %1").arg(a.ends));

        // Nothing at all may change: a disabled button, the preview, a
        // thumbnail while no picture is to be chosen, a tick while the
        // clock is off, any button but the left one on a button.
        bool nothing = false;
        switch (event.kind) {
        case Kind::Tick: nothing = !b.timer; break;
        case Kind::Command:
            nothing = !b.command[event.target] || event.button != Qt::LeftButton;
            if (!b.command[event.target])
                ++m_coverage.disabledClicks;
            break;
        case Kind::Image:
            nothing = event.target == 0 || b.pickArmed != -1 || event.button != Qt::LeftButton;
            break;
        case Kind::Mouse: break;
        }
        if (nothing) {
            const QString difference = differenceOf(b, a);
            SOAK_CHECK(difference.isEmpty(), QStringLiteral("changed: ") + difference);
            checkTable(a);
            return;
        }

        // What each kind of event must have done.
        if (event.kind == Kind::Command) {
            SOAK_CHECK(m_commandClicks.size() == 1 && m_commandClicks[0] == event.target,
                       QStringLiteral("an enabled button took no click"));
            switch (event.target) {
            case 1:
            case 2:
                SOAK_CHECK(a.pickArmed == -1 && a.childMode == (event.target == 1 ? 0 : -1)
                               && a.rowEnd == (event.target == 1 ? 5 : 3),
                           describe(a));
                break;
            case 3: SOAK_CHECK(!a.command[3], QStringLiteral("Start stays on")); break;
            case 4: SOAK_CHECK(a.pieces == 0 && a.pickArmed == 0, describe(a)); break;
            default: break;
            }
        }
        if (event.kind == Kind::Image) {
            if (event.target == m_badPicture)
                SOAK_CHECK(a.messages == b.messages + 1, QStringLiteral("no message for an unreadable picture"));
            else
                SOAK_CHECK(a.pieces == (b.childMode == 0 ? 25 : 9) && a.pictureNo == event.target,
                           QStringLiteral("the picture was not cut: ") + describe(a));
        }

        // Messages: only the one for an unreadable picture.
        if (a.messages != b.messages) {
            SOAK_CHECK(a.messages == b.messages + 1 && m_badPicture != 0, QStringLiteral("unexpected message: ")
                                                                                + m_harness->messages.last());
            const QString text = m_harness->messages.last();
            SOAK_CHECK(text.contains(m_badPath), QStringLiteral("the message does not name the file: ") + text);
            SOAK_CHECK(b.pickArmed == -1 && a.pickArmed == -1 && a.pieces == 0 && a.thumbnail[m_badPicture]
                           && a.pictureNo == b.pictureNo && !a.command[3] == !b.command[3],
                       QStringLiteral("an unreadable picture changed the game: ") + describe(a));
            ++m_model.expectedMessages;
            ++m_coverage.unreadable;
        }
        SOAK_CHECK(a.messages == m_model.expectedMessages, QStringLiteral("messages"));

        // The clock.
        if (event.kind == Kind::Tick)
            verifyTick(b, a);
        else {
            const bool started = b.command[3] && !a.command[3] && b.pieces > 0;
            SOAK_CHECK(a.timeCount == b.timeCount || started, QStringLiteral("the clock moved without a tick"));
        }

        // The pieces under the mouse.
        PieceSim sim = simulatePieces(b);
        if (event.kind == Kind::Mouse && sim.touched) {
            SOAK_CHECK(m_commandClicks.empty(), QStringLiteral("a piece and a button in one event"));
            comparePieces(sim, b, a);
        }

        // The clock display: a tick, a level-up or the restart.
        if (a.label1 != b.label1)
            SOAK_CHECK(event.kind == Kind::Tick || a.level != b.level || (b.pieces > 0 && a.pieces == 0),
                       QStringLiteral("Label1 changed to ") + a.label1);

        // Mode choice.
        if (b.pickArmed != -1 && a.pickArmed == -1) {
            SOAK_CHECK(b.pieces == 0 && a.pieces == 0, QStringLiteral("a mode chosen with pieces on the board"));
            SOAK_CHECK((a.childMode == 0 && b.command[1]) || (a.childMode == -1 && b.command[2]),
                       QStringLiteral("a mode chosen through a disabled button"));
            SOAK_CHECK(!a.command[1] && !a.command[2], QStringLiteral("mode buttons stay on"));
            for (int n = 1; n <= 7; ++n)
                SOAK_CHECK(a.thumbnail[n] == (b.thumbnail[n] || offered(a.childMode, a.level, n)),
                           QStringLiteral("thumbnail %1 after a mode choice").arg(n));
        } else if (!(b.pieces == 0 && a.pieces > 0)) {
            for (int n = 0; n <= 7; ++n)
                SOAK_CHECK(a.thumbnail[n] == b.thumbnail[n], QStringLiteral("thumbnail %1 changed").arg(n));
        }

        // Cutting.
        if (b.pieces == 0 && a.pieces > 0)
            verifyCut(b, a);

        // Start.
        if (b.command[3] && !a.command[3])
            verifyStart(b, a);
        else
            SOAK_CHECK(a.command[3] == b.command[3] || (b.pieces == 0 && a.pieces > 0),
                       QStringLiteral("Start changed without a click or a cut"));

        // Restart.
        if (b.pieces > 0 && a.pieces == 0)
            verifyRestart(b, a);

        // Pieces that became fixed: snapped by a drop, frozen by the clock.
        if (b.pieces > 0 && a.pieces == b.pieces) {
            const int Nb = b.childMode == 0 ? 25 : 9;
            int snappedNow = 0;
            for (int i = 1; i <= Nb; ++i) {
                SOAK_CHECK(!(b.locked[i] == -1 && a.locked[i] == 0), QStringLiteral("piece %1 came loose").arg(i));
                if (b.locked[i] == 0 && a.locked[i] == -1) {
                    if (event.kind == Kind::Tick) {
                        m_model.fixedAt[i] = QPointF(a.piece[i].left, a.piece[i].top);
                    } else {
                        ++snappedNow;
                        const QPoint home = m_model.home[i];
                        SOAK_CHECK(a.piece[i].left == home.x() && a.piece[i].top == home.y(),
                                   QStringLiteral("piece %1 fixed at %2,%3, not at home %4,%5")
                                       .arg(i).arg(a.piece[i].left).arg(a.piece[i].top).arg(home.x()).arg(home.y()));
                        m_model.snapped.insert(i);
                        m_model.fixedAt[i] = QPointF(home);
                        ++m_coverage.snaps;
                    }
                }
            }
            SOAK_CHECK(a.placedCount == b.placedCount + snappedNow,
                       QStringLiteral("placedCount %1 -> %2 with %3 snaps").arg(b.placedCount).arg(a.placedCount).arg(snappedNow));
            verifyCompletion(b, a, sim);
        }

        // The level: raised only by finishing the newest picture, and then
        // saved at once.
        if (a.level != b.level) {
            SOAK_CHECK(b.pieces > 0 && b.childMode == 0 && b.placedCount == 24 && a.placedCount == 25
                           && b.pictureNo == b.level + 1 && a.level == b.level + 1,
                       QStringLiteral("level %1 -> %2").arg(b.level).arg(a.level));
        }
        if (a.level != m_model.level) {
            SOAK_CHECK(progressContent() == progress::levelText(a.level),
                       QStringLiteral("level %1 not saved: '%2'").arg(a.level).arg(QString::fromLatin1(progressContent())));
            SOAK_CHECK(a.label1 == QStringLiteral("レベルUP"), QStringLiteral("no level-up notice: ") + a.label1);
            m_model.level = a.level;
            ++m_coverage.levelUps;
            m_coverage.highestLevel = std::max<int>(m_coverage.highestLevel, a.level);
        }

        // The timer runs from Start until the puzzle or the clock ends it.
        SOAK_CHECK(a.timer == m_model.timerOn, QStringLiteral("the timer is %1").arg(a.timer ? QLatin1String("on") : QLatin1String("off")));
        checkTable(a);
    }

    static bool offered(Integer childMode, Integer level, int n)
    {
        if (level < 0 || level > 7)
            return false;
        return childMode == 0 ? n <= std::min(level + 1, 7) : n <= level;
    }

    void verifyTick(const View &b, const View &a)
    {
        SOAK_CHECK(a.label1 == QString::number(b.timeCount), QStringLiteral("the clock shows ") + a.label1);
        const bool up = b.childMode == -1 || b.level == 7;
        SOAK_CHECK(a.timeCount == b.timeCount + (up ? 1 : -1), QStringLiteral("timeCount %1 -> %2").arg(b.timeCount).arg(a.timeCount));
        const bool timeOut = b.childMode == 0 && b.timeCount == 0;
        const bool stop = a.timeCount > 9999;
        const int N = b.childMode == 0 ? 25 : 9;
        if (timeOut || stop) {
            for (int i = 1; i <= (timeOut ? 25 : N); ++i)
                SOAK_CHECK(a.locked[i] == -1, QStringLiteral("piece %1 still free when the clock ended").arg(i));
            SOAK_CHECK(a.dragging == 0 && !a.timer && a.command[4], QStringLiteral("the clock's end: ") + describe(a));
            if (b.dragging == -1)
                ++m_coverage.clockEndsMidDrag;
            m_model.timerOn = false;
            if (b.placedCount < N)
                ++(timeOut ? m_coverage.timeOuts : m_coverage.stops);
        } else {
            const QString difference = differenceOf(
                [&] {
                    View expected = b;
                    expected.label1 = a.label1;
                    expected.timeCount = a.timeCount;
                    return expected;
                }(),
                a);
            SOAK_CHECK(difference.isEmpty(), QStringLiteral("a tick changed ") + difference);
        }
    }

    void verifyCut(const View &b, const View &a)
    {
        SOAK_CHECK(b.pickArmed == -1 && a.pickArmed == 0, QStringLiteral("a cut while no picture was to be chosen"));
        const int G = a.childMode == 0 ? 5 : 3;
        SOAK_CHECK(a.pieces == G * G && a.indexesContiguous, QStringLiteral("%1 pieces").arg(a.pieces));
        const int n = a.pictureNo;
        SOAK_CHECK(n >= 1 && n <= 7 && b.thumbnail[n] && !a.thumbnail[n], QStringLiteral("picture %1").arg(n));
        for (int k = 0; k <= 7; ++k)
            SOAK_CHECK(k == n || a.thumbnail[k] == b.thumbnail[k], QStringLiteral("thumbnail %1").arg(k));
        SOAK_CHECK(!a.picture1Visible && a.command[3] && a.placedCount == 0 && a.dragging == 0,
                   QStringLiteral("after the cut: ") + describe(a));
        SOAK_CHECK(a.preview == QSize(378, 378), QStringLiteral("the preview"));
        SOAK_CHECK(a.strokes == std::size_t(2 * (G + 1)), QStringLiteral("%1 grid lines").arg(a.strokes));
        SOAK_CHECK(a.rowEnd == (G == 5 ? 30 : 12), QStringLiteral("rowEnd %1").arg(a.rowEnd));
        // The pieces tile the board edge to edge from its corner, each on
        // the cell the game keeps as its home.
        const double w = game().Picture1.ScaleWidth() / G, h = game().Picture1.ScaleHeight() / G;
        for (int i = 1; i <= G * G; ++i) {
            const PieceView &p = a.piece[i];
            const int row = (i - 1) / G, column = (i - 1) % G;
            SOAK_CHECK(p.visible && a.locked[i] == 0, QStringLiteral("piece %1 hidden or fixed").arg(i));
            SOAK_CHECK(std::abs(p.left - (1500 + column * w)) <= 0.5 * column + 0.5
                           && std::abs(p.top - (1500 + row * h)) <= 0.5 * row + 0.5
                           && p.width == Single(w) && p.height == Single(h),
                       QStringLiteral("piece %1 at %2,%3").arg(i).arg(p.left).arg(p.top));
            if (column > 0)
                SOAK_CHECK(std::abs(p.left - a.piece[i - 1].left - w) <= 1, QStringLiteral("gap before piece %1").arg(i));
            const Module1::HomePos home = G == 5 ? Module1::homeAdult(i) : Module1::homeChild(i);
            SOAK_CHECK(home.x == p.left && home.y == p.top, QStringLiteral("home %1 is not where it lies").arg(i));
            m_model.home[i] = QPoint(home.x, home.y);
            m_model.fixedAt[i].reset();
        }
        m_model.started = false;
        m_model.staleStart = false;
        m_model.timerOn = false;
        m_model.snapped.clear();
        m_model.result.clear();
        m_mood = static_cast<Mood>(m_dice.below(100) < 40 ? 0 : m_dice.below(100) < 50 ? 1 : m_dice.chance(0.85) ? 2 : 3);
        ++m_coverage.cuts;
        trace(QStringLiteral("  cut picture %1 into %2, mood %3").arg(n).arg(G * G).arg(int(m_mood)));
    }

    void verifyStart(const View &b, const View &a)
    {
        if (b.pieces == 0) {
            // A Start left on by the restart of a puzzle finished before
            // it: it only switches itself off.
            View expected = b;
            expected.command[3] = false;
            const QString difference = differenceOf(expected, a);
            SOAK_CHECK(difference.isEmpty(), QStringLiteral("Start without pieces changed ") + difference);
            m_model.staleStart = false;
            ++m_coverage.staleStarts;
            return;
        }
        const bool adult = b.childMode == 0;
        const int N = adult ? 25 : 9;
        const int A = adult ? 7449 : 5730, B = adult ? 5730 : 4775;
        for (int i = 1; i <= N; ++i) {
            const PieceView &p = a.piece[i];
            SOAK_CHECK(p.left == std::floor(p.left) && p.left >= 1 && p.left <= A && p.top == std::floor(p.top)
                           && p.top >= 1500 && p.top <= B + 1499,
                       QStringLiteral("piece %1 thrown to %2,%3").arg(i).arg(p.left).arg(p.top));
            SOAK_CHECK(a.locked[i] == b.locked[i], QStringLiteral("Start changed pieceLocked(%1)").arg(i));
            if (a.locked[i] == -1)
                m_model.fixedAt[i] = QPointF(p.left, p.top);
        }
        SOAK_CHECK(a.timer && a.placedCount == b.placedCount && a.dragging == b.dragging,
                   QStringLiteral("after Start: ") + describe(a));
        const std::optional<Integer> start = startValue(b.childMode, b.level);
        SOAK_CHECK(a.timeCount == (start ? *start : b.timeCount), QStringLiteral("the clock starts at %1").arg(a.timeCount));
        if (b.placedCount == N)
            ++m_coverage.finishedBeforeStart;
        m_model.started = true;
        m_model.timerOn = true;
        ++m_coverage.starts;
    }

    void verifyRestart(const View &b, const View &a)
    {
        SOAK_CHECK(b.command[4], QStringLiteral("pieces went without the restart"));
        // Waiting for a mode: the clock is off, whatever ran before.
        SOAK_CHECK(!a.timer, QStringLiteral("the clock still runs after the restart: ") + describe(a));
        SOAK_CHECK(a.pickArmed == 0 && a.command[1] && a.command[2] == (a.level != 0) && !a.command[4]
                       && a.command[3] == b.command[3] && a.label1.isEmpty() && a.label2.isEmpty()
                       && a.strokes == 0 && a.placedCount == 0 && a.dragging == 0
                       && a.pieceTotal == (b.childMode == 0 ? 25 : 9),
                   QStringLiteral("after the restart: ") + describe(a));
        // Never loses progress: the level read back is the one kept.
        SOAK_CHECK(a.level == m_model.level, QStringLiteral("the restart read level %1, %2 was reached")
                                                 .arg(a.level).arg(m_model.level));
        m_model.staleStart = a.command[3];
        m_model.started = false;
        m_model.timerOn = false;
        m_model.snapped.clear();
        m_model.result.clear();
        for (auto &f : m_model.fixedAt)
            f.reset();
        ++m_coverage.restarts;
    }

    // The drag and drop rules, replayed on the events the pieces received.
    struct PieceSim {
        std::array<Single, 26> left{}, top{};
        std::array<Integer, 26> locked{};
        Integer dragging = 0;
        Single grabX = 0, grabY = 0;
        Integer placed = 0;
        int raised = 0;        // the piece a press brought to the front
        int lowered = 0;       // the piece a snap sent to the back
        int releases = 0;      // releases reported for pieces
        bool touched = false;
        bool lastWasPress = false;
    };

    PieceSim simulatePieces(const View &b)
    {
        PieceSim s;
        for (int i = 1; i <= 25; ++i) {
            s.left[i] = b.piece[i].left;
            s.top[i] = b.piece[i].top;
            s.locked[i] = b.locked[i];
        }
        s.dragging = b.dragging;
        s.grabX = b.grabX;
        s.grabY = b.grabY;
        s.placed = b.placedCount;
        const Single tolerance = b.childMode == 0 ? 100 : 300;
        for (const Delivery &d : m_recorder.deliveries) {
            const int i = pieceIndexOf(b, d.receiver);
            if (i == 0)
                continue;
            s.touched = true;
            const auto x = static_cast<Single>(d.position.x() * 15.0);
            const auto y = static_cast<Single>(d.position.y() * 15.0);
            s.lastWasPress = false;
            switch (d.type) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                if (s.locked[i] == 0) {
                    s.dragging = -1;
                    s.grabX = x;
                    s.grabY = y;
                    s.raised = i;
                    s.lastWasPress = true;
                } else {
                    ++m_coverage.fixedPresses;
                }
                if (d.type == QEvent::MouseButtonDblClick)
                    ++m_coverage.doubleClicks;
                break;
            case QEvent::MouseMove:
                // A move with no button held only passes the filters: a
                // piece does not track the mouse.
                if (d.buttons != Qt::NoButton && s.dragging == -1) {
                    s.left[i] = (x - s.grabX) + s.left[i];
                    s.top[i] = (y - s.grabY) + s.top[i];
                }
                break;
            case QEvent::MouseButtonRelease:
                ++s.releases;
                if (s.locked[i] == 0) {
                    const QPoint home = m_model.home[i];
                    if (std::fabs(s.left[i] - Single(home.x())) < tolerance
                        && std::fabs(s.top[i] - Single(home.y())) < tolerance) {
                        s.left[i] = home.x();
                        s.top[i] = home.y();
                        s.locked[i] = -1;
                        ++s.placed;
                        s.lowered = i;
                    }
                    s.dragging = 0;
                }
                break;
            default:
                break;
            }
        }
        return s;
    }

    void comparePieces(const PieceSim &s, const View &b, const View &a)
    {
        for (int i = 1; i <= b.pieces; ++i) {
            SOAK_CHECK(a.piece[i].left == s.left[i] && a.piece[i].top == s.top[i],
                       QStringLiteral("piece %1 at %2,%3, the rules put it at %4,%5")
                           .arg(i).arg(a.piece[i].left).arg(a.piece[i].top).arg(s.left[i]).arg(s.top[i]));
            SOAK_CHECK(a.locked[i] == s.locked[i], QStringLiteral("pieceLocked(%1) is %2").arg(i).arg(a.locked[i]));
        }
        SOAK_CHECK(a.dragging == s.dragging && a.placedCount == s.placed,
                   QStringLiteral("dragging %1 placed %2, the rules say %3 and %4")
                       .arg(a.dragging).arg(a.placedCount).arg(s.dragging).arg(s.placed));
        if (s.dragging == -1)
            SOAK_CHECK(a.grabX == s.grabX && a.grabY == s.grabY, QStringLiteral("where the piece was taken hold of"));
        // A piece taken up is carried above every other; one snapped home
        // lies under every free one.
        const QObjectList &children = form()->children();
        auto lightweight = [](const QObject *o) { return o->property("tanapikoLightweight").toBool(); };
        if (s.lastWasPress && s.raised) {
            const QWidget *front = nullptr;
            for (auto it = children.crbegin(); it != children.crend() && !front; ++it)
                if ((*it)->isWidgetType() && !lightweight(*it))
                    front = static_cast<const QWidget *>(*it);
            SOAK_CHECK(front == a.piece[s.raised].widget, QStringLiteral("piece %1 was not brought to the front").arg(s.raised));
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

    void verifyCompletion(const View &b, const View &a, const PieceSim &sim)
    {
        const int N = b.childMode == 0 ? 25 : 9;
        const bool completes = a.placedCount == N && (b.placedCount < N || sim.releases > 0);
        if (!completes) {
            SOAK_CHECK(a.label2 == b.label2, QStringLiteral("Label2 changed: ") + a.label2);
            return;
        }
        const QString expected = b.childMode == 0 ? resultTextAdult(a.timeCount) : resultTextChild(a.label1);
        SOAK_CHECK(a.label2 == expected, QStringLiteral("result '%1', expected '%2'").arg(a.label2, expected));
        SOAK_CHECK(a.command[4] && !a.timer, QStringLiteral("after the last piece: ") + describe(a));
        m_model.timerOn = false;
        m_model.result = a.label2;
        if (b.placedCount < N) {
            ++m_coverage.finished;
            trace(QStringLiteral("  finished: ") + a.label2);
            const bool levelUp = b.childMode == 0 && b.pictureNo == b.level + 1 && b.level < 7;
            SOAK_CHECK(levelUp == (a.level != b.level), QStringLiteral("level %1 -> %2 after picture %3")
                                                            .arg(b.level).arg(a.level).arg(b.pictureNo));
        }
    }

    // The rules of each state: which buttons work, whether the clock runs.
    void checkTable(const View &a)
    {
        SOAK_CHECK(a.loaded, QStringLiteral("the window is gone"));
        SOAK_CHECK(a.command[5], QStringLiteral("おわり is off"));
        SOAK_CHECK(a.level >= 0 && a.level <= 7 && a.level == m_model.level,
                   QStringLiteral("level %1, expected %2").arg(a.level).arg(m_model.level));
        SOAK_CHECK(a.dragging == 0 || a.dragging == -1, QStringLiteral("dragging %1").arg(a.dragging));
        SOAK_CHECK(m_held != Qt::NoButton || a.dragging == 0, QStringLiteral("a piece is carried with no button held"));
        SOAK_CHECK(a.pieces == 0 || a.pieces == 9 || a.pieces == 25, QStringLiteral("%1 pieces").arg(a.pieces));
        SOAK_CHECK(a.indexesContiguous, QStringLiteral("pieces are not 1 ... N"));
        if (a.pieces == 0) {
            SOAK_CHECK(!a.timer && !a.command[4] && a.placedCount == 0 && a.dragging == 0 && a.strokes == 0
                           && a.label2.isEmpty(),
                       QStringLiteral("no pieces: ") + describe(a));
            SOAK_CHECK(a.command[3] == m_model.staleStart, QStringLiteral("Start is %1 without pieces").arg(a.command[3]));
            if (a.pickArmed == -1) { // choosing a picture
                SOAK_CHECK(!a.command[1] && !a.command[2], QStringLiteral("choosing: ") + describe(a));
                for (int n = 1; n <= 7; ++n)
                    SOAK_CHECK(!offered(a.childMode, a.level, n) || a.thumbnail[n],
                               QStringLiteral("thumbnail %1 offered but hidden").arg(n));
            } else { // waiting for a mode
                SOAK_CHECK(a.pickArmed == 0 && a.command[1] && a.command[2] == (a.level != 0),
                           QStringLiteral("waiting: ") + describe(a));
            }
            return;
        }
        SOAK_CHECK(a.childMode == 0 || a.childMode == -1, QStringLiteral("childMode %1").arg(a.childMode));
        const int N = a.childMode == 0 ? 25 : 9;
        SOAK_CHECK(a.pieces == N, QStringLiteral("%1 pieces in mode %2").arg(a.pieces).arg(a.childMode));
        SOAK_CHECK(a.pickArmed == 0 && !a.command[1] && !a.command[2], QStringLiteral("pieces: ") + describe(a));
        SOAK_CHECK(a.strokes == std::size_t(2 * (a.childMode == 0 ? 6 : 4)), QStringLiteral("the grid"));
        SOAK_CHECK(a.placedCount >= 0 && a.placedCount <= N && a.placedCount == int(m_model.snapped.size()),
                   QStringLiteral("placedCount %1, %2 snapped").arg(a.placedCount).arg(m_model.snapped.size()));
        int locked = 0;
        for (int i = 1; i <= N; ++i) {
            SOAK_CHECK(a.piece[i].visible, QStringLiteral("piece %1 hidden").arg(i));
            if (a.locked[i] == 0) {
                SOAK_CHECK(!m_model.snapped.count(i), QStringLiteral("snapped piece %1 is free").arg(i));
                continue;
            }
            SOAK_CHECK(a.locked[i] == -1, QStringLiteral("pieceLocked(%1) = %2").arg(i).arg(a.locked[i]));
            ++locked;
            // A fixed piece stays where it was fixed: at home once snapped
            // (unless Start threw it afterwards).
            SOAK_CHECK(m_model.fixedAt[i] && a.piece[i].left == m_model.fixedAt[i]->x()
                           && a.piece[i].top == m_model.fixedAt[i]->y(),
                       QStringLiteral("fixed piece %1 moved to %2,%3").arg(i).arg(a.piece[i].left).arg(a.piece[i].top));
        }
        if (a.placedCount == N) { // finished
            SOAK_CHECK(a.command[4] && a.command[3] == !m_model.started && a.label2 == m_model.result,
                       QStringLiteral("finished: ") + describe(a));
        } else if (locked == N) { // timed out or clock stopped
            SOAK_CHECK(a.command[4] && !a.timer && !a.command[3] && m_model.started && a.label2.isEmpty(),
                       QStringLiteral("clock ended: ") + describe(a));
            const bool timedOut = a.childMode == 0 && a.level != 7 && a.timeCount == -1 && a.label1 == QStringLiteral("0");
            const bool stopped = a.timeCount == 10000 && a.label1 == QStringLiteral("9999");
            SOAK_CHECK(timedOut || stopped, QStringLiteral("all fixed but the clock did not end: ") + describe(a));
        } else { // laid out, or playing
            SOAK_CHECK(!a.command[4] && a.label2.isEmpty(), QStringLiteral("unfinished: ") + describe(a));
            if (m_model.started)
                SOAK_CHECK(a.timer && !a.command[3], QStringLiteral("playing: ") + describe(a));
            else
                SOAK_CHECK(!a.timer && a.command[3], QStringLiteral("laid out: ") + describe(a));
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

    void clickCommand(int k)
    {
        const Qt::MouseButton b = anyButton();
        step({Kind::Command, k, b, QStringLiteral("%1 click on Command%2").arg(buttonName(b)).arg(k)},
             [&] { QTest::mouseClick(command(k).widget(), b); });
    }

    void clickImage()
    {
        std::vector<int> visible;
        for (int n = 0; n <= 7; ++n)
            if (game().Image1(n).widget()->isVisible())
                visible.push_back(n);
        SOAK_CHECK(!visible.empty() && visible[0] == 0, QStringLiteral("the preview is not shown"));
        // The offered pictures take most of the clicks, the preview some.
        const int n = visible.size() > 1 && m_dice.chance(0.85) ? visible[1 + m_dice.below(int(visible.size()) - 1)] : 0;
        const Qt::MouseButton b = m_dice.chance(0.9) ? Qt::LeftButton : anyButton();
        step({Kind::Image, n, b, QStringLiteral("%1 click on Image1(%2)").arg(buttonName(b)).arg(n)},
             [&] { QTest::mouseClick(game().Image1(n).widget(), b); });
    }

    void tick()
    {
        step({Kind::Tick, 0, Qt::NoButton, QStringLiteral("tick")}, [&] { game().Timer1.tickForTest(); });
    }

    void ticks(int count)
    {
        for (int k = 0; k < count && m_coverage.events < m_target; ++k) {
            if (!game().Timer1.Enabled() && m_dice.chance(0.9))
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

    QRect pieceRect(int i) { return game().Picture2(i).widget()->geometry(); }

    std::vector<int> existingPieces(bool freeOnly)
    {
        std::vector<int> result;
        PlaygamenProbe probe(game());
        const int count = int(game().Picture2.count()) - 1;
        for (int i = 1; i <= count; ++i)
            if (!freeOnly || probe.pieceLocked(i) == 0)
                result.push_back(i);
        return result;
    }

    // A point of piece i that no other piece covers, if there is one.
    std::optional<QPoint> visiblePointOf(int i)
    {
        const QRect r = pieceRect(i);
        QWidget *widget = game().Picture2(i).widget();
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

    // A click on a piece where it lies: before Start it snaps at once.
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
        const PictureBox &piece = game().Picture2(i);
        const int tolerance = PlaygamenProbe(game()).childMode() == 0 ? 100 : 300;
        const QPoint home = m_model.home[i];
        int jitter;
        const int r = m_dice.below(100);
        if (r < 55)
            jitter = tolerance - 1; // should snap
        else if (r < 85)
            jitter = tolerance + 60; // around the edge of the tolerance
        else
            jitter = 2000;
        const double dx = home.x() + m_dice.between(-jitter, jitter) - piece.Left();
        const double dy = home.y() + m_dice.between(-jitter, jitter) - piece.Top();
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
        const bool pieces = game().Picture2.count() > 1;
        struct Choice {
            int weight;
            std::function<void()> act;
        };
        int wCommand = 12, wImage = 8, wTick = 10, wPoke = 0, wCarry = 0, wClick = 0, wDouble = 0, wAnywhere = 6;
        if (pieces) {
            switch (m_mood) {
            case Mood::Chaotic: wPoke = 25; wCarry = 8; wClick = 12; wDouble = 2; break;
            case Mood::Diligent: wCommand = 4; wImage = 2; wPoke = 5; wCarry = 70; wClick = 5; wDouble = 1; wAnywhere = 2; break;
            case Mood::Clicker: wCommand = 3; wImage = 2; wTick = 3; wPoke = 5; wCarry = 5; wClick = 70; wDouble = 2; wAnywhere = 2; break;
            case Mood::Sleepy: wCommand = 5; wTick = 40; wPoke = 10; wCarry = 12; wClick = 5; wDouble = 1; wAnywhere = 3; break;
            }
        }
        const Choice choices[] = {
            {wCommand, [&] {
                 // おわり ends the program: rare, as the other buttons are many.
                 const int k = m_dice.chance(0.012) ? 5 : m_dice.between(1, 4);
                 clickCommand(k);
             }},
            {wImage, [&] { clickImage(); }},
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

    struct Model {
        bool started = false;
        bool staleStart = false;
        bool timerOn = false;
        std::array<QPoint, 26> home{};
        std::array<std::optional<QPointF>, 26> fixedAt{};
        std::set<int> snapped;
        Integer level = 0;
        QString result;
        qsizetype expectedMessages = 0;
        int expectedEnds = 0;
    };

    Dice m_dice;
    qint64 m_target;
    std::unique_ptr<Harness> m_harness;
    MouseRecorder m_recorder;
    std::vector<int> m_commandClicks;
    Model m_model;
    Coverage m_coverage;
    Mood m_mood = Mood::Chaotic;
    int m_badPicture = 0;
    QString m_badPath;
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

quint64 seedFromEnvironment()
{
    bool ok = false;
    const quint64 seed = qEnvironmentVariable("TANAPIKO_SOAK_SEED").toULongLong(&ok, 0);
    return ok ? seed : QRandomGenerator::global()->generate64();
}

qint64 eventsFromEnvironment()
{
    bool ok = false;
    const qint64 events = qEnvironmentVariable("TANAPIKO_SOAK_EVENTS").toLongLong(&ok);
    return ok && events > 0 ? events : 20000;
}

} // namespace

class TestSoak : public QObject {
    Q_OBJECT

private slots:
    void randomPlay()
    {
        const quint64 seed = seedFromEnvironment();
        const qint64 events = eventsFromEnvironment();
        qInfo() << "seed" << seed;
        qInfo().noquote() << QStringLiteral("replay: TANAPIKO_SOAK_SEED=%1 TANAPIKO_SOAK_EVENTS=%2").arg(seed).arg(events);
        previousHandler = qInstallMessageHandler(quietHandler);
        QElapsedTimer clock;
        clock.start();
        Soak soak(seed, events);
        const Coverage &c = soak.coverage();
        try {
            soak.run();
        } catch (const SoakFailure &failure) {
            qInstallMessageHandler(previousHandler);
            qWarning().noquote() << "last events:\n" + soak.trace();
            QFAIL(qPrintable(QStringLiteral("seed %1, event %2: %3").arg(seed).arg(c.events).arg(failure.what)));
        }
        qInstallMessageHandler(previousHandler);
        soak.coverage();
        const double seconds = clock.elapsed() / 1000.0;
        qInfo().noquote() << QStringLiteral(
                                 "%1 events in %2 s (%3 per second), seed %4\n"
                                 "  windows %5, families %6, pictures cut %7, starts %8, snaps %9\n"
                                 "  finished %10 (%11 before Start), time-outs %12, clock stops %13, clock ends mid-drag %14\n"
                                 "  level-ups %15 (highest %16), restarts %17, Start without pieces %18\n"
                                 "  unreadable pictures %19, disabled-button clicks %20, presses on fixed pieces %21, "
                                 "double clicks %22, clicks anywhere %23, widgets painted %24")
                                 .arg(c.events).arg(seconds, 0, 'f', 1).arg(c.events / seconds, 0, 'f', 0).arg(seed)
                                 .arg(c.windows).arg(c.families).arg(c.cuts).arg(c.starts).arg(c.snaps)
                                 .arg(c.finished).arg(c.finishedBeforeStart).arg(c.timeOuts).arg(c.stops).arg(c.clockEndsMidDrag)
                                 .arg(c.levelUps).arg(c.highestLevel).arg(c.restarts).arg(c.staleStarts)
                                 .arg(c.unreadable).arg(c.disabledClicks).arg(c.fixedPresses).arg(c.doubleClicks)
                                 .arg(c.windowClicks).arg(c.paints);
        // A long run that never reached a state has not tested it.
        if (events >= 100000) {
            QVERIFY2(c.finished > 0 && c.finishedBeforeStart > 0 && c.timeOuts > 0 && c.levelUps > 0
                         && c.restarts > 0 && c.ends > 0 && c.snaps > 0 && c.fixedPresses > 0 && c.paints > 0,
                     "the player never reached some state of the game");
        }
    }
};

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
