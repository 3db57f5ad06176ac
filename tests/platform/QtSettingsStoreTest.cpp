/*
 * Tests the settings store: values set under an application, section and name are held in memory,
 * written to that application's .ini in the store's folder on save, and read back by a fresh
 * store. Missing values give the caller's default. A failed save returns false and keeps the
 * values. Files edited by hand, with LF or bare CR line ends, are read. Load cost is measured
 * through the name index's global count of slots looked at.
 */
#include "platform/qt/QtSettingsStore.h"

#include "platform/NameIndex.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using platform::qt::QtSettingsStore;

TEST(QtSettingsStore, TextsComeBackByteForByteFromANewStore) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The values cover edge cases for a text file: leading and trailing blanks, an empty value,
    // bytes that are not valid UTF-8, backslashes, quotes, brackets, equals signs, semicolons and
    // a hash.
    const std::vector<std::pair<std::string, std::string>> values = {
        {"Spaces", "  two blanks before and after  "},
        {"Empty", ""},
        {"Latin1", "caf\xe9 na\xefve \xff"},
        {"Utf8", "caf\xc3\xa9"},
        {"Path", "C:\\Data\\kid 1.eve"},
        {"Punctuation", "a,b;c=d \"quoted\" [x] #hash"},
        {"Number", "-12.5"},
    };
    {
        // This store is scoped so it is gone before reread is built: the values must come back
        // from the file, not from memory.
        QtSettingsStore store(folder.path());
        for (const auto& [name, value] : values) {
            store.set("OSTRAVEL", "Analysis Settings", name, value);
        }
        EXPECT_TRUE(store.save("OSTRAVEL"));
    }
    QtSettingsStore reread(folder.path());
    for (const auto& [name, value] : values) {
        EXPECT_EQ(reread.get("OSTRAVEL", "Analysis Settings", name, "<default>"), value) << name;
    }
}

TEST(QtSettingsStore, MissingValuesGiveTheDefaultAndApplicationsAreApart) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QtSettingsStore store(folder.path());
    EXPECT_EQ(store.get("OSTRAVEL", "StartUp", "Code_File", "NEW.COD"), "NEW.COD");
    store.set("OSTRAVEL", "StartUp", "gStartBanner", "0");
    EXPECT_EQ(store.get("OSTRAVEL", "StartUp", "Code_File", "NEW.COD"), "NEW.COD");
    // The same name in another section, or under another application, is a different value and
    // gives the default.
    EXPECT_EQ(store.get("OSTRAVEL", "Collection Settings", "gStartBanner", "1"), "1");
    EXPECT_EQ(store.get("Vintrosa", "StartUp", "gStartBanner", "1"), "1");
    EXPECT_EQ(store.get("OSTRAVEL", "StartUp", "gStartBanner", "1"), "0");
    // The last write wins.
    store.set("OSTRAVEL", "StartUp", "gStartBanner", "1");
    EXPECT_EQ(store.get("OSTRAVEL", "StartUp", "gStartBanner", "0"), "1");
}

// Values wait in memory until saved; the file changes once, and a file that cannot be
// written keeps them set for the next try.
TEST(QtSettingsStore, ValuesReachTheFileOnlyWhenSaved) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QtSettingsStore store(folder.path());
    // Each application's file is its name plus .ini in the store's folder.
    EXPECT_EQ(store.location("OSTRAVEL"), folder.filePath("OSTRAVEL.ini").toStdString());
    store.set("OSTRAVEL", "StartUp", "Code_File", "/data/kids.cod");
    EXPECT_EQ(store.get("OSTRAVEL", "StartUp", "Code_File", "NEW.COD"), "/data/kids.cod");
    // set() alone writes nothing to disk.
    EXPECT_FALSE(QFile::exists(folder.filePath("OSTRAVEL.ini")));
    ASSERT_TRUE(store.save("OSTRAVEL"));
    EXPECT_EQ(QtSettingsStore(folder.path()).get("OSTRAVEL", "StartUp", "Code_File", "NEW.COD"),
              "/data/kids.cod");
    // After a save, the folder holds only the .ini, with no temporary or backup file left beside
    // it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"OSTRAVEL.ini"});
}

TEST(QtSettingsStore, ASaveThatCannotWriteFailsAndKeepsTheValues) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A directory at the file's path makes the write fail.
    ASSERT_TRUE(QDir(folder.path()).mkdir("OSTRAVEL.ini")); // a folder where the file belongs
    QtSettingsStore store(folder.path());
    store.set("OSTRAVEL", "StartUp", "Code_File", "/data/kids.cod");
    EXPECT_FALSE(store.save("OSTRAVEL"));
    // The failed save leaves the value in memory, ready for a later save.
    EXPECT_EQ(store.get("OSTRAVEL", "StartUp", "Code_File", "NEW.COD"), "/data/kids.cod");
    QFile plain(folder.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // The store's folder path names an existing plain file, so no folder and no .ini can be made
    // there.
    QtSettingsStore unwritable(folder.filePath("plain")); // a file where the folder belongs
    unwritable.set("OSTRAVEL", "StartUp", "Code_File", "/data/kids.cod");
    EXPECT_FALSE(unwritable.save("OSTRAVEL"));
}

TEST(QtSettingsStore, ReadsValuesEditedByHand) {
    // One file uses LF line ends and the other bare CR; both must give 25.
    for (const char* bytes : {"[StartUp]\nFramesPerSecond=25\n", "[StartUp]\rFramesPerSecond=25\r"}) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        QFile file(folder.filePath("OSTRAVEL.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        QtSettingsStore store(folder.path());
        EXPECT_EQ(store.get("OSTRAVEL", "StartUp", "FramesPerSecond", "30"), "25");
    }
}

// A load asks for a hundred values, whatever the file holds: ten times the keys take ten
// times the work, each name, as the file is indexed and as a value is asked for, found by its
// hash in a slot or two of the index, without walking the others.
TEST(QtSettingsStore, LoadWorkGrowsInStepWithTheFile) {
    constexpr int kAsked = 100;
    for (const int keys : {1'000, 10'000}) {
        QTemporaryDir folder;
        QFile file(folder.filePath("OSTRAVEL.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        std::string bytes = "[StartUp]\r\n";
        for (int k = 0; k < keys; ++k) {
            bytes += "Key" + std::to_string(k) + "=value " + std::to_string(k) + "\r\n";
        }
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        file.close();
        // The slot counter is global and only grows, so the work of this load is the difference
        // between two readings.
        const std::uint64_t before = platform::NameIndex::slotsLookedAt();
        QtSettingsStore store(folder.path());
        // The step spreads the asked keys over the whole file: with 1000 keys every tenth is
        // asked, with 10000 every hundredth, 100 gets either way.
        for (int k = 0; k < keys; k += keys / kAsked) {
            EXPECT_EQ(store.get("OSTRAVEL", "StartUp", "Key" + std::to_string(k), ""),
                      "value " + std::to_string(k));
        }
        const std::uint64_t looked = platform::NameIndex::slotsLookedAt() - before;
        // Three slots for each key indexed and each get: 3 × 1100 = 3300 for 1000 keys and 30300
        // for 10000, so the cost grows linearly with the file.
        EXPECT_LE(looked, 3u * (keys + kAsked)) << keys << " keys";
    }
}

TEST(QtSettingsStore, WritesPlainTextThatCanBeEditedByHand) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    {
        QtSettingsStore store(folder.path());
        store.set("OSTRAVEL", "StartUp", "Code_File", "/data/kids.cod");
        store.set("OSTRAVEL", "StartUp", "WindowWidth", "9135");
        EXPECT_TRUE(store.save("OSTRAVEL"));
    }
    QFile file(folder.filePath("OSTRAVEL.ini"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The file holds plain name=value lines, with no quoting or encoding, so it can be edited by
    // hand.
    EXPECT_TRUE(text.contains("Code_File=/data/kids.cod")) << text.toStdString();
    EXPECT_TRUE(text.contains("WindowWidth=9135")) << text.toStdString();
}

} // namespace
