#pragma once
// Comparison of dotted version texts ("4.6.2.0"), for the offer of a newer
// published version.
#include <string_view>

// Whether the running version Actual is older than the published one: the
// components, decimal 32-bit integers, are compared pair by pair while both
// texts have one and the pairs are equal; the last pair taken decides. A text
// with fewer components is not older than one that only adds to it. A
// component taken that is not a decimal integer, or overflows, makes it not
// older. Never throws.
bool VersionAnterior(std::string_view Actual, std::string_view Publicada) noexcept;
