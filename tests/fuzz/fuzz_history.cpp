// The programming history's reader: JSON lines joined by their id, fed in
// pieces of any size, and the CSV and cells made from what it read.
#include "fuzztarget.h"

#include "history/historyfile.h"

using namespace vorn;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    HistoryParser whole;
    whole.feed(text);
    whole.finish();
    // The same bytes in pieces (their length from the first byte) read the same.
    HistoryParser pieces;
    const std::size_t step = size ? data[0] % 17 + 1 : 1;
    for (std::size_t at = 0; at < size; at += step)
        pieces.feed(text.substr(at, step));
    pieces.finish();
    if (pieces.result().entries != whole.result().entries || pieces.result().skippedLines != whole.result().skippedLines)
        __builtin_trap();
    const std::string csv = historyCsv(whole.result().entries);
    for (char c : csv)
        if (c == '\x1b' || c == '\a')
            __builtin_trap();  // a control character reached the CSV
    (void)historyNotes(whole.result());
    return 0;
}
