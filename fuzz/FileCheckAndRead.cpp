#include "FuzzInput.h"

#include "core/document/FileCheck.h"
#include "core/document/ProjectRecord.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// Any bytes as a whole file: the check must sort it rightly, and a file it accepts must read and
// write back to the same record bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const FileCheck check = checkProjectFile(static_cast<std::int64_t>(size), size >= 2 ? data : nullptr);
    const bool longEnough = size >= static_cast<std::size_t>(ProjectRecord::fileSize);
    const bool marked = size >= 2 && data[0] == 0xF0 && data[1] == 0x12;
    fuzzCheck((check == FileCheck::InvalidFormat) == !longEnough, "only a short file has an invalid format");
    fuzzCheck((check == FileCheck::Accepted) == (longEnough && marked),
              "a long file is accepted by its mark");
    fuzzCheck(fileCheckMessage(check) != nullptr, "every check has a message");
    if (check != FileCheck::Accepted)
        return 0;

    ProjectRecord record;
    record.fromBytes(data);
    const std::vector<unsigned char> written = record.toBytes();
    fuzzCheck(written.size() == static_cast<std::size_t>(ProjectRecord::fileSize),
              "a record is written whole");
    fuzzCheck(written[0] == 0xF0 && written[1] == 0x12, "a written record carries the mark");
    fuzzCheck(std::equal(written.begin(), written.end(), data), "a read record writes back byte for byte");
    return 0;
}
