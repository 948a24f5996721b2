// The numbers the handlers are written in: how twips become an Integer,
// rounding down, number text and the random generator.
#include "support/ErrorNumber.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/core/RuntimeError.h"

#include <QtTest>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

using namespace platform;

namespace {
// Each call builds a fresh RandomSequence from the seed, so two calls with the same seed and count
// start from the same point and return the same first count values of next(), in order.
std::vector<float> draws(float seed, int count)
{
    RandomSequence random(seed);
    std::vector<float> result;
    for (int i = 0; i < count; ++i)
        result.push_back(random.next());
    return result;
}
} // namespace

class TestNumbers : public QObject {
    Q_OBJECT

private slots:
    // Rows where the fraction is exactly a half go to the even neighbour in both signs (0.5 to 0,
    // 1.5 to 2, 2.5 to 2, -1.5 to -2). Any other fraction goes to the nearest integer (2.5000001
    // to 3, -2.6 to -3). The rows near 32767 and -32768 probe the ends of the 16-bit Integer
    // range.
    void toIntegerRoundsHalvesToEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("0.5") << 0.5 << 0;
        QTest::newRow("1.5") << 1.5 << 2;
        QTest::newRow("2.5") << 2.5 << 2;
        QTest::newRow("3.5") << 3.5 << 4;
        QTest::newRow("-0.5") << -0.5 << 0;
        QTest::newRow("-1.5") << -1.5 << -2;
        QTest::newRow("-2.5") << -2.5 << -2;
        QTest::newRow("just under a half") << 0.4999999 << 0;
        QTest::newRow("just over a half") << 2.5000001 << 3;
        QTest::newRow("-2.6") << -2.6 << -3;
        QTest::newRow("0") << 0.0 << 0;
        QTest::newRow("32767.4") << 32767.4 << 32767;
        QTest::newRow("32766.5 to even") << 32766.5 << 32766;
        QTest::newRow("-32768.4") << -32768.4 << -32768;
        // The half below the smallest Integer rounds to the even -32768: no overflow.
        QTest::newRow("-32768.5 to even") << -32768.5 << -32768;
        QTest::newRow("-32767.5 to even") << -32767.5 << -32768;
    }
    void toIntegerRoundsHalvesToEven()
    {
        QFETCH(double, value);
        QFETCH(int, expected);
        // The result is cast to int, so the comparison is on the value whatever type toInteger
        // returns.
        QCOMPARE(int(toInteger(value)), expected);
    }

    // Each row rounds to nothing inside -32768..32767: 32767.5 would go to the even 32768, and
    // -32768.6 to -32769. NaN and the infinities have no integer at all.
    void toIntegerOverflows_data()
    {
        QTest::addColumn<double>("value");
        QTest::newRow("32767.5") << 32767.5;
        QTest::newRow("32768") << 32768.0;
        QTest::newRow("-32768.6") << -32768.6;
        QTest::newRow("-32769") << -32769.0;
        QTest::newRow("1e9") << 1e9;
        QTest::newRow("-1e9") << -1e9;
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("+inf") << std::numeric_limits<double>::infinity();
        QTest::newRow("-inf") << -std::numeric_limits<double>::infinity();
    }
    void toIntegerOverflows()
    {
        QFETCH(double, value);
        // The call runs inside a lambda handed to errorNumberOf. A row passes only when the
        // reported number is RuntimeError::Overflow.
        QCOMPARE(errorNumberOf([&] { toInteger(value); }), int(RuntimeError::Overflow));
    }

    // A library that leaves the FPU rounding upwards or downwards must not
    // change what the game computes, and the mode it left stays as it was.
    void toIntegerIgnoresTheRoundingModeLeftBehind_data()
    {
        // The FE_ macros are int values, the type std::fesetround takes. Round-to-nearest, the
        // default, needs no row of its own because every other test already runs under it.
        QTest::addColumn<int>("mode");
        QTest::newRow("upward") << FE_UPWARD;
        QTest::newRow("downward") << FE_DOWNWARD;
        QTest::newRow("toward zero") << FE_TOWARDZERO;
    }
    void toIntegerIgnoresTheRoundingModeLeftBehind()
    {
        QFETCH(int, mode);
        // The mode is put back before any QCOMPARE. A failed compare returns from the slot early
        // and would otherwise leave the mode set for later tests.
        const int before = std::fegetround();
        // std::fesetround returns 0 on success. Failing here keeps the test from quietly running
        // under the default mode on a platform that lacks this one.
        QCOMPARE(std::fesetround(mode), 0);
        // volatile: the values must be rounded at run time, under the mode.
        volatile double a = 2.5, b = -1.5, c = 1.2, d = -1.2, e = 2.7;
        // All five conversions run while the mode is set. Under FE_UPWARD, std::nearbyint would
        // turn 1.2 into 2, and under FE_TOWARDZERO it would turn 2.7 into 2. Expecting 1 and 3
        // shows the mode has no effect.
        const int ra = toInteger(a), rb = toInteger(b), rc = toInteger(c), rd = toInteger(d), re = toInteger(e);
        // The mode is read before it is restored, so it shows what toInteger left behind rather
        // than what the test put back.
        const int after = std::fegetround();
        std::fesetround(before);
        QCOMPARE(ra, 2);
        QCOMPARE(rb, -2);
        QCOMPARE(rc, 1);
        QCOMPARE(rd, -1);
        QCOMPARE(re, 3);
        QCOMPARE(after, mode);
    }

    // Negative fractions move away from zero (-0.5 to -1, -1.0001 to -2), where truncation would
    // give 0 and -1. Whole numbers stay as they are. 123456.7 lies beyond the Integer range, but
    // std::floor has no such limit.
    void floorRoundsDown_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("expected");
        QTest::newRow("-0.5") << -0.5 << -1.0;
        QTest::newRow("-1") << -1.0 << -1.0;
        QTest::newRow("-1.0001") << -1.0001 << -2.0;
        QTest::newRow("-2.5") << -2.5 << -3.0;
        QTest::newRow("0") << 0.0 << 0.0;
        QTest::newRow("0.99") << 0.99 << 0.0;
        QTest::newRow("2.9") << 2.9 << 2.0;
        QTest::newRow("beyond an Integer") << 123456.7 << 123456.0;
    }
    void floorRoundsDown()
    {
        QFETCH(double, value);
        QFETCH(double, expected);
        QCOMPARE(std::floor(value), expected);
    }

    // QString::number puts no leading blank before non-negative values. The int minimum is written
    // at full width.
    void numberTextHasNoBlanks_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("-3") << -3 << QStringLiteral("-3");
        QTest::newRow("0") << 0 << QStringLiteral("0");
        QTest::newRow("7") << 7 << QStringLiteral("7");
        QTest::newRow("32767") << 32767 << QStringLiteral("32767");
        QTest::newRow("-32768") << -32768 << QStringLiteral("-32768");
        QTest::newRow("beyond 16 bits") << 1234567 << QStringLiteral("1234567");
        QTest::newRow("smallest 32-bit") << std::numeric_limits<std::int32_t>::min() << QStringLiteral("-2147483648");
    }
    void numberTextHasNoBlanks()
    {
        QFETCH(int, value);
        QFETCH(QString, expected);
        QCOMPARE(QString::number(value), expected);
    }

    // The seeds include zero, a negative value, fractions, a value just under 86400, and a float
    // near its largest magnitude.
    void drawsStayInUnitInterval_data()
    {
        QTest::addColumn<float>("seed");
        QTest::newRow("0") << 0.0f;
        QTest::newRow("1") << 1.0f;
        QTest::newRow("negative") << -7.25f;
        QTest::newRow("morning") << 30000.125f;
        QTest::newRow("just before midnight") << 86399.99f;
        QTest::newRow("huge") << 3.0e38f;
    }
    void drawsStayInUnitInterval()
    {
        QFETCH(float, seed);
        RandomSequence random(seed);
        // Each bound starts at the opposite end of the interval, so the first draw sets both.
        float low = 1, high = 0;
        // More than the 2^24 states: every value the generator can give.
        for (int i = 0; i < (1 << 24) + 1000; ++i) {
            const float r = random.next();
            if (r < low)
                low = r;
            if (r > high)
                high = r;
            // Written as a negation so that a NaN draw also fails, since every comparison with NaN
            // is false.
            if (!(r >= 0.0f && r < 1.0f))
                QFAIL(qPrintable(QStringLiteral("draw %1 gave %2").arg(i).arg(double(r), 0, 'g', 9)));
        }
        // Not stuck in a corner: the whole interval is reached.
        QVERIFY(low < 0.001f);
        QVERIFY(high > 0.999f);
        // Pieces thrown with floor(next() * n) land on every one of n places.
        RandomSequence again(seed);
        QVector<int> hits(10);
        for (int i = 0; i < 10000; ++i)
            ++hits[int(std::floor(again.next() * 10))];
        for (int place = 0; place < 10; ++place)
            QVERIFY2(hits[place] > 500, qPrintable(QStringLiteral("place %1: %2").arg(place).arg(hits[place])));
    }

    void sameSeedSameSequence_data()
    {
        QTest::addColumn<float>("seed");
        QTest::newRow("0") << 0.0f;
        QTest::newRow("12345.67") << 12345.67f;
        QTest::newRow("negative") << -2.5f;
    }
    void sameSeedSameSequence()
    {
        QFETCH(float, seed);
        const std::vector<float> first = draws(seed, 200);
        // Whatever was drawn before, and with another sequence drawn from
        // in between: one sequence's draws never disturb another's.
        draws(99.0f, 1234);
        const std::vector<float> second = draws(seed, 200);
        QVERIFY(first == second);
        // a and b both begin at the first draw, and other is drawn from in between.
        RandomSequence a(seed), b(seed), other(99.0f);
        std::vector<float> interleaved;
        // a is drawn twice in each of the 100 passes, giving 200 values to match the length of
        // first.
        for (int i = 0; i < 100; ++i) {
            interleaved.push_back(a.next());
            other.next();
            interleaved.push_back(a.next());
            b.next();
        }
        QVERIFY(interleaved == first);
        // And the sequence moves on: not one value over and over.
        QVERIFY(first[0] != first[1] || first[1] != first[2]);
    }

    void differentSeedsDifferentSequences_data()
    {
        QTest::addColumn<float>("seedA");
        QTest::addColumn<float>("seedB");
        // The pairs sit close together: a sign flip, 0.05 apart, and 0.0625 apart.
        QTest::newRow("1 and 2") << 1.0f << 2.0f;
        QTest::newRow("0 and 1") << 0.0f << 1.0f;
        QTest::newRow("sign") << 5.0f << -5.0f;
        // Clock readings a fraction of a second apart: two games started one
        // after the other must not be laid out alike.
        QTest::newRow("50 ms apart") << 43200.0f << 43200.05f;
        QTest::newRow("a tick apart") << 61234.5f << 61234.5625f;
        QTest::newRow("a second apart") << 3600.0f << 3601.0f;
    }
    void differentSeedsDifferentSequences()
    {
        QFETCH(float, seedA);
        QFETCH(float, seedB);
        const std::vector<float> a = draws(seedA, 20);
        const std::vector<float> b = draws(seedB, 20);
        // This counts the positions where both sequences gave the same value.
        int same = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            same += a[i] == b[i];
        // Not merely shifted by a draw either.
        int shifted = 0;
        // Each draw is compared with the neighbouring draw of the other sequence in both
        // directions, catching b one step ahead or behind. The bound i + 1 < size keeps i + 1 in
        // range.
        for (std::size_t i = 0; i + 1 < a.size(); ++i)
            shifted += a[i + 1] == b[i] || a[i] == b[i + 1];
        // Fewer than 3 matches in 20 are allowed, leaving room for chance coincidences.
        QVERIFY2(same < 3, qPrintable(QStringLiteral("%1 equal draws").arg(same)));
        QVERIFY2(shifted < 3, qPrintable(QStringLiteral("%1 shifted draws").arg(shifted)));
    }
};

// QTEST_MAIN builds main(), which runs every private slot. Each _data slot supplies the rows for
// the slot of the same name.
QTEST_MAIN(TestNumbers)
#include "tst_numbers.moc"
