// The widget tests run under Qt's offscreen platform with one application
// object for the whole binary.
#include <gtest/gtest.h>

#include <QApplication>
#include <QtGlobal>
#include <cstdio>

namespace {
// The offscreen platform cannot raise windows and says so each time.
void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains("does not support raise()")) return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}
}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietOffscreen);
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // Death tests start the binary afresh rather than fork a running Qt.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    return RUN_ALL_TESTS();
}
