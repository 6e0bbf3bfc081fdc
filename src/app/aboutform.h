// The about box: program version and release, the maker's links, and the
// switch that brings the welcome dialog back.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace vorn {

class Settings;
class Shell;

inline constexpr const char* kReleaseDate = "AUGUST 2003";

class Taboutform : public QDialog {
    Q_OBJECT
public:
    // shell opens the maker's web page and the "mailto:" link.
    Taboutform(Settings& settings, Shell& shell, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showwelcomeClick(bool checked);
    void open(const QString& url);

    Settings& settings_;
    Shell& shell_;
    QLabel* maker_ = nullptr;
    QLabel* version_ = nullptr;
    QLabel* released_ = nullptr;
    QLabel* Label1_ = nullptr;
    QLabel* Label2_ = nullptr;
    QCheckBox* showwelcome_ = nullptr;
    QPushButton* Button1_ = nullptr;
};

}  // namespace vorn
