// Numbers written out in English words, as the grown-up gate shows them:
// 312584 is "three hundred and twelve thousand, five hundred and eighty-four".
#pragma once

#include <string>

namespace number_words {

// `n` from 0 to 999 999 in words.
std::string inWords(int n);

}  // namespace number_words
