// The offer of a newer version: which running versions are older than the
// published one.
#include <gtest/gtest.h>

#include "UnCompararVersiones.h"

TEST(CompararVersiones, Casos) {
  struct TCaso {
    const char* Actual;
    const char* Publicada;
    bool Anterior;
  };
  const TCaso casos[] = {
      {"4.6.1.9", "4.6.2.0", true},   // the third pair decides
      {"4.6.2.0", "4.6.2.0", false},  // equal
      {"4.6.2", "4.6.2.1", false},    // fewer components: equal on the common part
      {"4.6.2.1", "4.6.2", false},
      {"9.9.0.0", "10.0.0.0", true},  // numbers, not texts
      {"10.0.0.0", "9.9.0.0", false},
      {"4.7.0.0", "4.6.9.9", false},  // a later pair never undoes an earlier one
      {"4.6.1.9", "4.6.2.x", true},   // the last component is never taken
      {"4.x.1.0", "4.6.2.0", false},  // not a number: not older
      {"4.6.2.0", "4.6.2.0a", false},
      {"4..2.0", "4.6.2.0", false},   // an empty component
      {"2147483646", "2147483647", true},
      {"2147483647", "2147483648", false},  // overflows 32 bits
      {"", "4.6.2.0", false},
      {"4.6.2.0", "", false},
  };
  for (const TCaso& c : casos)
    EXPECT_EQ(VersionAnterior(c.Actual, c.Publicada), c.Anterior)
        << c.Actual << " / " << c.Publicada;
}
