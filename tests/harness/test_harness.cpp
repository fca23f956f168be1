// Checks the Qt test main itself: offscreen platform, "." as decimal point
// even under a Spanish locale, and a home folder inside the build tree.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

TEST(TestMainQt, RunsOnTheOffscreenPlatform) {
  EXPECT_EQ(QGuiApplication::platformName().toStdString(), "offscreen");
}

TEST(TestMainQt, KeepsTheDecimalPointAfterTheApplicationExists) {
  // The suite runs with LC_ALL=es_ES.UTF-8: the Spanish locale is in force for
  // everything but numbers.
  const char* ctype = std::setlocale(LC_CTYPE, nullptr);
  ASSERT_NE(ctype, nullptr);
  EXPECT_NE(std::string(ctype).find("es_ES"), std::string::npos) << ctype;
  char texto[32];
  std::snprintf(texto, sizeof texto, "%g", 1.5);
  EXPECT_STREQ(texto, "1.5");
}

TEST(TestMainQt, HomeIsNotTheUsersHome) {
  const char* home = std::getenv("HOME");
  ASSERT_NE(home, nullptr);
  EXPECT_NE(std::string(home).find("test-home"), std::string::npos) << home;
}
