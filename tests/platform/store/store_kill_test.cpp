// A process killed at any moment loses nothing it was told is stored: a child writes keys in a loop and
// acknowledges each write through a pipe once the store has returned, and is killed mid-stream.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/store/key_value_store.hpp"
#include "support/temp_dir.hpp"

namespace {

using rw::test::TempDir;

std::string keyOf(int i) { return "key" + std::to_string(i); }

[[noreturn]] void writeUntilKilled(const std::filesystem::path& dir, int ackFd) {
    rw::KeyValueStore store(dir);
    if (store.openStatus() != rw::KeyValueStore::OpenStatus::Opened) _exit(3);
    for (int i = 0;; ++i) {
        // Both a new key and an overwrite of an old one, so a lost update shows as well as a lost insert.
        if (!store.setInt(keyOf(i), i * 7) || !store.setInt("last", i)) _exit(4);
        if (write(ackFd, &i, sizeof i) != ssize_t(sizeof i)) _exit(5);
    }
}

// Reads one acknowledgement; false at end of stream.
bool readAck(int fd, int& value) {
    char* out = reinterpret_cast<char*>(&value);
    size_t got = 0;
    while (got < sizeof value) {
        ssize_t n = read(fd, out + got, sizeof value - got);
        if (n <= 0) return false;
        got += size_t(n);
    }
    return true;
}

TEST(KeyValueStoreDurability, EveryAcknowledgedWriteSurvivesAKill) {
    TempDir dir;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        writeUntilKilled(dir.path(), fds[1]);
    }
    close(fds[1]);

    int lastAck = -1;
    int ack = 0;
    while (lastAck < 60 && readAck(fds[0], ack)) lastAck = ack;
    ASSERT_GE(lastAck, 60) << "the writer stopped early";
    ASSERT_EQ(kill(child, SIGKILL), 0);
    // Acknowledgements already in the pipe were sent after their write returned: they count too.
    while (readAck(fds[0], ack)) lastAck = ack;
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended by itself: " << status;

    rw::KeyValueStore store(dir.path());
    ASSERT_EQ(store.openStatus(), rw::KeyValueStore::OpenStatus::Opened) << store.openReport();
    for (int i = 0; i <= lastAck; ++i) ASSERT_EQ(store.getInt(keyOf(i), -1), i * 7) << keyOf(i);
    // The write after the last acknowledgement may or may not have landed; nothing before it may be missing.
    EXPECT_GE(store.getInt("last", -1), lastAck);
}

}  // namespace
