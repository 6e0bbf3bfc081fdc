// Memory the JSON reader keeps per value, and its peak while reading, for
// documents near its limits: the heap is counted through the program's own
// operator new and delete, so the figures are exact and need no other tool.
//   build/bench/bench_json_memory
#include "base/jsonreader.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

namespace {

std::size_t g_now = 0;
std::size_t g_peak = 0;

void* counted(std::size_t n)
{
    // Each block carries its size in front of it, so that delete can count it back.
    void* p = std::malloc(n + alignof(std::max_align_t));
    if (!p)
        throw std::bad_alloc();
    *static_cast<std::size_t*>(p) = n;
    g_now += n;
    if (g_now > g_peak)
        g_peak = g_now;
    return static_cast<char*>(p) + alignof(std::max_align_t);
}

void uncounted(void* p) noexcept
{
    if (!p)
        return;
    char* block = static_cast<char*>(p) - alignof(std::max_align_t);
    g_now -= *reinterpret_cast<std::size_t*>(block);
    std::free(block);
}

struct Document {
    const char* name;
    std::string text;
    std::size_t values;
};

Document numbers()
{
    // The largest array of small numbers the value limit lets through.
    std::string t = "[";
    const std::size_t n = 199990;
    for (std::size_t i = 0; i < n; ++i)
        t += (i ? "," : "") + std::to_string(i % 1000);
    return {"array of 199,990 numbers", t + "]", n + 1};
}

Document keys()
{
    std::string t = "{";
    const std::size_t n = 150000;
    for (std::size_t i = 0; i < n; ++i)
        t += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":0";
    return {"object with 150,000 keys", t + "}", n + 1};
}

Document records()
{
    // Many small objects with short strings, as a project's event lists hold.
    std::string t = "[";
    const std::size_t n = 39000;
    for (std::size_t i = 0; i < n; ++i)
        t += std::string(i ? "," : "") + "{\"slot\":" + std::to_string(i % 62 + 1) +
             ",\"name\":\"Door bell\",\"on\":true,\"file\":null}";
    return {"39,000 objects of 4 members", t + "]", n * 5 + 1};
}

}  // namespace

void* operator new(std::size_t n) { return counted(n); }
void* operator new[](std::size_t n) { return counted(n); }
void operator delete(void* p) noexcept { uncounted(p); }
void operator delete[](void* p) noexcept { uncounted(p); }
void operator delete(void* p, std::size_t) noexcept { uncounted(p); }
void operator delete[](void* p, std::size_t) noexcept { uncounted(p); }

int main()
{
    std::printf("%-30s %10s %8s %14s %14s\n", "document", "bytes", "values", "kept B/value", "peak B/value");
    for (Document (*make)() : {numbers, keys, records}) {
        const Document d = make();
        const std::size_t before = g_now;
        g_peak = g_now;
        const vorn::JsonParse p = vorn::parseJson(d.text);
        const std::size_t kept = g_now - before, peak = g_peak - before;
        if (!p.ok) {
            std::printf("%s: refused: %s\n", d.name, p.message().c_str());
            return 1;
        }
        std::printf("%-30s %10zu %8zu %14.1f %14.1f\n", d.name, d.text.size(), d.values, double(kept) / d.values,
                    double(peak) / d.values);
    }
    return 0;
}
