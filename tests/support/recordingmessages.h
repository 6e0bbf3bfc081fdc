// Records the beeps and message boxes that code under test asks for.
#pragma once

#include "base/messages.h"

#include <deque>
#include <string>
#include <vector>

namespace vorn::test {

class RecordingMessages : public Messages {
public:
    struct Box {
        MessageIcon icon;
        std::string text;
        bool question = false;    // asked with Yes and No
        bool yesDefault = false;  // Yes is the default button
    };
    void beep() override { ++beeps; }
    void defaultBeep() override { ++defaultBeeps; }
    void show(MessageIcon icon, const std::string& text) override { boxes.push_back({icon, text}); }
    // Answers with the next queued answer, No when none is left.
    bool ask(MessageIcon icon, const std::string& text) override { return answer({icon, text, true}); }
    bool askYesDefault(MessageIcon icon, const std::string& text) override { return answer({icon, text, true, true}); }

    int beeps = 0;
    int defaultBeeps = 0;
    std::vector<Box> boxes;
    std::deque<bool> answers;  // what ask() answers, in turn

private:
    bool answer(const Box& box)
    {
        boxes.push_back(box);
        if (answers.empty())
            return false;
        const bool yes = answers.front();
        answers.pop_front();
        return yes;
    }
};

}  // namespace vorn::test
