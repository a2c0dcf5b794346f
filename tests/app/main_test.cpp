/*
 * Starts the built program as a child process and checks how it ends and what it prints, with and
 * without a display to connect to. The fixture supplies the environment and working directory and
 * kills the child at the end, so a test may leave it running.
 */
#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace ravelin {
namespace {

// The program, started as a user would start it, in an empty working directory.
class Start : public testing::Test {
protected:
    QProcess& run(QProcessEnvironment environment) {
        for (const char* variable : {"WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(variable);
        // With WAYLAND_DISPLAY unset a Wayland client still looks for the default socket in this
        // directory, so an empty one keeps it from finding the session's.
        environment.insert("XDG_RUNTIME_DIR", directory_.path());
        program_.setProcessEnvironment(environment);
        program_.setWorkingDirectory(directory_.path());
        program_.start(RAVELIN_PROGRAM, QStringList());
        EXPECT_TRUE(program_.waitForStarted());
        return program_;
    }

    void TearDown() override {
        program_.kill();
        program_.waitForFinished();
    }

private:
    // The order matters: QCoreApplication keeps a reference to argc_, and program_ is destroyed
    // before the application and the directory it runs in.
    int argc_ = 0;
    QCoreApplication application_{argc_, nullptr};
    QTemporaryDir directory_;
    QProcess program_;
};

TEST_F(Start, WithoutADisplayTheProgramSaysSoInOneLineAndFails) {
    for (const QString& display : {QString(), QString(":65000")}) {
        SCOPED_TRACE(display.toStdString());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("DISPLAY");
        if (!display.isEmpty())
            environment.insert("DISPLAY", display);
        QProcess& program = run(environment);
        // The process must have ended before the next round can start it again.
        ASSERT_TRUE(program.waitForFinished());
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 1);
        EXPECT_EQ(program.readAllStandardError(),
                  "no display: set DISPLAY, or see the README for a virtual screen\n");
        EXPECT_EQ(program.readAllStandardOutput(), "");
    }
}

// That of the tests.
TEST_F(Start, WithADisplayTheProgramRunsAndSaysNothing) {
    QProcess& program = run(QProcessEnvironment::systemEnvironment());
    EXPECT_FALSE(program.waitForFinished(2000));
    EXPECT_EQ(program.readAllStandardError(), "");
}

} // namespace
} // namespace ravelin
