// A project record with timers set straight into it, and a sound table with
// the playing times the MP3 analysis would give.
#pragma once

#include "project/project.h"
#include "schedule/weekplan.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vorn::schedtest {

struct TimerSpec {
    int timer;
    int hour;
    int minute;
    std::uint8_t days;
    int audio;
    int priority = 5;
    const char* description = "";
};

inline constexpr std::uint8_t kMonToFri = 0x1F;
inline constexpr std::uint8_t kSaturday = 0x20;
inline constexpr std::uint8_t kSunday = 0x40;
inline constexpr std::uint8_t kMonday = 0x01;

struct Fixture {
    std::unique_ptr<ProjectRecord> record = std::make_unique<ProjectRecord>();
    schedule::SoundTable sounds{};

    Fixture() { initProject(*record); }

    // Audio slot k holds a file that plays for seconds (0: a file that is missing).
    void sound(int k, int seconds, const std::string& name = "")
    {
        const std::string file = name.empty() ? "/sounds/bell" + std::to_string(k) + ".mp3" : name;
        record->audio(static_cast<std::size_t>(k)).path.assign(file);
        record->audio(static_cast<std::size_t>(k)).fileKind = 1;
        auto& s = sounds[static_cast<std::size_t>(k)];
        s.bound = true;
        s.found = seconds > 0;
        s.durationMs = seconds * 1000;
        s.path = file;
        s.name = file.substr(file.rfind('/') + 1);
    }

    void timer(const TimerSpec& t)
    {
        TimerEntry& e = record->timer(static_cast<std::size_t>(t.timer));
        e.programmed = 1;
        e.hour = static_cast<std::uint8_t>(t.hour);
        e.minute = static_cast<std::uint8_t>(t.minute);
        e.days = t.days;
        e.audioIndex = static_cast<std::uint8_t>(t.audio);
        e.priority = static_cast<std::uint8_t>(t.priority);
        e.description.assignCut(t.description);
    }

    schedule::WeekPlan plan() const { return schedule::buildWeekPlan(*record, sounds); }

    // A school's plan: 12 bells Monday to Friday, 2 on Saturday.
    void schoolPlan()
    {
        sound(1, 8, "/sounds/school bell.mp3");
        sound(2, 20, "/sounds/break gong.mp3");
        const int times[12][2] = {{7, 55}, {8, 40}, {9, 30}, {9, 45}, {10, 35}, {11, 25},
                                  {11, 40}, {12, 30}, {13, 20}, {14, 10}, {15, 0}, {15, 50}};
        for (int i = 0; i < 12; ++i)
            timer({i + 1, times[i][0], times[i][1], kMonToFri, (i == 3 || i == 6) ? 2 : 1, i == 0 ? 1 : 10,
                   i == 0 ? "First lesson" : "Lesson bell"});
        timer({13, 8, 0, kSaturday, 1, 20, "Saturday club"});
        timer({14, 11, 30, kSaturday, 2, 20, "Saturday club ends"});
    }
};

}  // namespace vorn::schedtest
