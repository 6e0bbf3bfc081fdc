#include "project/programlanguage.h"

#include "base/posixfile.h"
#include "base/regularfile.h"

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace vorn {

const ShippedLanguage* shippedLanguage(std::string_view code)
{
    for (const ShippedLanguage& l : kShippedLanguages)
        if (code == l.code)
            return &l;
    return nullptr;
}

std::string storedLanguage(const SettingsRecord& record)
{
    const std::string code(record.language, sizeof record.language);
    return shippedLanguage(code) ? code : std::string();
}

void storeLanguage(SettingsRecord& record, std::string_view code)
{
    std::memset(record.language, 0, sizeof record.language);
    if (shippedLanguage(code) && code.size() == sizeof record.language)
        std::memcpy(record.language, code.data(), code.size());
}

std::string languageInSettingsFile(const std::string& path)
{
    int error = 0;
    Fd fd(tryOpenRegular(path, O_RDONLY, error));
    struct stat st {};
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || st.st_size != off_t(kSettingsFileSize))
        return {};
    SettingsRecord record{};
    if (!readAll(fd.get(), &record, sizeof record))
        return {};
    return storedLanguage(record);
}

}  // namespace vorn
