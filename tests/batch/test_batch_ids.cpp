#include "batch_process.h"

#include <gtest/gtest.h>

TEST(BatchIds, WritesTheTextListByteForByte)
{
    const BatchResult result = runBatch("ids --start 00000000001 --inc 12345678900 --count 1");
    EXPECT_NE(result.status, 0) << "an increment past 32 bits is a usage error";

    const BatchResult run = runBatch("ids --start 00000000001 --inc 1 --count 2");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "00000000001082\r\n00000000002061\r\n");
    EXPECT_EQ(run.out.size(), 32u);
}

TEST(BatchIds, WritesToAFileAndReportsErrorsWithStatusOne)
{
    const std::string path = testing::TempDir() + "kestrova-ids.txt";
    const BatchResult written = runBatch("ids --start 12-34 --inc 1 --count 1 -o " + path);
    EXPECT_EQ(written.status, 0) << written.err;
    std::unique_ptr<std::FILE, decltype(&std::fclose)> file{std::fopen(path.c_str(), "rb"), &std::fclose};
    ASSERT_TRUE(file);
    char bytes[64] = {};
    EXPECT_EQ(std::fread(bytes, 1, sizeof bytes, file.get()), 16u);
    EXPECT_STREQ(bytes, "00000012034213\r\n");

    const BatchResult refused = runBatch("ids --start 99999999999 --inc 1 --count 2");
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "This run would reach the ID 100000000000, above the highest ID 99999999999. "
                           "Nothing was added.\n");

    const BatchResult empty = runBatch("ids --start 1 --inc 1 --count 0");
    EXPECT_EQ(empty.status, 0);
    EXPECT_EQ(empty.out, "");
}

TEST(BatchHelp, DocumentsEveryCommand)
{
    const BatchResult help = runBatch("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("kestrova-batch ids --start TEXT --inc N --count N [-o FILE]"), std::string::npos);
    EXPECT_EQ(runBatch("no-such-command").status, 1);
}
