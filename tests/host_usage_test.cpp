// Words of a command line that are no right ones, what holds where nothing is given, and the exit status of a run.
#include "host/usage.h"
#include "tests/host_process.h"

namespace brunvik::host {
namespace {

const std::string refused_line = "{\"do\":\"fly\"}\n";
const std::string good_line = "{\"do\":\"proc\",\"name\":\"EscapeLike\",\"args\":[\"a\"]}\n";

TEST(HostNearest, The_nearest_name_takes_the_fewest_mistakes) {
  const std::vector<std::string> names{"demo", "run", "describe", "schema"};
  EXPECT_EQ(nearest("dmeo", names), "demo");
  EXPECT_EQ(nearest("rnu", names), "run");
  EXPECT_EQ(nearest("RUN", names), "run");
  EXPECT_EQ(nearest("descibe", names), "describe");
  EXPECT_EQ(nearest("shcemas", names), "schema");
  EXPECT_EQ(nearest("", names), "");
  EXPECT_EQ(nearest("fly", names), "");
  EXPECT_EQ(nearest(std::string(1'000'000, 'r'), names), "");
}

TEST(HostUsage, A_wrong_subcommand_is_named_with_the_nearest_right_one) {
  EXPECT_EQ(brunvik({"runn"}).error,
            "brunvik: there is no subcommand 'runn'; did you mean run?\nbrunvik --help tells more\n");
  EXPECT_EQ(brunvik({"fly"}).error,
            "brunvik: there is no subcommand 'fly'; there is demo, run, describe, schema\nbrunvik --help tells more\n");
  EXPECT_EQ(brunvik({}).error,
            "brunvik: a subcommand is missing; there is demo, run, describe, schema\nbrunvik --help tells more\n");
}

TEST(HostUsage, A_wrong_option_is_named_with_the_nearest_right_one) {
  EXPECT_TRUE(brunvik({"run", "--creat"})
                  .error.starts_with("brunvik: brunvik run has no option '--creat'; did you mean --create?\n"));
  EXPECT_TRUE(brunvik({"run", "--dielect=access"})
                  .error.starts_with("brunvik: brunvik run has no option '--dielect'; did you mean --dialect?\n"));
  EXPECT_TRUE(
      brunvik({"--verson"}).error.starts_with("brunvik: brunvik has no option '--verson'; did you mean --version?\n"));
  EXPECT_TRUE(brunvik({"describe", "--elephant"})
                  .error.starts_with("brunvik: brunvik describe has no option '--elephant'; there is --help, "));
  EXPECT_TRUE(
      brunvik({"--db", "sqlite::memory:", "run"}).error.starts_with("brunvik: --db stands behind brunvik run\n"));
  EXPECT_TRUE(brunvik({"describe", "clsPayBill", "clsTZBill"})
                  .error.starts_with("brunvik: 'clsTZBill' is one word too many for brunvik describe\n"));
}

TEST(HostUsage, A_wrong_value_is_told_with_its_option) {
  EXPECT_NE(brunvik({"run", "--dialect", "oracle"}).error.find("--dialect: oracle not in {sqlserver,access}"),
            std::string::npos);
}

TEST(HostUsage, A_wrong_engine_is_told_with_the_nearest_right_one_or_with_all) {
  const auto told = [](const char* engine) { return brunvik({"schema", "--engine", engine}).error; };
  EXPECT_TRUE(told("mariabd").starts_with("brunvik: --engine: there is no engine 'mariabd'; did you mean mariadb?\n"));
  EXPECT_TRUE(
      told("SQLServer").starts_with("brunvik: --engine: there is no engine 'SQLServer'; did you mean sqlserver?\n"));
  EXPECT_TRUE(told("paper").starts_with(
      "brunvik: --engine: there is no engine 'paper'; there is sqlite, mariadb, sqlserver, access\n"))
      << told("paper");
}

TEST(HostUsage, A_time_that_is_empty_is_no_time) {
  for (const char* command : {"run", "demo"}) {
    for (const char* time : {"", " ", "soon"}) {
      const Ended ended = brunvik({command, "--now", time}, good_line);
      EXPECT_EQ(ended.status, 2) << time;
      EXPECT_EQ(ended.out, "") << time;
      EXPECT_TRUE(ended.error.starts_with("brunvik: --now: it takes a time like \"2024-03-05 10:00:00\"\n"))
          << ended.error;
    }
  }
}

TEST(HostUsage, The_help_tells_what_holds_where_nothing_is_given) {
  const std::string help = brunvik({"--help"}).out;
  EXPECT_NE(help.find("Without --db, run works in memory"), std::string::npos) << help;
  const std::string run = brunvik({"run", "--help"}).out;
  EXPECT_EQ(run.find("Without --db"), std::string::npos) << run;
  for (const char* text : {"in memory unless given", "sqlserver unless given", "system's clock unless given",
                           "nobody unless given", "standard input"}) {
    EXPECT_NE(run.find(text), std::string::npos) << text << '\n' << run;
  }
  EXPECT_NE(brunvik({"demo", "--help"}).out.find("a fresh file unless given"), std::string::npos);
  EXPECT_NE(brunvik({"schema", "--help"}).out.find("sqlite unless given"), std::string::npos);
}

TEST(HostUsage, A_run_that_refused_a_line_and_went_on_is_status_3) {
  const Ended ended = brunvik({"run"}, refused_line + good_line);
  EXPECT_EQ(ended.status, 3);
  EXPECT_NE(ended.out.find("{\"line\":2,\"result\":\"a\""), std::string::npos) << ended.out;
  EXPECT_EQ(ended.error, "");
}

TEST(HostUsage, An_unreadable_line_is_status_2_also_after_a_refused_one) {
  const Ended ended = brunvik({"run"}, refused_line + "[1]\n" + good_line);
  EXPECT_EQ(ended.status, 2);
  EXPECT_EQ(ended.error, "brunvik: line 2: it is no JSON object\n");
}

// What a terminal on standard error is shown.
std::string shown(const std::vector<std::string>& arguments) {
  const int terminal = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0) return "no terminal";
  const int error = open(ptsname(terminal), O_RDWR | O_NOCTTY | O_CLOEXEC);
  const int nothing = open("/dev/null", O_RDWR | O_CLOEXEC);
  Process(arguments, nothing, nothing, error).wait();
  close(error);
  close(nothing);
  std::string text;
  std::array<char, 256> part{};
  for (ssize_t length = 0; (length = read(terminal, part.data(), part.size())) > 0;) {
    text.append(part.data(), static_cast<std::size_t>(length));
  }
  close(terminal);
  return text;
}

TEST(HostUsage, A_run_in_memory_says_so_on_a_terminal) {
  const std::string told = "brunvik: no --db is given; the books are in memory, and gone when the run ends\r\n";
  EXPECT_TRUE(shown({"run"}).starts_with(told)) << shown({"run"});
  EXPECT_EQ(shown({"run", "--db", "sqlite::memory:"}).find("in memory"), std::string::npos);
}

TEST(HostUsage, What_may_be_a_password_in_an_address_is_not_shown) {
  for (const auto& [address, shown] : std::vector<std::pair<std::string, std::string>>{
           {"mysql:x;PWD=secret", "mysql:x;PWD=***"},
           {"DRIVER={x};Password={sec;ret};UID=u", "DRIVER={x};Password=***;UID=u"},
           {"mysql://u:secret@host/books", "mysql://u:***@host/books"},
           {"mysql://u:sec@ret@host:1/books", "mysql://u:***@host:1/books"},
           {"mysql://u@host:1/books", "mysql://u@host:1/books"},
           {"books.db", "books.db"}}) {
    EXPECT_EQ(brunvik({"run", "--db", address}).error,
              "brunvik: '" + shown + "' is no database: sqlite:PATH, sqlite::memory: and odbc:CONNECTION STRING are\n");
  }
}

}  // namespace
}  // namespace brunvik::host
