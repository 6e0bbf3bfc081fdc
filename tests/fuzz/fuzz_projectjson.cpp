// Projects read from JSON (vornctl import): the strict reader and the checks
// of every value. A document it accepts must give a record that is written
// back as the same document and read again as the same record.
#include "fuzztarget.h"

#include "project/projectjson.h"
#include "support/samerecord.h"

#include <memory>
#include <sstream>

using namespace vorn;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto record = std::make_unique<ProjectRecord>();
    if (!importProjectJson(text, *record).ok)
        return 0;
    std::ostringstream first;
    writeProjectJson(*record, first);
    auto again = std::make_unique<ProjectRecord>();
    if (!importProjectJson(first.str(), *again).ok || !test::recordDifference(*record, *again).empty())
        __builtin_trap();
    std::ostringstream second;
    writeProjectJson(*again, second);
    if (second.str() != first.str())
        __builtin_trap();
    return 0;
}
