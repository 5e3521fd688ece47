/*
 * Lets a test start the built game as a separate process through the shell, inside a temporary
 * folder that also receives its output, so that files can be put there beforehand and looked at
 * afterwards.
 */
#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/GameFixture.h"

namespace orv::test {

// Runs the game binary in a scratch folder; returns its exit status.
class GameBinary : public ::testing::Test {
  protected:
    int run(const std::string& arguments) {
        const std::string command = "cd '" + folder.path().string() + "' && '" +
                                    ORVENNA_GAME_BINARY + "' --data '" + ORVENNA_TEST_DATA_DIR +
                                    "' " + arguments + " > out.txt 2> err.txt";
        const int status = std::system(command.c_str());
        // Only a normal exit of the shell carries a code; otherwise the result is -1, which no
        // exit status can equal.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string read(const std::string& name) {
        std::ifstream in(folder.path() / name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    void write(const std::string& name, const std::string& text) {
        std::ofstream(folder.path() / name, std::ios::binary) << text;
    }

    TempSaveFolder folder;
};

}  // namespace orv::test
