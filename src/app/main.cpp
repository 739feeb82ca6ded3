#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Versewell"));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Versewell"));
    window.resize(800, 600);
    window.show();
    return app.exec();
}
