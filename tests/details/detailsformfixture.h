// The trigger details view on a project in a scratch folder, with a simulated
// unit behind the link and recorders for the boxes: what the window tests of
// this folder share.
#pragma once

#include "details/triggerdetailsform.h"
#include "download/downloadfixture.h"
#include "link/link.h"
#include "project/settings.h"
#include "sim/simulatedunit.h"
#include "support/fakeclock.h"
#include "support/recordingmessages.h"

#include <QCoreApplication>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace vorn::test {

class WindowPump : public Pump {
public:
    void pump() override { QCoreApplication::processEvents(); }
};

class DetailsFormTest : public ::testing::Test {
protected:
    DetailsFormTest()
    {
        sim::SimConfig config;
        config.memoryMB = 8;
        unit = std::make_unique<sim::SimulatedUnit>(config, clock);
        link = std::make_unique<Link>(*unit, clock, pump);
        state.doc.record = dltest::newRecord(8192);
        state.doc.projectPath = dir / "project.psf";
        state.doc.projectFolder = dir.path();
        state.doc.projectOpen = true;
    }

    ProjectRecord& record() { return state.doc.record; }
    // An MP3 file of size bytes bound to audio slot k.
    void bindFile(std::size_t k, const std::string& name, std::uint64_t size = 4096)
    {
        dltest::bindAudio(record(), k, dltest::makeFile(dir / name, size));
    }
    // Writes the project file as it stands, builds the view and shows it.
    void open()
    {
        createProjectFile(state.doc.projectPath, state.doc.record);
        form = std::make_unique<Ttriggerdetailsform>(state, *link, messages);
        form->show();
    }
    std::vector<std::uint8_t> onDisk() const { return dltest::readBytes(state.doc.projectPath); }
    bool diskEqualsRecord() const
    {
        const auto bytes = onDisk();
        return bytes.size() == sizeof state.doc.record
               && std::memcmp(bytes.data(), &state.doc.record, bytes.size()) == 0;
    }

    template <class T>
    T* child(const char* name) const
    {
        T* w = form->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QTableWidget* grid(const char* name) const { return child<QTableWidget>(name); }
    // Text of column col of slot n (table row n - 1).
    QString cell(const char* gridName, int n, int col) const { return grid(gridName)->item(n - 1, col)->text(); }
    QStringList row(const char* gridName, int n) const
    {
        QStringList cells;
        QTableWidget* g = grid(gridName);
        for (int c = 0; c < g->columnCount(); ++c)
            if (!g->isColumnHidden(c))
                cells << g->item(n - 1, c)->text();
        return cells;
    }
    // Selects slot n as a click on the grid does.
    void clickRow(const char* gridName, int n) const { grid(gridName)->setCurrentCell(n - 1, 1); }

    dltest::TempFolder dir;
    FakeClock clock{1000};
    WindowPump pump;
    std::unique_ptr<sim::SimulatedUnit> unit;
    std::unique_ptr<Link> link;
    Settings settings{dir / "console.ini", dir.path()};
    AppState state{settings};
    RecordingMessages messages;
    std::unique_ptr<Ttriggerdetailsform> form;
};

}  // namespace vorn::test
