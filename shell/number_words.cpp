/*
 * Builds the words from the top down: inWords splits the number at the thousand, and belowThousand
 * and belowHundred word each part. Zero is handled only in inWords, so the helpers are never asked
 * for it.
 */
#include "shell/number_words.h"

#include <array>

namespace number_words {
namespace {

constexpr std::array<const char*, 20> kUnits{
    "zero", "one",    "two",    "three",    "four",     "five",    "six",     "seven",     "eight",    "nine",
    "ten",  "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
// Indexed by the tens digit; the first two stay empty because numbers below 20 come from kUnits.
constexpr std::array<const char*, 10> kTens{"",      "",      "twenty",  "thirty", "forty",
                                            "fifty", "sixty", "seventy", "eighty", "ninety"};

// 1 to 99.
std::string belowHundred(int n) {
    if (n < 20) return kUnits[n];
    return std::string(kTens[n / 10]) + (n % 10 ? std::string("-") + kUnits[n % 10] : "");
}

// 1 to 999.
std::string belowThousand(int n) {
    if (n < 100) return belowHundred(n);
    std::string words = std::string(kUnits[n / 100]) + " hundred";
    if (n % 100) words += " and " + belowHundred(n % 100);
    return words;
}

}  // namespace

std::string inWords(int n) {
    if (n == 0) return kUnits[0];
    const int thousands = n / 1000, rest = n % 1000;
    std::string words;
    if (thousands) words = belowThousand(thousands) + " thousand";
    // 5007 gives "five thousand and seven", 5120 "five thousand, one hundred and twenty".
    // ParentalGate splits its two lines at this ", ", so its number needs a last part of at least
    // 100.
    if (thousands && rest) words += rest < 100 ? " and " : ", ";
    if (rest) words += belowThousand(rest);
    return words;
}

}  // namespace number_words
