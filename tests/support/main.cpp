#include "widgets/HandWidths.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Each test starts without the column widths an earlier test of the same run set by hand.
class FreshUserSettings : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { widgets::HandWidths::forgetAll(); }
};

} // namespace

// Every test program runs with a real QApplication on the offscreen platform, and with user
// settings of its own (grid widths a test sets by hand reach no other run).
int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const QTemporaryDir userSettings;
    setenv("XDG_CONFIG_HOME", userSettings.path().toLocal8Bit().constData(), 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshUserSettings);
    return RUN_ALL_TESTS();
}
