// Records the beeps and message boxes that code under test asks for.
#pragma once

#include "project/messages.h"

#include <string>
#include <vector>

namespace vorn::test {

class RecordingMessages : public Messages {
public:
    struct Box {
        MessageIcon icon;
        std::string text;
    };
    void beep() override { ++beeps; }
    void show(MessageIcon icon, const std::string& text) override { boxes.push_back({icon, text}); }

    int beeps = 0;
    std::vector<Box> boxes;
};

}  // namespace vorn::test
