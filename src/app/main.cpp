// vorn-console: the desktop program.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("VORN-Console");
    QLabel label("VORN-Console");
    label.show();
    return app.exec();
}
