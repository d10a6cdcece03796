/*
 * Starts a program with its three standard streams on pipes and gathers its output, exit code and
 * peak memory. Both ways in share spawn and readAll: runProcess moves the bytes on the calling
 * thread and reaps the child afterwards, while RunningProcess leaves that to a thread, so a test
 * can act meanwhile. That thread ends once both outputs close, so wait reaps or kills the child
 * before joining it.
 */
#include "tests/support/process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "tests/support/espera.h"

extern char **environ;

namespace {

// One poll loop serves all the pipes, so a child that fills one output while the other is quiet
// still gets drained. It ends when both outputs are closed, even if input is left over.
void readAll(int outFd, int errFd, int inFd, const std::string &input, std::string &out, std::string &err) {
    size_t written = 0;
    // Closing at once gives a child that reads its input end of file instead of an endless wait.
    if (input.empty() && inFd >= 0) { close(inFd); inFd = -1; }
    while (outFd >= 0 || errFd >= 0) {
        pollfd fds[3];
        int n = 0;
        int io = -1, ie = -1, ii = -1;
        if (outFd >= 0) { io = n; fds[n++] = {outFd, POLLIN, 0}; }
        if (errFd >= 0) { ie = n; fds[n++] = {errFd, POLLIN, 0}; }
        if (inFd >= 0) { ii = n; fds[n++] = {inFd, POLLOUT, 0}; }
        if (poll(fds, n, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        char buf[4096];
        auto drain = [&](int idx, int &fd, std::string &dst) {
            // A hangup can come without POLLIN; the read then returns 0, which closes the
            // descriptor and takes it out of the next poll.
            if (idx < 0 || !(fds[idx].revents & (POLLIN | POLLHUP | POLLERR))) return;
            ssize_t r = read(fd, buf, sizeof buf);
            if (r > 0) dst.append(buf, static_cast<size_t>(r));
            else { close(fd); fd = -1; }
        };
        drain(io, outFd, out);
        drain(ie, errFd, err);
        if (ii >= 0 && (fds[ii].revents & (POLLOUT | POLLERR | POLLHUP))) {
            ssize_t w = write(inFd, input.data() + written, input.size() - written);
            if (w > 0) written += static_cast<size_t>(w);
            if (w <= 0 || written == input.size()) { close(inFd); inFd = -1; }
        }
    }
    if (inFd >= 0) close(inFd);
}

struct Spawned {
    pid_t pid = -1;
    int out = -1, err = -1, in = -1;
};

Spawned spawn(const std::vector<std::string> &argv, const ProcessOptions &opts) {
    int outPipe[2], errPipe[2], inPipe[2];
    // O_CLOEXEC keeps these ends out of other programs, where a stray copy would hold an output
    // open. The copies dup2 makes lose the flag and survive execv.
    if (pipe2(outPipe, O_CLOEXEC) || pipe2(errPipe, O_CLOEXEC) || pipe2(inPipe, O_CLOEXEC)) return {};
    pid_t pid = fork();
    if (pid == 0) {
        dup2(inPipe[0], 0);
        dup2(outPipe[1], 1);
        dup2(errPipe[1], 2);
        for (int fd : {inPipe[0], inPipe[1], outPipe[0], outPipe[1], errPipe[0], errPipe[1]}) close(fd);
        if (!opts.workDir.empty() && chdir(opts.workDir.c_str()) != 0) _exit(126);
        for (const auto &v : opts.unsetEnv) unsetenv(v.c_str());
        for (const auto &v : opts.setEnv) {
            // Splits at the first "=": "A=b=c" sets A to "b=c". Removals come first, so a name in
            // both lists ends up set.
            auto eq = v.find('=');
            setenv(v.substr(0, eq).c_str(), v.substr(eq + 1).c_str(), 1);
        }
        std::vector<char *> args;
        for (const auto &a : argv) args.push_back(const_cast<char *>(a.c_str()));
        args.push_back(nullptr);
        // No PATH search: the first argument must be a path, and a relative one counts from
        // workDir. Failure shows as exit code 127, a bad workDir as 126.
        execv(args[0], args.data());
        _exit(127);
    }
    // While the parent held these write ends, its reads would never see end of file.
    close(outPipe[1]);
    close(errPipe[1]);
    close(inPipe[0]);
    // Writing to a child that closed its input then fails with EPIPE, which readAll handles,
    // instead of killing the test process.
    signal(SIGPIPE, SIG_IGN);
    return {pid, outPipe[0], errPipe[0], inPipe[1]};
}

}  // namespace

ProcessResult runProcess(const std::vector<std::string> &argv, const ProcessOptions &opts) {
    Spawned p = spawn(argv, opts);
    if (p.pid < 0) return {};
    ProcessResult r;
    readAll(p.out, p.err, p.in, opts.input, r.out, r.err);
    int status = 0;
    struct rusage uso {};
    while (wait4(p.pid, &status, 0, &uso) < 0 && errno == EINTR) {}
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.peakRssKb = uso.ru_maxrss;
    return r;
}

// The thread fills the result; it may be read only after the join.
struct RunningProcess::Reader {
    ProcessResult result;
    std::thread thread;
};

RunningProcess::RunningProcess(const std::vector<std::string> &argv, const ProcessOptions &opts) {
    Spawned p = spawn(argv, opts);
    pid_ = p.pid;
    if (pid_ < 0) return;
    reader_ = new Reader;
    // Captures copies of the descriptors and options, since the thread outlives the constructor's
    // arguments.
    reader_->thread = std::thread([p, opts, r = reader_] { readAll(p.out, p.err, p.in, opts.input, r->result.out, r->result.err); });
}

RunningProcess::~RunningProcess() {
    if (reader_) wait(0);
}

// Works once: it frees the reader, so later calls return a default result. With 0 seconds it still
// looks before killing.
ProcessResult RunningProcess::wait(int seconds) {
    if (!reader_) return {};
    int status = 0;
    struct rusage uso {};
    bool ended = false, lost = false;
    esperarHasta(
        [&] {
            const pid_t w = wait4(pid_, &status, WNOHANG, &uso);
            ended = w == pid_;
            lost = w < 0 && errno != EINTR;
            return ended || lost;
        },
        seconds * 1000, 20);
    if (!ended) {
        kill(pid_, SIGKILL);
        while (wait4(pid_, &status, 0, &uso) < 0 && errno == EINTR) {}
    }
    reader_->thread.join();
    ProcessResult r = std::move(reader_->result);
    r.exitCode = ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.peakRssKb = uso.ru_maxrss;
    delete reader_;
    reader_ = nullptr;
    return r;
}

std::string builtProgram(const std::string &name) {
#ifdef TARVO_BIN_DIR
    // The first match in this order wins; without one the bare name is returned.
    for (const char *sub : {"/runtime/", "/tests/", "/launcher/", "/editor/", "/"}) {
        // A folder of the build may bear a program's name ("runtime"): only a file counts.
        std::string p = std::string(TARVO_BIN_DIR) + sub + name;
        struct stat s;
        if (stat(p.c_str(), &s) == 0 && S_ISREG(s.st_mode) && access(p.c_str(), X_OK) == 0) return p;
    }
#endif
    return name;
}
