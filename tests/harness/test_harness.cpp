// Checks the Qt test main itself: offscreen platform, "." as decimal point
// even under a Spanish locale, and a home folder inside the build tree.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

TEST(TestMainQt, RunsOnTheOffscreenPlatform) {
  EXPECT_EQ(QGuiApplication::platformName().toStdString(), "offscreen");
}

TEST(TestMainQt, KeepsTheDecimalPointAfterTheApplicationExists) {
  char texto[32];
  std::snprintf(texto, sizeof texto, "%g", 1.5);
  EXPECT_STREQ(texto, "1.5");
}

TEST(TestMainQt, HomeIsNotTheUsersHome) {
  const char* home = std::getenv("HOME");
  ASSERT_NE(home, nullptr);
  EXPECT_NE(std::string(home).find("test-home"), std::string::npos) << home;
}
