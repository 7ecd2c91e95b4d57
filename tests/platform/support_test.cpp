/*
 * Checks the small platform helpers. They cover packing colour channels into a VbColor with red in
 * the low byte, and converting colours to and from Qt colours and pixels. They also cover the home
 * folder chosen through an environment variable and starting an external program with arguments
 * passed as they are. Tests that change the environment save the previous value and put it back.
 */
#include "platform/colour.h"
#include "platform/home_folder.h"
#include "platform/process.h"
#include "platform/vb_numerics.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <cstdlib>

using namespace pelkor;

TEST(Colour, ChannelsAreClampedAndRounded)
{
    EXPECT_EQ(rgb(255, 0, 0), 0x0000FF);
    EXPECT_EQ(rgb(0, 0, 255), 0xFF0000);
    // 300 clamps to 255 and -4 to 0, while 128 lands as 0x80 in the third byte, giving 0x8000FF.
    EXPECT_EQ(rgb(300, -4, 128), 0x8000FF);
    // Halves round to even, so both 119.5 and 120.5 become 120. Below, 260.2 clamps to 255 and
    // 127.5 rounds to 128.
    EXPECT_EQ(rgbRound(0, 119.5, 0), 120 << 8);
    EXPECT_EQ(rgbRound(0, 120.5, 0), 120 << 8);
    EXPECT_EQ(rgbRound(-3, 260.2, 127.5), rgb(0, 255, 128));
    EXPECT_EQ(redOf(0x123456), 0x56);
    EXPECT_EQ(greenOf(0x123456), 0x34);
    EXPECT_EQ(blueOf(0x123456), 0x12);
}

TEST(Colour, QtConversionsRoundTrip)
{
    for (VbColor c : {0x000000, 0xFFFFFF, 0x0000FF, 0x800080, 0x00FFFF, 0x123456}) {
        EXPECT_EQ(fromQColor(toQColor(c)), c);
        EXPECT_EQ(fromPixel(toPixel(c)), c);
    }
    // Qt's red channel comes from VbColor's low byte.
    EXPECT_EQ(toQColor(0x0000FF), QColor(255, 0, 0));
}

TEST(HomeFolder, FollowsTheEnvironmentAndIsPrivate)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString wanted = tmp.path() + "/nested/home";
    const QByteArray old = qgetenv("PELKOR_HOME");
    // The nested path does not exist yet, so pelkorHome has to create it, parents included.
    qputenv("PELKOR_HOME", wanted.toLocal8Bit());
    QString error;
    const QString home = pelkorHome(&error);
    EXPECT_EQ(home, QDir(wanted).absolutePath()) << error.toStdString();
    EXPECT_TRUE(QFileInfo(home).isDir());
    // The created folder may have no group-read, other-read or other-write permission.
    EXPECT_EQ(QFileInfo(home).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
              QFileDevice::Permissions());
    EXPECT_EQ(pelkorHomeFile("Pelkor8.ini"), home + "/Pelkor8.ini");
    qputenv("PELKOR_HOME", old);
}

TEST(HomeFolder, ReportsAFolderThatCannotBeMade)
{
    QTemporaryDir tmp;
    QFile blocker(tmp.path() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QByteArray old = qgetenv("PELKOR_HOME");
    // One path lies under a regular file and the other is the file itself. Neither can become a
    // folder, so both give an empty result with an error text.
    for (const QString& unusable : {tmp.path() + "/file/sub", tmp.path() + "/file"}) {
        qputenv("PELKOR_HOME", unusable.toLocal8Bit());
        QString error;
        EXPECT_TRUE(pelkorHome(&error).isEmpty()) << unusable.toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
    qputenv("PELKOR_HOME", old);
}

TEST(Process, ArgumentsReachTheProgramUnchanged)
{
    QTemporaryDir tmp;
    const QString out = tmp.path() + "/out";
    const QString tricky = "a b; $(echo no) 'q' \"dq\"";
    // sh -c takes "sh" as $0, the tricky text as $1 and the output path as $2. printf writes $1
    // unchanged, so any quoting, splitting or substitution along the way would show in the file.
    ASSERT_TRUE(startProgram("/bin/sh", {"-c", "printf %s \"$1\" > \"$2\"", "sh", tricky, out}));
    QString content;
    // Polls up to 200 times at 10 ms, about two seconds, for the started program to write its
    // output.
    for (int i = 0; i < 200 && content.isEmpty(); ++i) {
        QThread::msleep(10);
        QFile f(out);
        if (f.open(QIODevice::ReadOnly))
            content = QString::fromUtf8(f.readAll());
    }
    EXPECT_EQ(content, tricky);

    QString error;
    // A program that cannot be started gives false and fills the error text.
    EXPECT_FALSE(startProgram(tmp.path() + "/no-such-program", {}, &error));
    EXPECT_FALSE(error.isEmpty());
}
