#pragma once

#include <gtest/gtest.h>

#include <clocale>

// Runs a test in a German locale, whose decimal separator is a comma.
class DecimalCommaLocale : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
            << "locales-all missing";
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};
