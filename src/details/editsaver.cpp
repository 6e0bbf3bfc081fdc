/*
 * Runs a saving operation and turns a FileError into false; other exceptions pass through to the
 * caller.
 */
#include "details/editsaver.h"

#include "base/fileerror.h"

namespace vorn {

bool EditSaver::save(const ProjectDocument& doc)
{
    return run([&doc] { saveProject(doc); });
}

bool EditSaver::run(const std::function<void()>& operation)
{
    try {
        operation();
    } catch (const FileError& e) {
        if (!failureShown_) {
            // Set before the box opens, so a save that fails while it is up stays quiet.
            failureShown_ = true;
            messages_.beep();
            messages_.show(MessageIcon::Error, e.what());
        }
        return false;
    }
    failureShown_ = false;
    return true;
}

}  // namespace vorn
