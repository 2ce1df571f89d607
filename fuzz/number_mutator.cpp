// The mutation of the conversion targets. A model file is lines of numbers
// read in order, so that nearly every byte-level change (a digit become a
// blank, a line joined to the next) reads the rest of the file out of step
// and stops the read long before the conversion. Half of the mutations here
// change one number of the file into another instead, which keeps the file
// in step, or repeat or drop a whole line, as a changed count or option asks
// for one line more or less; the other half are libFuzzer's own.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

extern "C" size_t LLVMFuzzerMutate(uint8_t *data, size_t size, size_t max_size);

namespace {

struct token
{
    size_t begin;
    size_t end;
};

bool is_blank(uint8_t c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool starts_number(uint8_t c)
{
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.';
}

// The numbers of the file, comments left out.
std::vector<token> numbers(const uint8_t *data, size_t size)
{
    std::vector<token> found;
    size_t i = 0;
    while (i < size) {
        if (data[i] == '#') {
            while (i < size && data[i] != '\n')
                ++i;
        } else if (is_blank(data[i])) {
            ++i;
        } else {
            const size_t begin = i;
            while (i < size && !is_blank(data[i]) && data[i] != '#')
                ++i;
            if (starts_number(data[begin]))
                found.push_back({begin, i});
        }
    }
    return found;
}

// The values that choose options, counts and links, and the edges of
// their ranges.
const char *const chosen[] = {"0", "1", "2", "3", "4", "5", "6", "-1", "-2", "-3", "10", "99",
                              "-99", "999", "-999", "0.5", "1e9", "-1e9", "1990", "2000"};

// The line that holds byte `at`, with its line end.
token line_at(const uint8_t *data, size_t size, size_t at)
{
    size_t begin = at;
    while (begin > 0 && data[begin - 1] != '\n')
        --begin;
    size_t end = at;
    while (end < size && data[end] != '\n')
        ++end;
    return {begin, end < size ? end + 1 : end};
}

// Replaces the bytes of `part` with `value`; answers the new size, or 0
// when it would not fit.
size_t replace(uint8_t *data, size_t size, size_t max_size, const token &part,
               const std::string &value)
{
    const size_t new_size = size - (part.end - part.begin) + value.size();
    if (new_size > max_size || new_size == 0)
        return 0;
    std::memmove(data + part.begin + value.size(), data + part.end, size - part.end);
    std::memcpy(data + part.begin, value.data(), value.size());
    return new_size;
}

std::string text_of(const uint8_t *data, const token &part)
{
    return std::string(reinterpret_cast<const char *>(data) + part.begin, part.end - part.begin);
}

std::string replacement(const uint8_t *data, const std::vector<token> &tokens,
                        std::minstd_rand &rng)
{
    const size_t count = sizeof chosen / sizeof chosen[0];
    if (rng() % 3 != 0)
        return chosen[rng() % count];
    // A number from elsewhere in the file: a year, a bound, a count.
    return text_of(data, tokens[rng() % tokens.size()]);
}

} // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t *data, size_t size, size_t max_size,
                                          unsigned int seed)
{
    std::minstd_rand rng(seed);
    const std::vector<token> tokens = rng() % 2 == 0 ? std::vector<token>() : numbers(data, size);
    if (tokens.empty())
        return LLVMFuzzerMutate(data, size, max_size);
    const token &picked = tokens[rng() % tokens.size()];
    size_t new_size = 0;
    switch (rng() % 8) {
    case 0: {
        // The line repeated; a last line has no line end of its own.
        const token line = line_at(data, size, picked.begin);
        std::string copy = text_of(data, line);
        if (copy.back() != '\n')
            copy += '\n';
        new_size = replace(data, size, max_size, {line.begin, line.begin}, copy);
        break;
    }
    case 1:
        new_size = replace(data, size, max_size, line_at(data, size, picked.begin), std::string());
        break;
    default:
        new_size = replace(data, size, max_size, picked, replacement(data, tokens, rng));
        break;
    }
    return new_size != 0 ? new_size : LLVMFuzzerMutate(data, size, max_size);
}
