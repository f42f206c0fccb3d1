// SPDX-License-Identifier: GPL-3.0-or-later
// Spawn-to-first-paint of a few programs, started in turn in the same run.
// Each is started with the first-paint probe preloaded (LD_PRELOAD), told which
// windows to await; the probe prints "first_paint_ns <n> maxrss_kb <n>"
// (CLOCK_MONOTONIC) once they are all painted and ends the program. The time is
// taken here just before fork. Every program runs in the language asked for:
// LANGUAGE cleared and LC_ALL=<lang>.UTF-8, so the game shows that language.
//
// usage: startup_bench [--runs N] [--warmup N] [--label TEXT] [--lang L] (--probe LIB | --wine) NAME=PATH:WINDOWS...
//   NAME: what the program is called in the output; WINDOWS: the objectNames of
//   the windows to await, comma-separated. L: a locale name such as zh_TW or
//   en_US.UTF-8; LANG's when not given, C when that is unset too.
// Prints, for each program, a line
//   startup <label> <name> ms <median> <min> <max> rss_kb <median> <min> <max> cpu_ms <median> <min> <max>
// then "startup <label> runs <n>", "startup <label> lang <L>" and, for each
// program against each one named before it:
//   startup <label> ratio <name> <earlier> <median/median>
//   startup <label> paired_ratio <name> <earlier> <..>  (the median of the ratios of the two programs' starts
//                                                       in each run: it cancels slow swings of the machine's load)
//   startup <label> cpu_ratio <name> <earlier> <..>
//   startup <label> rss_diff_kb <name> <earlier> <median - median>
// cpu_ms is the CPU time the child used up to its exit right after the paint:
// on a shared machine it varies far less than the wall time.
//
// --wine: the programs are Windows programs, started with `wine PATH`, and the
// probe is the Qt plug-in (first_paint_plugin.cpp), which Qt loads from the
// programs' plug-in folder. Its clock is not this one, so the time is taken
// here when the program ends, which the plug-in does with kPainted once the
// windows are painted; rss_kb and cpu_ms are those of the Wine process.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kTimeoutMs = 30'000;
constexpr int kPainted = 42;  // first_paint_plugin.cpp's exit code

long long monotonic_ns()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1'000'000'000LL + ts.tv_nsec;
}

struct Sample {
    double ms;
    long rss_kb;
    double cpu_ms;
};

double cpu_ms(const rusage& usage)
{
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

struct Program {
    std::string name;
    std::string path;
    std::string windows;
};

// What a child is started with besides the program's own arguments.
struct Launch {
    std::string probe;
    std::string lc_all;
    bool wine = false;
};

// In the child, before exec: the windows to await and the language to speak.
void set_child_environment(const Program& program, const Launch& launch)
{
    setenv("FIRST_PAINT_WINDOWS", program.windows.c_str(), 1);
    // LANGUAGE would outrank LC_ALL in the game's choice of language.
    unsetenv("LANGUAGE");
    setenv("LC_ALL", launch.lc_all.c_str(), 1);
}

// Under Wine: `wine PATH`, timed to its end (see --wine above).
std::optional<Sample> run_once_wine(const Program& program, const Launch& launch)
{
    const long long spawned = monotonic_ns();
    const pid_t pid = fork();
    if (pid < 0) return std::nullopt;
    if (pid == 0) {
        // Wine's helpers outlive the program: they must not hold a pipe of ours.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        // Wine hands WINEQT_* on as QT_* (it keeps QT_* for the Linux Qt).
        setenv("WINEQT_QPA_GENERIC_PLUGINS", "ravlo_first_paint", 1);
        set_child_environment(program, launch);
        execlp("wine", "wine", program.path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    // Asleep until the child ends, so that the bench takes no CPU from the program it times.
    // (The syscall itself: glibc 2.36's <sys/pidfd.h> cannot be used from C++.)
    const int ended_fd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    const char* failure = ended_fd < 0 ? std::strerror(errno) : nullptr;
    pollfd fd{ended_fd, POLLIN, 0};
    if (!failure && poll(&fd, 1, kTimeoutMs) <= 0) failure = "it did not end in time";
    const long long ended = monotonic_ns();
    if (ended_fd >= 0) close(ended_fd);
    int status = 0;
    rusage usage{};
    if (failure) kill(pid, SIGKILL);
    wait4(pid, &status, 0, &usage);
    if (failure) {
        std::fprintf(stderr, "startup_bench: waiting for %s: %s\n", program.path.c_str(), failure);
        return std::nullopt;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != kPainted) {
        std::fprintf(stderr, "startup_bench: %s gave no first paint (status %d)\n", program.path.c_str(), status);
        return std::nullopt;
    }
    return Sample{static_cast<double>(ended - spawned) / 1e6, usage.ru_maxrss, cpu_ms(usage)};
}

// Starts the program under the probe, waits for its report and its end. Nothing on failure.
std::optional<Sample> run_once(const Program& program, const Launch& launch)
{
    if (launch.wine) return run_once_wine(program, launch);
    int out[2];
    if (pipe(out) != 0) return std::nullopt;
    const long long spawned = monotonic_ns();
    const pid_t pid = fork();
    if (pid < 0) return std::nullopt;
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        setenv("LD_PRELOAD", launch.probe.c_str(), 1);
        set_child_environment(program, launch);
        execl(program.path.c_str(), program.path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[256];
    pollfd fd{out[0], POLLIN, 0};
    bool timed_out = false;
    for (;;) {
        if (poll(&fd, 1, kTimeoutMs) <= 0) {
            timed_out = true;
            break;
        }
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(out[0]);
    if (timed_out) kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);

    long long painted = 0;
    long rss = 0;
    const std::size_t at = text.find("first_paint_ns");
    if (timed_out || at == std::string::npos ||
        std::sscanf(text.c_str() + at, "first_paint_ns %lld maxrss_kb %ld", &painted, &rss) != 2) {
        std::fprintf(stderr, "startup_bench: %s gave no first paint%s\n", program.path.c_str(),
                     timed_out ? " (timed out)" : "");
        return std::nullopt;
    }
    return Sample{static_cast<double>(painted - spawned) / 1e6, rss, cpu_ms(usage)};
}

template <typename T>
double median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

struct Spread {
    double median, min, max;
};

template <typename T>
Spread spread(const std::vector<T>& values)
{
    return {median(values), static_cast<double>(*std::min_element(values.begin(), values.end())),
            static_cast<double>(*std::max_element(values.begin(), values.end()))};
}

struct Summary {
    Spread ms, rss_kb, cpu_ms;
};

Summary summarise(const std::vector<Sample>& samples)
{
    std::vector<double> ms, cpu;
    std::vector<long> rss;
    for (const Sample& s : samples) {
        ms.push_back(s.ms);
        rss.push_back(s.rss_kb);
        cpu.push_back(s.cpu_ms);
    }
    return {spread(ms), spread(rss), spread(cpu)};
}

int usage()
{
    std::fprintf(stderr, "usage: startup_bench [--runs N] [--warmup N] [--label TEXT] [--lang L] (--probe LIB | --wine) "
                         "NAME=PATH:WINDOWS...\n");
    return 2;
}

// NAME=PATH:WINDOWS; nothing when a part is missing.
std::optional<Program> parse_program(const std::string& arg)
{
    const std::size_t equals = arg.find('=');
    const std::size_t colon = arg.rfind(':');
    if (equals == std::string::npos || colon == std::string::npos || equals == 0 || colon <= equals + 1 ||
        colon + 1 == arg.size()) {
        return std::nullopt;
    }
    return Program{arg.substr(0, equals), arg.substr(equals + 1, colon - equals - 1), arg.substr(colon + 1)};
}

// The locale the children get in LC_ALL: a bare language name takes UTF-8.
std::string locale_of(std::string lang)
{
    if (lang.empty()) {
        const char* from_env = std::getenv("LANG");
        lang = from_env && *from_env ? from_env : "C";
    }
    return lang.find('.') == std::string::npos ? lang + ".UTF-8" : lang;
}

}  // namespace

int main(int argc, char** argv)
{
    int runs = 20;
    int warmup = 2;
    std::string label = "default";
    std::string lang;
    Launch launch;
    std::vector<Program> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--runs" || arg == "--warmup" || arg == "--label" || arg == "--probe" || arg == "--lang") &&
            i + 1 < argc) {
            const char* value = argv[++i];
            if (arg == "--runs") runs = std::atoi(value);
            else if (arg == "--warmup") warmup = std::atoi(value);
            else if (arg == "--probe") launch.probe = value;
            else if (arg == "--lang") lang = value;
            else label = value;
        } else if (arg == "--wine") {
            launch.wine = true;
        } else if (arg.rfind("--", 0) == 0) {
            return usage();
        } else if (const std::optional<Program> program = parse_program(arg)) {
            programs.push_back(*program);
        } else {
            return usage();
        }
    }
    // The dynamic loader takes a bare name for a library to search for, not a file here.
    if (launch.probe.find('/') == std::string::npos) launch.probe = "./" + launch.probe;
    if (programs.size() < 2 || runs < 1 || warmup < 0 || (launch.probe == "./" && !launch.wine)) return usage();
    launch.lc_all = locale_of(lang);

    const std::size_t count = programs.size();
    std::vector<std::vector<Sample>> samples(count);
    // Warm-up starts fill the font and file caches; they are not counted.
    for (int i = 0; i < warmup; ++i) {
        for (const Program& program : programs) {
            if (!run_once(program, launch)) return 1;
        }
    }
    // Interleaved, and each run starts with the next program in turn, so drift
    // and whatever the previous start left in the caches hit all alike.
    for (int i = 0; i < runs; ++i) {
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t which = (static_cast<std::size_t>(i) + k) % count;
            const std::optional<Sample> sample = run_once(programs[which], launch);
            if (!sample) return 1;
            samples[which].push_back(*sample);
        }
    }

    std::vector<Summary> summary;
    for (std::size_t which = 0; which < count; ++which) {
        const Summary& s = summary.emplace_back(summarise(samples[which]));
        std::printf("startup %s %s ms %.2f %.2f %.2f rss_kb %.0f %.0f %.0f cpu_ms %.1f %.1f %.1f\n", label.c_str(),
                    programs[which].name.c_str(), s.ms.median, s.ms.min, s.ms.max, s.rss_kb.median, s.rss_kb.min,
                    s.rss_kb.max, s.cpu_ms.median, s.cpu_ms.min, s.cpu_ms.max);
    }
    std::printf("startup %s runs %d\n", label.c_str(), runs);
    std::printf("startup %s lang %s\n", label.c_str(), launch.lc_all.c_str());
    for (std::size_t b = 0; b < count; ++b) {
        for (std::size_t a = 0; a < b; ++a) {
            const char* pair_b = programs[b].name.c_str();
            const char* pair_a = programs[a].name.c_str();
            std::vector<double> paired;
            for (int i = 0; i < runs; ++i) paired.push_back(samples[b][i].ms / samples[a][i].ms);
            std::printf("startup %s ratio %s %s %.2f\n", label.c_str(), pair_b, pair_a,
                        summary[b].ms.median / summary[a].ms.median);
            std::printf("startup %s paired_ratio %s %s %.2f\n", label.c_str(), pair_b, pair_a, median(paired));
            std::printf("startup %s cpu_ratio %s %s %.2f\n", label.c_str(), pair_b, pair_a,
                        summary[b].cpu_ms.median / summary[a].cpu_ms.median);
            std::printf("startup %s rss_diff_kb %s %s %.0f\n", label.c_str(), pair_b, pair_a,
                        summary[b].rss_kb.median - summary[a].rss_kb.median);
        }
    }
    return 0;
}
