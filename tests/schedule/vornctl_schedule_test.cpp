// vornctl schedule over a project on disk with real MP3 files, whose playing
// times come from the analysis.
#include "schedule/schedulefixture.h"
#include "support/clirun.h"
#include "wizard/wizardfixture.h"

#include <gtest/gtest.h>

#include <libical/ical.h>

namespace vorn {
namespace {

using schedtest::kMonToFri;
using schedtest::kSaturday;

// Standard output and error together, as the user sees them.
test::RunOptions together()
{
    test::RunOptions o;
    // With both streams in out, a test that compares out exactly also shows that no error text was
    // printed.
    o.errIntoOut = true;
    return o;
}

// 128 kbit/s frames of 417 bytes: 16000 bytes make a second.
std::string mp3OfSeconds(const std::string& path, int seconds)
{
    // The division rounds down and the extra frame makes up for it, so the file never plays
    // shorter than asked: 8 seconds give 306 + 1 frames, 128019 bytes or just over 8 seconds,
    // which prints as 0:08.
    return wiztest::writeMp3(path, seconds * 16000 / 417 + 1);
}

// Puts a small school project on disk, with two playable files and two timers, and keeps the
// record so that a test can change it. The program under test reads only the file, so every change
// to the record needs a save() before the next run.
class VornctlSchedule : public ::testing::Test {
protected:
    VornctlSchedule()
    {
        // Used only to obtain an initialized record, which is moved out before the fixture goes
        // away. Its sound table is not used, so the playing times have to come from the files.
        schedtest::Fixture fx;
        record = std::move(fx.record);
        bell = mp3OfSeconds(dir / "bell.mp3", 8);
        gong = mp3OfSeconds(dir / "gong.mp3", 90);
        dltest::bindAudio(*record, 1, bell);
        dltest::bindAudio(*record, 2, gong);
        // This file is never created. No timer names slot 3 at first, so the project as set up
        // here gives no finding.
        dltest::bindAudio(*record, 3, dir / "gone.mp3");
        setTimer(1, 7, 55, kMonToFri, 1, 1, "First lesson");
        setTimer(2, 11, 30, kSaturday, 2, 20, "Club ends");
        project = dir / "school.psf";
        save();
    }
    void setTimer(int n, int h, int m, std::uint8_t days, int audio, int priority, const char* text)
    {
        // Assigning the whole entry clears whatever the slot held before, the old description
        // included; the new text then goes in cut to what the field can hold.
        TimerEntry& t = record->timer(static_cast<std::size_t>(n));
        t = {1, static_cast<std::uint8_t>(priority), days, static_cast<std::uint8_t>(h),
             static_cast<std::uint8_t>(m), static_cast<std::uint8_t>(audio), 0, {}};
        t.description.assignCut(text);
    }
    void save() { createProjectFile(project, *record); }

    dltest::TempFolder dir;
    std::unique_ptr<ProjectRecord> record;
    std::string bell;
    std::string gong;
    std::string project;
};

TEST_F(VornctlSchedule, PrintsThePlanDayByDayAndTheClockChanges)
{
    const test::CliRun run =
        test::vornctl({"schedule", project, "--zone", "Europe/Berlin", "--from", "2027-03-20 12:00"}, together());
    ASSERT_EQ(run.status, 0) << run.out;
    // Each expected piece spans line breaks, so it checks which lines follow each other and not
    // only that they occur, such as an empty Sunday right after Saturday's timer.
    for (const char* line : {"Monday\n  07:55  timer 1   priority 1    bell.mp3 (0:08)  First lesson\n",
                             "Saturday\n  11:30  timer 2   priority 20   gong.mp3 (1:30)  Club ends\nSunday\n  (none)\n",
                             "Findings:\n  (none)\n", "Clock changes (Europe/Berlin):\n  On Sunday 2027-03-28 the clock "
                                                     "goes forward from 02:00 to 03:00"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n---\n" << run.out;
}

TEST_F(VornctlSchedule, NextFiringsFromAMoment)
{
    // 2027-03-26 is a Friday and 08:00 is past its 07:55 bell, so the list opens with Saturday's
    // timer and goes on with Monday and Tuesday.
    const test::CliRun run = test::vornctl({"schedule", project, "--next", "3", "--from", "2027-03-26 08:00"}, together());
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out,
              "2027-03-27 11:30  Sa timer 2   priority 20   gong.mp3 (1:30)  Club ends\n"
              "2027-03-29 07:55  Mo timer 1   priority 1    bell.mp3 (0:08)  First lesson\n"
              "2027-03-30 07:55  Tu timer 1   priority 1    bell.mp3 (0:08)  First lesson\n");
}

TEST_F(VornctlSchedule, CheckExitsOneOnAFindingForScripts)
{
    test::CliRun run = test::vornctl("schedule --check " + project);
    // The untouched project has to pass first, so that the status of 1 further down can be put
    // down to the three added timers.
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out, "Findings:\n  (none)\n");

    // The gong runs 90 seconds from 11:30, until 11:31:30, so a start at 11:31 falls inside it.
    setTimer(3, 11, 31, kSaturday, 2, 9, "");  // starts while the gong plays
    // Timer 1 rings Monday to Friday, this one on Monday only, so the finding names just that day.
    setTimer(4, 7, 55, 0x01, 1, 4, "");        // Monday's first bell twice
    setTimer(5, 9, 0, 0x01, 3, 4, "");         // its file is gone
    save();
    run = test::vornctl("schedule --check " + project);
    EXPECT_EQ(run.status, 1) << run.out;
    for (const std::string& text :
         {"Timer 5's sound file is missing: " + dir / "gone.mp3",
          std::string("Timers 1 and 4 are both set to 07:55 on Mo (priorities 1 and 4)"),
          std::string("Timer 3 starts at 11:31 on Sa while timer 2's sound (1:30 from 11:30) is still playing")})
        EXPECT_NE(run.out.find(text), std::string::npos) << text << "\n---\n" << run.out;
}

TEST_F(VornctlSchedule, WritesACalendarFileThatLibicalReads)
{
    const std::string ics = dir / "week.ics";
    const test::CliRun run = test::vornctl({"schedule", project, "--ics", ics, "--from", "2027-03-22 00:00"}, together());
    ASSERT_EQ(run.status, 0) << run.out;
    // The count is of timers, not of firings: timer 1 rings on five days but is one weekly event,
    // which is why the file holds two.
    EXPECT_EQ(run.out, "Calendar written to " + ics + " (2 timers)\n");
    const auto bytes = dltest::readBytes(ics);
    const std::string text(bytes.begin(), bytes.end());
    icalcomponent* calendar = icalparser_parse_string(text.c_str());
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(icalcomponent_count_components(calendar, ICAL_VEVENT_COMPONENT), 2);
    icalcomponent_free(calendar);
}

TEST_F(VornctlSchedule, RefusesBadUsageAndDamagedInputCalmly)
{
    // The empty entry leaves out the project as well, to test the bare command; the others name a
    // good project, so only the option can be at fault. 30 February has the right form but is no
    // date.
    for (const char* args : {"", " --next 0", " --next x", " --from '2027-02-30 10:00'", " --frobnicate"})
        EXPECT_EQ(test::vornctl("schedule " + (std::string(args).empty() ? "" : project) + args).status, 2) << args;
    // A project that is not there is a failed run, status 1, as opposed to the status 2 of a wrong
    // command line.
    EXPECT_EQ(test::vornctl("schedule " + dir / "none.psf").status, 1);

    // Damaged entries are shown as findings with their numbers.
    record->timer(7) = {1, 5, 0xFF, 24, 61, 99, 0, {}};
    save();
    const test::CliRun run = test::vornctl("schedule --check " + project);
    EXPECT_EQ(run.status, 1);
    for (const char* text : {"Timer 7 holds the time 24:61, which no clock has.",
                             "Timer 7 holds the day bit 0x80, which is no day of the week.",
                             "Timer 7 names audio file 99, beyond the 62 the unit holds."})
        EXPECT_NE(run.out.find(text), std::string::npos) << text << "\n---\n" << run.out;
}

}  // namespace
}  // namespace vorn
