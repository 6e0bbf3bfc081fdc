// A project as JSON (vornctl show --json) and back (vornctl import): a full
// project (16 + 62 + 62 events, 62 files, every text at its longest, made of
// bytes that are written as \u escapes) written and read back, and the
// reader on the largest documents its limits let through. Prints the median
// of many runs and the peak memory of the process.
//   build/bench/bench_project_json [runs]
#include "timing.h"

#include "base/jsonreader.h"
#include "project/project.h"
#include "project/projectjson.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace vorn;
using vorn::bench::medianMs;

namespace {

// Control characters: each takes six bytes in the JSON.
std::string controls(std::size_t length)
{
    return std::string(length, '\x01');
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;

    auto r = std::make_unique<ProjectRecord>();
    initProject(*r);
    r->memorySizeKB.set(65536);
    for (auto* t : {&r->title, &r->subject, &r->author, &r->manager, &r->company, &r->category, &r->keywords})
        t->assign(controls(100));
    r->comments.assign(controls(255));
    for (std::size_t k = 1; k <= kAudioSlots; ++k) {
        r->audio(k).path.assign("/" + std::to_string(k) + controls(250));
        r->audio(k).fileKind = 1;
    }
    for (std::size_t n = 1; n <= kEventSlots; ++n) {
        if (n <= kHardwareInputs)
            r->hardware(n) = {1, 1, 250, 1, static_cast<std::uint8_t>(n), 0, {}};
        r->timer(n) = {1, 250, 0x7F, 23, 59, static_cast<std::uint8_t>(n), 0, {}};
        r->rs485(n) = {1, 250, 0, static_cast<std::uint8_t>(n), 0, {}};
        r->hardware(n <= kHardwareInputs ? n : 1).description.assign(controls(255));
        r->timer(n).description.assign(controls(255));
        r->rs485(n).description.assign(controls(255));
    }

    std::string json;
    const double writeMs = medianMs(runs, [&] {
        std::ostringstream out;
        writeProjectJson(*r, out);
        json = out.str();
    });
    auto back = std::make_unique<ProjectRecord>();
    bool ok = true;
    const double readMs = medianMs(runs, [&] { ok = ok && importProjectJson(json, *back).ok; });
    std::printf("full project: %zu bytes of JSON; write %.2f ms, read back %.2f ms (median of %d)%s\n", json.size(),
                writeMs, readMs, runs, ok ? "" : " FAILED");

    // The largest documents the reader takes, and the deepest it refuses.
    const JsonLimits limits;
    struct Doc {
        const char* what;
        std::string text;
    };
    std::string values = "[";
    for (std::size_t i = 1; i + 1 < limits.maxValues; ++i)
        values += "0,";
    values += "0]";
    const Doc docs[] = {
        {"one string of 4 MiB", "\"" + std::string(limits.maxBytes - 2, 'x') + "\""},
        {"199,999 numbers", values},
        {"4 MiB of brackets", std::string(limits.maxBytes / 2, '[') + std::string(limits.maxBytes / 2, ']')},
    };
    for (const Doc& d : docs) {
        bool accepted = false;
        const double ms = medianMs(std::max(1, runs / 20), [&] { accepted = parseJson(d.text, limits).ok; });
        std::printf("%s (%zu bytes): %s in %.2f ms\n", d.what, d.text.size(), accepted ? "read" : "refused", ms);
    }
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory of the process: %ld MiB\n", usage.ru_maxrss / 1024);
    return ok ? 0 : 1;
}
