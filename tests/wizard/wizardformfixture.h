// Window-test pieces for the wizard: the application state over a scratch
// folder with an open project, recorders for boxes and opened links, and
// helpers that act on controls as the user does.
#pragma once

#include "project/appstate.h"
#include "support/recordingmessages.h"
#include "ui/shell.h"
#include "wizard/wizardfixture.h"

#include <QComboBox>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vorn::wiztest {

class RecordingShell : public Shell {
public:
    bool openUrl(const QUrl& url) override
    {
        urls.push_back(url);
        return true;
    }
    // Help pages are recorded as the links are, not shown.
    bool openHelp(const QUrl& url) override { return openUrl(url); }
    std::vector<QUrl> urls;
};

template <typename T = QWidget>
T* control(QWidget* form, const char* name)
{
    auto* w = form->findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// The user picks row `row` of a drop-down list.
inline void choose(QComboBox* list, int row)
{
    list->setCurrentIndex(row);
    emit list->activated(row);
}

inline QStringList rows(QComboBox* list)
{
    QStringList r;
    for (int i = 0; i < list->count(); ++i)
        r << list->itemText(i);
    return r;
}

class WizardForm : public ::testing::Test {
protected:
    WizardForm() : settings(dir / "console.ini", dir.path()), state(settings)
    {
        settings.writeDefaultSettings();
        state.programFolder = dir.path();
    }
    void openProject(bool copyFiles = false) { openNewProject(state.doc, dir.path(), copyFiles); }
    ProjectRecord onDisk() const
    {
        ProjectRecord r{};
        EXPECT_EQ(loadProjectFile(state.doc.projectPath, r), LoadResult::Ok);
        return r;
    }
    std::vector<std::string> boxTexts() const
    {
        std::vector<std::string> t;
        for (const auto& b : messages.boxes)
            t.push_back(b.text);
        return t;
    }

    TempFolder dir;
    Settings settings;
    AppState state;
    test::RecordingMessages messages;
};

}  // namespace vorn::wiztest
