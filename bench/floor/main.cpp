// The floor: the least a Qt Widgets program costs to start and to keep,
// one plain window shown. The game's start-up is measured against it.
// With the argument "text" the window also shows one line of Japanese in
// the game's font: the least any window with the splash's text costs.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(499, 297); // the splash window's size
    if (argc > 1 && QByteArray(argv[1]) == "text") {
        auto *line = new QLabel(QStringLiteral("３歳からのパソコン教育に"), &window);
        QFont font(QStringLiteral("IPAPGothic"));
        font.setPixelSize(19);
        font.setBold(true);
        line->setFont(font);
        line->move(248, 48);
    }
    window.show();
    return app.exec();
}
