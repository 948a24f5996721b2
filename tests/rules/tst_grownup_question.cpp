// The way into the grown-ups' corner, as a rule: a product of two numbers
// from 6 to 9, drawn from a seed and judged only once it is typed whole;
// and the wait after a wrong answer, on a clock the test moves, growing
// with each wrong answer in a row and gone after a right one.
#include "game/GrownUpLockout.h"
#include "game/GrownUpQuestion.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QtTest>

namespace {
constexpr GrownUpLockout::Milliseconds Minute = 60 * 1000;

// The question's state after the digits of `typed` ("56"), one by one.
GrownUpQuestion::State typeIn(GrownUpQuestion &question, const QString &typed)
{
    for (const QChar c : typed)
        question.type(c.digitValue());
    return question.state();
}
} // namespace

class TestGrownUpQuestion : public QObject {
    Q_OBJECT

private slots:
    // Both numbers from 6 to 9; the same seed asks the same; across seeds
    // every pair comes, in both orders, and no product much more often
    // than another: a guess that never changes is right about one time in
    // ten, no more.
    void questionFromTheSeed()
    {
        QMap<int, int> products;
        QSet<QPair<int, int>> asked;
        const int draws = 5000;
        for (int i = 0; i < draws; ++i) {
            const float seed = float(i) * 17.31f;
            const GrownUpQuestion question(seed);
            QVERIFY(question.first() >= 6 && question.first() <= 9);
            QVERIFY(question.second() >= 6 && question.second() <= 9);
            QCOMPARE(question.answer(), question.first() * question.second());
            QCOMPARE(question.answerDigits(), 2);
            const GrownUpQuestion again(seed);
            QCOMPARE(again.first(), question.first());
            QCOMPARE(again.second(), question.second());
            ++products[question.answer()];
            asked.insert({question.first(), question.second()});
        }
        QCOMPARE(asked.size(), 16);
        QCOMPARE(products.size(), 10);
        for (auto product = products.cbegin(); product != products.cend(); ++product)
            QVERIFY2(product.value() < draws * 0.13,
                     qPrintable(QStringLiteral("%1 asked %2 times in %3").arg(product.key()).arg(product.value()).arg(draws)));
    }

    // Only the product opens; it is judged at its last digit, so the first
    // digit alone says nothing, right or wrong; once judged, more digits
    // change nothing.
    void judgedWhenTypedWhole_data()
    {
        QTest::addColumn<QString>("typed"); // "A" stands for the answer's digits, "a" for its first
        QTest::addColumn<int>("state");
        QTest::newRow("the answer") << "A" << int(GrownUpQuestion::State::Answered);
        QTest::newRow("its first digit") << "a" << int(GrownUpQuestion::State::Asking);
        QTest::newRow("a wrong first digit") << "1" << int(GrownUpQuestion::State::Asking);
        QTest::newRow("a wrong first digit, then the answer") << "1A" << int(GrownUpQuestion::State::Failed);
        QTest::newRow("its first digit twice") << "aa" << int(GrownUpQuestion::State::Failed);
        QTest::newRow("the answer, then more") << "A1" << int(GrownUpQuestion::State::Answered);
        QTest::newRow("its digits the other way round") << "R" << int(GrownUpQuestion::State::Failed);
        QTest::newRow("0, then the answer") << "0A" << int(GrownUpQuestion::State::Failed);
        QTest::newRow("no digit") << "" << int(GrownUpQuestion::State::Asking);
    }
    void judgedWhenTypedWhole()
    {
        QFETCH(QString, typed);
        QFETCH(int, state);
        // 7 x 8 and the like: a product whose digits differ, so the other
        // way round is another number.
        float seed = 1.0f;
        while (GrownUpQuestion(seed).answer() % 11 == 0)
            seed += 1.0f;
        GrownUpQuestion question(seed);
        const QString answer = QString::number(question.answer());
        QString reversed = answer;
        std::reverse(reversed.begin(), reversed.end());
        typed.replace(QLatin1Char('A'), answer).replace(QLatin1Char('a'), answer.left(1)).replace(QLatin1Char('R'), reversed);
        QCOMPARE(int(typeIn(question, typed)), state);
        if (state == int(GrownUpQuestion::State::Asking))
            QCOMPARE(question.typedDigits(), int(typed.size()));
    }

    // Keys that are no digit change nothing.
    void onlyDigitsCount()
    {
        GrownUpQuestion question(3.0f);
        for (const int notADigit : {-1, 10, 27, int('a')})
            QCOMPARE(question.type(notADigit), GrownUpQuestion::State::Asking);
        QCOMPARE(question.typedDigits(), 0);
        QCOMPARE(typeIn(question, QString::number(question.answer())), GrownUpQuestion::State::Answered);
    }

    // One minute after a wrong answer, then two, four, eight, sixteen, and
    // sixteen from then on; the button may be held again the moment the
    // wait is over, not a moment before.
    void waitGrowsWithEachWrongAnswer()
    {
        GrownUpLockout lockout;
        GrownUpLockout::Milliseconds now = 5000;
        QCOMPARE(lockout.waitLeft(now), 0);
        const QList<int> minutes{1, 2, 4, 8, 16, 16, 16};
        for (const int wait : minutes) {
            lockout.wrongAnswer(now);
            QCOMPARE(lockout.waitLeft(now), wait * Minute);
            QCOMPARE(lockout.minutesLeft(now), wait);
            now += wait * Minute - 1;
            QCOMPARE(lockout.waitLeft(now), 1);
            QCOMPARE(lockout.minutesLeft(now), 1);
            now += 1;
            QCOMPARE(lockout.waitLeft(now), 0);
            QCOMPARE(lockout.minutesLeft(now), 0);
            now += 3 * Minute; // however long after, the next wrong answer waits longer
        }
        QCOMPARE(lockout.wrongInARow(), int(minutes.size()));
        QCOMPARE(GrownUpLockout::waitAfter(1000), 16 * Minute);
    }

    // A right answer starts afresh: the next wrong answer waits a minute.
    void rightAnswerStartsAfresh()
    {
        GrownUpLockout lockout;
        GrownUpLockout::Milliseconds now = 0;
        for (int wrong = 0; wrong < 4; ++wrong) {
            lockout.wrongAnswer(now);
            now += lockout.waitLeft(now);
        }
        QCOMPARE(lockout.wrongInARow(), 4);
        lockout.rightAnswer();
        QCOMPARE(lockout.waitLeft(now), 0);
        lockout.wrongAnswer(now);
        QCOMPARE(lockout.waitLeft(now), Minute);
    }

    // Minutes told rounded up: 61 seconds left is "2 minutes"; a clock
    // read from behind the wrong answer never makes the wait longer.
    void minutesAsTold()
    {
        GrownUpLockout lockout;
        lockout.wrongAnswer(0);
        lockout.wrongAnswer(0);
        QCOMPARE(lockout.waitLeft(0), 2 * Minute);
        QCOMPARE(lockout.minutesLeft(Minute - 1000), 2);
        QCOMPARE(lockout.minutesLeft(Minute), 1);
        QCOMPARE(lockout.waitLeft(-10 * Minute), 2 * Minute);
    }
};

QTEST_MAIN(TestGrownUpQuestion)
#include "tst_grownup_question.moc"
