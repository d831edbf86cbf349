// The fuzz target of the save, import and settings readers as a seeded mutation loop over the
// corpus of real saves (fuzz/corpus/save), so that every build runs it: 200,000 inputs, or
// BC_FUZZ_ITERATIONS. scripts/fuzz.sh runs the same target under libFuzzer.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "fuzz/SaveFuzzTarget.h"

namespace {

// Sorting by content gives the same order on each run, since directory_iterator promises none.
// Together with the fixed seed this makes a failing iteration repeatable. Binary mode keeps CR LF
// and stray bytes as they are on disk.
std::vector<std::string> Corpus() {
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(BC_FUZZ_CORPUS)) {
        std::ifstream in(e.path(), std::ios::binary);
        files.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Texts the readers treat specially.
const char* const kTokens[] = {"NaN",
                               "nan",
                               "inf",
                               "-1",
                               "1e309",
                               "1e-400",
                               "0",
                               "-0",
                               "\n",
                               "\r\n",
                               ";",
                               ",",
                               " ",
                               "99999999999999999999",
                               "1,5",
                               "1.5",
                               "12/31/9999 23:59:59",
                               "02/30/2026 10:00:00",
                               "PM",
                               "\xe2\x88\x9e",
                               "burgercity-save 1 ",
                               "generation=",
                               "state=",
                               "main=",
                               "\0",
                               "checksum ",
                               "main.txt 4",
                               "saved1.txt 16",
                               "\\",
                               "\t"};

// Applies one to four edits, each to the result of the one before. The same s, corpus and rng
// state give the same bytes back, so adding or reordering draws changes the inputs that follow in
// a run. The result may be empty.
std::string Mutate(std::string s, const std::vector<std::string>& corpus, std::mt19937_64& rng) {
    // An n of 0 gives 0 without a draw, which avoids a remainder by zero when a string is empty.
    auto pick = [&](std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(rng() % n); };
    const int edits = 1 + static_cast<int>(rng() % 4);
    for (int e = 0; e < edits; ++e) {
        // Runs from 0 to s.size() inclusive, so an edit can also fall at the very end; insert,
        // erase and replace accept that position and throw beyond it.
        const std::size_t at = pick(s.size() + 1);
        switch (rng() % 8) {
            case 0:  // a bit flipped
                if (!s.empty()) s[pick(s.size())] ^= static_cast<char>(1u << (rng() % 8));
                break;
            case 1:  // bytes gone
                s.erase(at, 1 + pick(16));
                break;
            case 2:  // a token in
                s.insert(at, kTokens[pick(std::size(kTokens))]);
                break;
            case 3:  // a token over a number
                if (!s.empty()) {
                    // The token replaces the text from at up to the next separator, or to the end
                    // if none follows: in "120,5" with at 1 it leaves "1", the token and ",5".
                    // With at on a separator nothing is removed and the token is just inserted.
                    const auto end = s.find_first_of(",;\n", at);
                    s.replace(at, end == std::string::npos ? std::string::npos : end - at,
                              kTokens[pick(std::size(kTokens))]);
                }
                break;
            case 4:  // cut short
                s.resize(at);
                break;
            case 5: {  // a piece of another file
                const std::string& other = corpus[pick(corpus.size())];
                const std::size_t from = pick(other.size());
                s.insert(at, other.substr(from, pick(64)));
                break;
            }
            case 6: {  // a line repeated
                // The copy takes the newline before the line with it and goes in ahead of the
                // newline after it: in a\nb\nc with at 2, a is 1 and b is 3, so \nb goes in at 3
                // and gives a\nb\nb\nc. The first line has no newline before it, so its copy lands
                // on the same line: x\ny becomes xx\ny.
                const auto start = s.rfind('\n', at == 0 ? 0 : at - 1);
                const auto end = s.find('\n', at);
                const std::size_t a = start == std::string::npos ? 0 : start;
                const std::size_t b = end == std::string::npos ? s.size() : end;
                s.insert(b, s.substr(a, b - a));
                break;
            }
            default:  // a random byte
                s.insert(at, 1, static_cast<char>(rng()));
                break;
        }
    }
    return s;
}

TEST(SaveFuzz, ASeededMutationLoopOverRealSavesKeepsEveryCheck) {
    const auto corpus = Corpus();
    ASSERT_GE(corpus.size(), 4u);
    long iterations = 200000;
    // atol gives 0 for text that is no number, and max turns that or a negative count into 1.
    if (const char* n = std::getenv("BC_FUZZ_ITERATIONS")) iterations = std::max(1L, std::atol(n));
    engine::ScopedLogCapture quiet;  // damaged inputs are logged by the thousand
    std::mt19937_64 rng(20260101);
    // The files go through unchanged first, so a failure here comes from a real save and not from
    // a mutation.
    for (const auto& file : corpus)
        bc_fuzz::OneInput(reinterpret_cast<const std::uint8_t*>(file.data()), file.size());
    for (long i = 0; i < iterations; ++i) {
        std::string input =
            Mutate(corpus[static_cast<std::size_t>(i) % corpus.size()], corpus, rng);
        // The edits can leave nothing, and the next line needs a first byte to overwrite.
        if (input.empty()) continue;
        input[0] = corpus[static_cast<std::size_t>(i) % corpus.size()][0];  // keep the reader
        bc_fuzz::OneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
        // Without this the captured entries would pile up over the whole run.
        quiet.sink().entries.clear();
    }
    std::cout << "[ figures  ] fuzz: " << iterations << " mutated inputs over " << corpus.size()
              << " real files, 0 crashes\n";
}

}  // namespace
