#include "FuzzInput.h"

#include "core/instance/HandOverMessage.h"
#include "core/instance/HandOverReader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

// Whatever a connection to the running program sends, in pieces of any size: the reader is
// complete only with a message a later start could have sent, exactly the bytes up to the
// first end; it keeps waiting only while no end came and the longest message still fits; and
// everything else is refused.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::size_t piece = std::max<std::size_t>(input.take<std::uint8_t>(), 1);
    const std::string sent = input.rest();

    HandOverReader reader;
    for (std::size_t at = 0; at < sent.size() && reader.state() == HandOverReader::State::Waiting;
         at += piece)
        reader.take(sent.data() + at, std::min(piece, sent.size() - at));

    const std::size_t end = sent.find(HandOverMessage::end);
    const bool fits = std::min(end, sent.size()) <= HandOverReader::longestMessage;
    switch (reader.state()) {
    case HandOverReader::State::Waiting:
        fuzzCheck(end == std::string::npos && fits, "only an unfinished message that fits is waited for");
        break;
    case HandOverReader::State::Complete:
        fuzzCheck(reader.message().has_value(), "a complete message is there");
        fuzzCheck(fits && sent.compare(0, end + 1, reader.message()->encode()) == 0,
                  "a complete message is exactly what came before the end");
        fuzzCheck(reader.message()->kind == HandOverMessage::Kind::Activate ||
                      reader.message()->file.front() == '/',
                  "a file to open has a full path");
        break;
    case HandOverReader::State::Refused:
        fuzzCheck(!fits || (end != std::string::npos && !HandOverMessage::parse(sent.substr(0, end))),
                  "only too much or not a message is refused");
        break;
    }
    return 0;
}
