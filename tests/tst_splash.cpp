// The splash window: a key that produces a character or a click on the
// frame's free area opens the game window, once; nothing else does.
#include "support/Harness.h"
#include "platform/Forms.h"
#include "windows/Splash.h"

#include <QApplication>
#include <QWidget>
#include <QtTest>

using namespace platform;

namespace {
int gameWindows()
{
    int count = 0;
    for (auto &form : Forms::defaultInstances())
        if (dynamic_cast<playgamen *>(form.get()))
            ++count;
    return count;
}

bool splashOpen()
{
    return Forms::instance<frmSplash>().isLoaded() && Forms::instance<frmSplash>().window()->isVisible();
}

bool gameOpen()
{
    return Forms::exists<playgamen>() && Forms::instance<playgamen>().isLoaded()
           && Forms::instance<playgamen>().window()->isVisible();
}
} // namespace

class TestSplash : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { Forms::destroyAll(); }

    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        QTest::newRow("letter") << int(Qt::Key_A) << true;
        QTest::newRow("digit") << int(Qt::Key_7) << true;
        QTest::newRow("space") << int(Qt::Key_Space) << true;
        QTest::newRow("enter") << int(Qt::Key_Return) << true;
        QTest::newRow("escape") << int(Qt::Key_Escape) << true;
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << true;
        QTest::newRow("arrow") << int(Qt::Key_Left) << false;
        QTest::newRow("function key") << int(Qt::Key_F1) << false;
        QTest::newRow("shift alone") << int(Qt::Key_Shift) << false;
    }

    void keys()
    {
        QFETCH(int, key);
        QFETCH(bool, closes);
        Harness harness;
        Module1::Main();
        QTest::keyClick(Forms::instance<frmSplash>().window(), Qt::Key(key));
        QCOMPARE(harness.messages.join("|"), QString());
        QCOMPARE(splashOpen(), !closes);
        QCOMPARE(gameOpen(), closes);
        QCOMPARE(gameWindows(), closes ? 1 : 0);
        QCOMPARE(harness.ends, 0);
    }

    void clicks_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("closes");
        QTest::newRow("frame's free area") << "frame" << true;
        QTest::newRow("a label") << "label" << false;
        QTest::newRow("the logo") << "logo" << false;
        QTest::newRow("the dark margin") << "margin" << false;
    }

    void clicks()
    {
        QFETCH(QString, where);
        QFETCH(bool, closes);
        Harness harness;
        Module1::Main();
        frmSplash &splash = Forms::instance<frmSplash>();
        if (where == "frame")
            QTest::mouseClick(splash.Frame1.widget(), Qt::LeftButton, {}, QPoint(8, 120));
        else if (where == "label")
            QTest::mouseClick(splash.lblProductName.widget(), Qt::LeftButton, {},
                              splash.lblProductName.widget()->rect().center());
        else if (where == "logo")
            QTest::mouseClick(splash.imgLogo.widget(), Qt::LeftButton, {}, splash.imgLogo.widget()->rect().center());
        else
            QTest::mouseClick(splash.window(), Qt::LeftButton, {}, QPoint(4, 4));
        QCOMPARE(splashOpen(), !closes);
        QCOMPARE(gameOpen(), closes);
    }

    void gameWindowIsShownOnceAndProgramGoesOn()
    {
        Harness harness;
        Module1::Main();
        frmSplash &splash = Forms::instance<frmSplash>();
        QTest::keyClick(splash.window(), Qt::Key_A);
        // A second key or click reaches a splash that is gone.
        QTest::keyClick(splash.window(), Qt::Key_B);
        QTest::mouseClick(splash.Frame1.widget(), Qt::LeftButton, {}, QPoint(8, 120));
        QCOMPARE(gameWindows(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(harness.ends, 0); // the game window keeps the program running
        QCOMPARE(Forms::loadedCount(), 1);
    }

    void designAsDrawn()
    {
        Harness harness;
        frmSplash &splash = Forms::instance<frmSplash>();
        QCOMPARE(splash.window()->size(), QSize(499, 297));
        QVERIFY(splash.window()->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(splash.lblCompanyProduct.Caption(), QStringLiteral("３歳からのパソコン教育に"));
        QCOMPARE(splash.lblProductName.Caption(), QStringLiteral("TANAPIKO"));
        QCOMPARE(splash.lblPlatform.Caption(), QStringLiteral("Windows98"));
        QCOMPARE(splash.lblVersion.Caption(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ 1.1"));
        QCOMPARE(splash.Frame1.widget()->geometry(), QRect(13, 13, 472, 270));
        QCOMPARE(splash.imgLogo.widget()->geometry(), QRect(24, 27, 209, 199));
        QCOMPARE(splash.imgLogo.Picture().pixelWidth(), 425);
        // The design font resolves to its metric twin.
        QCOMPARE(QFontInfo(splash.lblProductName.widget()->font()).family(), QStringLiteral("IPAPGothic"));
    }
};

QTEST_MAIN(TestSplash)
#include "tst_splash.moc"
