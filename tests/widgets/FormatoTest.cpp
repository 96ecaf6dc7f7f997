/*
 * Checks text formatting: numbers and dates through masks, the choice between the two by value
 * type, and the sorting of masks into kinds with their Excel spelling. Number cases are rows of
 * one table run through a single parameterized test; the other tests spell out their expectations
 * directly. The expected texts rely on a decimal comma held in the shared regionalSettings(), so a
 * test that changes it has to restore it before the next one runs.
 */
#include "text/Formato.h"

#include <gtest/gtest.h>

#include <cctype>
#include <stdexcept>
#include <string>

using namespace shell;

namespace {

struct FloatCase {
    const char* mask;
    double value;
    // Holds UTF-8 bytes; it is both the expected text and the source of the case's name.
    const char* expected;
};

class FormatFloatTest : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FormatFloatTest, WritesWithBrazilianSeparators) {
    const FloatCase& c = GetParam();
    EXPECT_EQ(formatFloat(c.mask, c.value), QString::fromUtf8(c.expected))
        << c.mask << " " << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Masks, FormatFloatTest,
    ::testing::Values(FloatCase{"##,##0.00", 1234.5, "1.234,50"}, FloatCase{"##,##0.00", 0, "0,00"},
                      FloatCase{"##,##0.00", -1234.567, "-1.234,57"},
                      FloatCase{"##,##0.00", 2.675, "2,68"}, // half away from zero
                      FloatCase{"##,##0.00", 0.004, "0,00"},
                      FloatCase{"##,##0.00", -0.004, "0,00"}, // no sign on a zero
                      FloatCase{"##,##0", 1234567, "1.234.567"}, FloatCase{"##,##0", 0.5, "1"},
                      FloatCase{"##,##0", -0.5, "-1"}, FloatCase{"##,##0", 999999.5, "1.000.000"},
                      FloatCase{",0.000", 1234.5, "1.234,500"},
                      FloatCase{"Total:,0", 1234, "Total:1.234"},
                      FloatCase{"Total:,0", 0, "Total:0"}, FloatCase{"0.##", 1.5, "1,5"},
                      FloatCase{"0.##", 2, "2"}, FloatCase{"000", 7, "007"},
                      FloatCase{"0.00;(0.00)", -3.2, "(3,20)"},
                      FloatCase{"0.00;(0.00);'zero'", 0, "zero"},
                      FloatCase{"\"R$ \"#,##0.00", 1500, "R$ 1.500,00"}),
    [](const ::testing::TestParamInfo<FloatCase>& info) {
        // "3_2_68": the case's position and its expected text in letters and digits.
        std::string name = std::to_string(info.index) + "_";
        // GoogleTest accepts only letters, digits and underscores here. The cast matters because
        // isalnum is undefined for negative char values, and the index keeps names unique where
        // "0,00" repeats.
        for (const char ch : std::string(info.param.expected))
            name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

TEST(FormatDateTime, TokensOfTheShortDateAndTime) {
    const QDateTime at(QDate(2024, 12, 3), QTime(9, 5, 7));
    EXPECT_EQ(formatDateTime("dd/mm/yyyy", at), "03/12/2024");
    EXPECT_EQ(formatDateTime("d/m/yy", at), "3/12/24");
    EXPECT_EQ(formatDateTime("dd/mm/yyyy hh:nn:ss", at), "03/12/2024 09:05:07");
    EXPECT_EQ(formatDateTime("hh:mm", at), "09:05"); // mm after an hour is minutes
    // Without separators, mm directly after dd has to stay the month, 12, and not the minute, 05.
    EXPECT_EQ(formatDateTime("ddmmyyyy", at), "03122024");
}

TEST(FormatValue, ChoosesByValueAndMask) {
    const QDateTime midnight(QDate(2024, 12, 13), QTime(0, 0));
    const QDateTime afternoon(QDate(2024, 12, 13), QTime(15, 4, 5));
    EXPECT_EQ(formatValue(QVariant()), "");
    // With no mask, a time of exactly midnight is left out and the date stands alone.
    EXPECT_EQ(formatValue(midnight), "13/12/2024");
    EXPECT_EQ(formatValue(afternoon), "13/12/2024 15:04:05");
    EXPECT_EQ(formatValue(afternoon, "dd/mm/yyyy"), "13/12/2024");
    EXPECT_EQ(formatValue(QDate(2024, 1, 2)), "02/01/2024");
    EXPECT_EQ(formatValue(12.5), "12,5");
    EXPECT_EQ(formatValue(qlonglong(1234567)), "1234567");
    EXPECT_EQ(formatValue(1234.5, "##,##0.00"), "1.234,50");
    // Text that reads as a number or date goes through the mask; other text, such as "abc", comes
    // back unchanged.
    EXPECT_EQ(formatValue(QString("1234.5"), "##,##0.00"), "1.234,50");
    EXPECT_EQ(formatValue(QString("abc"), "##,##0.00"), "abc");
    EXPECT_EQ(formatValue(QString("2024-12-13 10:00:00"), "dd/mm/yyyy"), "13/12/2024");
    EXPECT_EQ(formatValue(QString("texto"), "dd/mm/yyyy"), "texto");
}

TEST(MaskKinds, NumbersDatesAndExcelSpelling) {
    EXPECT_TRUE(isNumberMask("##,##0.00"));
    EXPECT_TRUE(isNumberMask("Total:,0"));
    EXPECT_FALSE(isNumberMask("dd/mm/yyyy"));
    EXPECT_TRUE(isDateMask("dd/mm/yyyy"));
    EXPECT_FALSE(isDateMask("Total:,0"));
    EXPECT_FALSE(isDateMask(""));
    EXPECT_EQ(excelNumberFormat("##,##0.00"), "#,##0.00");
    EXPECT_EQ(excelNumberFormat("##,##0"), "#,##0");
    // The literal prefix is dropped and only the digit pattern remains, while a date mask yields
    // an empty string.
    EXPECT_EQ(excelNumberFormat("Total:,0"), "#,##0");
    EXPECT_EQ(excelNumberFormat("0.0#"), "0.0#");
    EXPECT_EQ(excelNumberFormat("dd/mm/yyyy"), "");
}

TEST(DecimalSeparatorGuard, SwitchesAndRestoresAlsoOnFailure) {
    try {
        // Declared inside the try block so that unwinding destroys the guard before the handler
        // runs; the checks below then see the comma again.
        DecimalSeparatorGuard point(u'.');
        EXPECT_EQ(formatFloat("0.00", 1.5), "1.50");
        throw std::runtime_error("falha na leitura");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(regionalSettings().decimalSeparator, u',');
    EXPECT_EQ(formatFloat("0.00", 1.5), "1,50");
}

} // namespace
