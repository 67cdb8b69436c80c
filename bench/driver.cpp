// The measuring driver of `make bench`. It starts the program and its floor as separate
// processes for the start-up and memory figures, runs the in-process figure programs that sit
// beside it, and prints one line per figure (value, floor, ratio, goal, pass or fail) and a
// verdict; the same figures go to a JSON file. Plain C++: a small driver keeps its own memory
// out of the children's peak resident size.
//
//   quorrel_bench <program> <json-out> [start-up runs]

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

struct Run {
    bool ok = false;
    std::string output;  // the child's standard output
    long long startNs = 0;
    long peakKb = 0;  // peak resident set size, from wait4
    std::string failure;
};

// Starts program with args, collects its standard output and waits for it. A child that runs
// longer than timeoutSeconds is killed. A quiet child's standard error goes nowhere.
Run spawn(const std::string& program, const std::vector<std::string>& args, int timeoutSeconds,
          bool quiet = false)
{
    Run run;
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        run.failure = "pipe: " + std::string(std::strerror(errno));
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    if (quiet)
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    run.startNs = monotonicNanoseconds();
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        run.failure = program + ": " + std::strerror(spawned);
        return run;
    }

    const long long deadline = run.startNs + timeoutSeconds * 1'000'000'000LL;
    char buffer[4096];
    for (;;) {
        const long long left = (deadline - monotonicNanoseconds()) / 1'000'000;
        pollfd readable{pipeFds[0], POLLIN, 0};
        const int ready = left > 0 ? poll(&readable, 1, int(std::min(left, 60'000LL))) : 0;
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready == 0 && monotonicNanoseconds() >= deadline) {
            kill(pid, SIGKILL);
            run.failure = "timed out";
            break;
        }
        if (ready == 0)
            continue;
        const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        run.output.append(buffer, std::size_t(n));
    }
    close(pipeFds[0]);

    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    run.peakKb = usage.ru_maxrss;
    if (run.failure.empty()) {
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
            run.ok = true;
        else if (WIFSIGNALED(status))
            run.failure = "killed by signal " + std::to_string(WTERMSIG(status));
        else
            run.failure = "exit status " + std::to_string(WEXITSTATUS(status));
    }
    return run;
}

// "key value" lines of a child's output.
std::map<std::string, double> readValues(const std::string& output)
{
    std::map<std::string, double> values;
    std::istringstream lines(output);
    std::string key;
    double value = 0;
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        if (words >> key >> value)
            values[key] = value;
    }
    return values;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return NAN;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Figure {
    std::string name;
    std::string unit;
    std::string valueLabel;  // what the value and the floor are
    std::string floorLabel;
    double value = NAN;
    double floor = NAN;
    double goal = NAN;  // at most this ratio, or this value where there is no floor
    std::string note;
    std::map<std::string, double> details;
    std::string failure;
    bool reference = false;  // printed for comparison; no goal, not in the verdict

    Figure(std::string name_, std::string unit_, std::string valueLabel_, std::string floorLabel_,
           double goal_, std::string note_)
        : name(std::move(name_)), unit(std::move(unit_)), valueLabel(std::move(valueLabel_)),
          floorLabel(std::move(floorLabel_)), goal(goal_), note(std::move(note_))
    {
    }

    // A figure without a floor label has its goal on the value itself.
    bool hasFloor() const { return !floorLabel.empty(); }
    double ratio() const { return hasFloor() ? value / floor : NAN; }
    bool pass() const
    {
        if (reference)
            return failure.empty();
        if (!failure.empty() || std::isnan(value))
            return false;
        return hasFloor() ? ratio() <= goal : value <= goal;
    }
};

std::string directoryOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::string ownDirectory()
{
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? directoryOf(std::string(path, std::size_t(n))) : ".";
}

// Start-up and memory: the program and its floor started in turn, so that a change in the
// machine's load falls on both alike.
std::vector<Figure> startupFigures(const std::string& program, const std::string& floorProgram,
                                   int runs)
{
    Figure startup("start-up", "ms", "program", "floor", 1.15,
                   "median of " + std::to_string(runs) + " runs, process start to first frame");
    Figure memory("memory", "MB", "program", "floor", 1.15,
                  "median peak resident set size of the same runs");

    std::vector<double> times[2], peaks[2];
    const std::string programs[2] = {program, floorProgram};
    const auto once = [&](int which) -> std::optional<std::pair<double, double>> {
        const Run run = spawn(programs[which], {}, 60, true);
        const auto values = readValues(run.output);
        const auto frame = values.find("first-frame");
        if (!run.ok || frame == values.end()) {
            startup.failure = memory.failure =
                programs[which] + ": " + (run.ok ? "no first frame reported" : run.failure);
            return std::nullopt;
        }
        return std::pair{(frame->second - double(run.startNs)) / 1e6, run.peakKb / 1024.0};
    };
    // Two rounds first, unmeasured, so that both start from a warm file cache.
    for (int round = 0; round < runs + 2; ++round)
        for (int which : {round % 2, 1 - round % 2}) {
            const auto result = once(which);
            if (!result)
                return {startup, memory};
            if (round >= 2) {
                times[which].push_back(result->first);
                peaks[which].push_back(result->second);
            }
        }
    startup.value = median(times[0]);
    startup.floor = median(times[1]);
    memory.value = median(peaks[0]);
    memory.floor = median(peaks[1]);
    startup.details = {{"program_min_ms", *std::min_element(times[0].begin(), times[0].end())},
                       {"floor_min_ms", *std::min_element(times[1].begin(), times[1].end())}};
    memory.details = {{"program_max_mb", *std::max_element(peaks[0].begin(), peaks[0].end())},
                      {"floor_max_mb", *std::max_element(peaks[1].begin(), peaks[1].end())}};
    return {startup, memory};
}

// An in-process figure: a program beside the driver that prints "key value" lines.
struct InProcess {
    const char* program;
    Figure figure;
    const char* valueKey;
    const char* floorKey;  // null: no floor
    int runs = 1;          // each key the median of this many runs of the program
};

Figure runInProcess(const std::string& directory, InProcess job)
{
    Figure figure = job.figure;
    std::map<std::string, std::vector<double>> runs;
    for (int i = 0; i < job.runs; ++i) {
        const Run run = spawn(directory + "/" + job.program, {}, 1800);
        if (!run.ok) {
            figure.failure = std::string(job.program) + ": " + run.failure;
            return figure;
        }
        for (const auto& [key, value] : readValues(run.output))
            runs[key].push_back(value);
    }
    for (const auto& [key, values] : runs)
        figure.details[key] = median(values);
    const auto take = [&](const char* key) {
        const auto found = figure.details.find(key);
        return found == figure.details.end() ? NAN : found->second;
    };
    figure.value = take(job.valueKey);
    if (job.floorKey)
        figure.floor = take(job.floorKey);
    if (std::isnan(figure.value) || (job.floorKey && std::isnan(figure.floor)))
        figure.failure = std::string(job.program) + ": figure missing from its output";
    return figure;
}

// The digits in a key such as "appends_10000_ms".
std::string countIn(std::string_view key)
{
    const std::size_t first = key.find_first_of("0123456789");
    if (first == std::string_view::npos)
        return {};
    const std::size_t end = key.find_first_not_of("0123456789", first);
    return std::string(key.substr(first, end == std::string_view::npos ? end : end - first));
}

std::string number(double value, int decimals)
{
    if (std::isnan(value))
        return "-";
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

void printFigure(const Figure& f)
{
    const bool hasFloor = f.hasFloor();
    std::string goal = f.reference ? "-"
                       : hasFloor  ? "ratio <= " + number(f.goal, 2)
                                   : "<= " + number(f.goal, 0) + " " + f.unit;
    std::printf("%-11s %-8s %10s %s   %-8s %10s %s   ratio %5s   goal %-16s %s", f.name.c_str(),
                f.valueLabel.c_str(), number(f.value, 1).c_str(), f.unit.c_str(),
                f.floorLabel.c_str(), number(f.floor, 1).c_str(), hasFloor ? f.unit.c_str() : "  ",
                number(f.ratio(), 2).c_str(), goal.c_str(),
                f.reference ? "reference" : f.pass() ? "pass" : "FAIL");
    if (!f.failure.empty())
        std::printf("   (%s)", f.failure.c_str());
    else if (!f.note.empty())
        std::printf("   (%s)", f.note.c_str());
    std::printf("\n");
}

std::string jsonString(const std::string& text)
{
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\')
            out += '\\', out += char(c);
        else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else
            out += char(c);
    }
    return out + "\"";
}

std::string jsonNumber(double value)
{
    return std::isnan(value) ? "null" : number(value, 3);
}

std::string firstLine(const std::string& path, const std::string& prefix)
{
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line))
        if (line.rfind(prefix, 0) == 0) {
            const std::size_t colon = line.find(':');
            return colon == std::string::npos ? line : line.substr(line.find_first_not_of(" \t", colon + 1));
        }
    return {};
}

std::map<std::string, std::string> machine()
{
    utsname names{};
    uname(&names);
    std::string load;
    std::getline(std::ifstream("/proc/loadavg"), load);
    return {
        {"cpu", firstLine("/proc/cpuinfo", "model name")},
        {"cpus", std::to_string(sysconf(_SC_NPROCESSORS_ONLN))},
        {"kernel", std::string(names.sysname) + " " + names.release + " " + names.machine},
        {"memory_mb", std::to_string(sysconf(_SC_PHYS_PAGES) / 1024 * sysconf(_SC_PAGE_SIZE) / 1024)},
        {"load_average", load.substr(0, load.find(' ', load.find(' ', load.find(' ') + 1) + 1))},
        {"display", std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM")
                                                   : (std::getenv("DISPLAY") ? "xcb" : "default")},
    };
}

void writeJson(const std::string& path, const std::vector<Figure>& figures, bool verdict)
{
    std::ofstream out(path);
    out << "{\n  \"machine\": {";
    const auto info = machine();
    bool first = true;
    for (const auto& [key, value] : info) {
        out << (first ? "" : ",") << "\n    " << jsonString(key) << ": " << jsonString(value);
        first = false;
    }
    out << "\n  },\n  \"figures\": [";
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const Figure& f = figures[i];
        out << (i ? "," : "") << "\n    {\"name\": " << jsonString(f.name)
            << ", \"unit\": " << jsonString(f.unit) << ", \"value\": " << jsonNumber(f.value)
            << ", \"value_is\": " << jsonString(f.valueLabel) << ", \"floor\": " << jsonNumber(f.floor)
            << ", \"floor_is\": " << jsonString(f.floorLabel) << ", \"ratio\": " << jsonNumber(f.ratio())
            << ", \"goal\": " << jsonNumber(f.reference ? NAN : f.goal)
            << ", \"goal_on\": " << jsonString(f.hasFloor() ? "ratio" : "value")
            << ", \"pass\": " << (f.pass() ? "true" : "false");
        if (f.reference)
            out << ", \"reference\": true";
        out << ", \"note\": " << jsonString(f.note);
        if (!f.failure.empty())
            out << ", \"failure\": " << jsonString(f.failure);
        out << ", \"details\": {";
        bool firstDetail = true;
        for (const auto& [key, value] : f.details) {
            out << (firstDetail ? "" : ", ") << jsonString(key) << ": " << jsonNumber(value);
            firstDetail = false;
        }
        out << "}}";
    }
    out << "\n  ],\n  \"verdict\": " << jsonString(verdict ? "pass" : "fail") << "\n}\n";
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <program> <json-out> [start-up runs]\n", argv[0]);
        return 2;
    }
    const std::string program = argv[1];
    const std::string jsonPath = argv[2];
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 20;
    const std::string here = ownDirectory();
    // The programs measured keep their settings in a folder of the run's own, never in the
    // settings of the one who runs the benchmarks.
    char configFolder[] = "/tmp/quorrel-bench-XXXXXX";
    if (mkdtemp(configFolder))
        setenv("XDG_CONFIG_HOME", configFolder, 1);

    const auto info = machine();
    std::printf("machine: %s, %s CPUs, %s, load %s, display %s\n", info.at("cpu").c_str(),
                info.at("cpus").c_str(), info.at("kernel").c_str(),
                info.at("load_average").c_str(), info.at("display").c_str());
    std::fflush(stdout);

    std::vector<Figure> figures;
    const auto report = [&figures](const Figure& figure) {
        printFigure(figure);
        std::fflush(stdout);
        figures.push_back(figure);
    };
    for (const Figure& figure : startupFigures(program, here + "/bench_floor", runs))
        report(figure);

    const InProcess inProcess[] = {
        {"bench_export",
         {"export", "ms", "program", "safesave", 1.3,
          "10 MB edit area, 200,000 lines, written through the File menu, median of 7; floor: "
          "bench_safesave, iconv to CP932 into a temporary file beside the target, fsync, rename"},
         "export_ms", "safesave_ms"},
        {"bench_pages",
         {"pages", "ms", "slowest", "", 50,
          "first switch to each page after start-up, tab change to the page painted; median of 5 starts"},
         "slowest_first_switch_ms", nullptr, 5},
        {"bench_append",
         {"append", "ms", "10,000", "5,000", 2.5,
          "appends of a slot tag to the output tag; ratio = growth"},
         "appends_10000_ms", "appends_5000_ms"},
        {"bench_generation",
         {"generation", "ms", "10,000", "5,000", 2.5,
          "complex tag from a copy order of that many entries, after two generations that grow the "
          "heap; ratio = growth"},
         "entries_10000_ms", "entries_5000_ms"},
        {"bench_editarea",
         {"edit area", "ms", "stall", "", 200,
          "longest event-loop stall while 10 MB is pasted into the edit area and exported"},
         "longest_stall_ms", nullptr},
        {"bench_gradient",
         {"gradient", "ms", "20,000", "10,000", 2.5,
          "gradient of a mixed text of that many characters through 7 stops, and its fit to "
          "2,048 bytes; ratio = growth"},
         "gradient_20000_ms", "gradient_10000_ms"},
        {"bench_boards",
         {"boards", "ms", "20,000", "10,000", 2.5,
          "a post of that many characters written for each of the eight boards (the forums too) and counted as "
          "each counts it, 10 times; ratio = growth"},
         "boards_20000_ms", "boards_10000_ms"},
        {"bench_reader",
         {"reader", "ms", "20,000", "10,000", 2.5,
          "a composed post of that many characters (styles, links, Japanese, emoji) written with "
          "the least markup for each markup dialect and read back, 10 times; ratio = growth"},
         "reader_20000_ms", "reader_10000_ms"},
        {"bench_compose",
         {"post paste", "ms", "20,000", "10,000", 2.5,
          "BBCode post of that many characters pasted into the post page on a BBCode board, read "
          "and shown formatted; ratio = growth"},
         "paste_20000_ms", "paste_10000_ms"},
        {"bench_preview",
         {"preview", "ms", "median", "", 16,
          "key press in a 4 KB edit area (tags, Japanese, emoji) to the preview window's repaint, median of 100"},
         "key_to_paint_ms", nullptr},
    };
    // Details worth a word on the figure's line, with what they are.
    const std::pair<const char*, const char*> remarks[] = {
        {"next_click_ms", "one more append on the 10,000, as the user's next click"},
        {"paste_ms", "paste"},
        {"paste_1mb_ms", "paste of 1 MB of BBCode"},
        {"paste_10mb_ms", "of 10 MB"},
        {"export_ms", "export"},
        {"fit_20000_ms", "fit of the 20,000"},
        {"key_to_paint_max_ms", "slowest key"},
        {"paste_stall_ms", "longest stall while 10 MB is pasted with the preview open"},
        {"paste_stall_without_preview_ms", "without it"},
        {"shown_after_paste_ms", "the preview shows it this long after"},
        {"update_10mb_ms", "updateNow() of the 10 MB at once"},
    };
    // More figures from the details of a program's run, after its own figure.
    struct Derived {
        const char* program;
        Figure figure;
        const char* valueKey;
        const char* floorKey;
    };
    const Derived derived[] = {
        {"bench_compose",
         {"post key", "ms", "median", "", 16,
          "key press in a 20,000-character post with mixed formats and the preview open, to its "
          "count and markup up to date (the preview shows a post this long once typing pauses); "
          "median of 100"},
         "key_in_20000_ms", nullptr},
        {"bench_compose",
         {"post key 60k", "ms", "median", "", 16,
          "the same in a 60,000-character post, a forum's limit; median of 100"},
         "key_in_60000_ms", nullptr},
        {"bench_compose",
         {"post writes", "", "per key", "", 1,
          "times the post's markup is written for a key press in the 60,000-character post"},
         "markup_writes_per_key", nullptr},
        {"bench_compose",
         {"post paste stall", "ms", "stall", "", 200,
          "longest event-loop stall while a 10 MB BBCode post is pasted into the post page"},
         "paste_10mb_stall_ms", nullptr},
        {"bench_export",
         {"export", "ms", "program", "iconv", 1.6,
          "the same export against plain iconv -f UTF-8 -t CP932, file to file (no sync, no rename)"},
         "export_ms", "iconv_ms"},
        {"bench_export",
         {"export mem", "MB", "growth", "", 4,
          "peak resident size during one export of the 10 MB above the size before it"},
         "export_peak_growth_mb", nullptr},
    };
    for (const InProcess& job : inProcess) {
        Figure figure = runInProcess(here, job);
        if (figure.failure.empty()) {
            // The growth figures also set the handler against a plain string append of the
            // same size as their value.
            const auto plain =
                figure.details.find("string_append_" + countIn(job.valueKey) + "_ms");
            if (plain != figure.details.end())
                figure.note += "; std::string::append of the same " + figure.valueLabel + ": " +
                               number(plain->second, 2) + " ms, " +
                               number(figure.value / plain->second, 0) + " x";
            for (const auto& [key, what] : remarks) {
                const auto detail = figure.details.find(key);
                if (detail != figure.details.end() && std::string_view(key) != job.valueKey)
                    figure.note += std::string("; ") + what + ": " + number(detail->second, 1) + " ms";
            }
        }
        report(figure);
        for (const Derived& more : derived) {
            if (std::string_view(more.program) != job.program)
                continue;
            Figure extra = more.figure;
            extra.reference = std::isnan(extra.goal);
            extra.failure = figure.failure;
            const auto take = [&](const char* key) {
                const auto found = figure.details.find(key ? key : "");
                return found == figure.details.end() ? NAN : found->second;
            };
            extra.value = take(more.valueKey);
            extra.floor = more.floorKey ? take(more.floorKey) : NAN;
            if (extra.failure.empty() && (std::isnan(extra.value) ||
                                          (more.floorKey && std::isnan(extra.floor))))
                extra.failure = std::string(more.program) + ": figure missing from its output";
            report(extra);
        }
    }

    const bool verdict = std::all_of(figures.begin(), figures.end(),
                                     [](const Figure& f) { return f.pass(); });
    const long passed = std::count_if(figures.begin(), figures.end(),
                                      [](const Figure& f) { return !f.reference && f.pass(); });
    const long goals = std::count_if(figures.begin(), figures.end(),
                                     [](const Figure& f) { return !f.reference; });
    std::printf("verdict: %s (%ld of %ld figures meet their goals)\n", verdict ? "pass" : "FAIL",
                passed, goals);
    writeJson(jsonPath, figures, verdict);
    std::printf("figures written to %s\n", jsonPath.c_str());
    return verdict ? 0 : 1;
}
