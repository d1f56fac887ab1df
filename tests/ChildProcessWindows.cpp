#include "tests/ChildProcess.h"

#include <windows.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <iomanip>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

void check(BOOL succeeded, const std::string& what) {
    if (succeeded == FALSE) {
        throw std::runtime_error(what + " failed with error " + std::to_string(GetLastError()));
    }
}

// A handle, closed when it goes out of scope unless closed before.
class Handle {
public:
    Handle() = default;
    explicit Handle(HANDLE owned) : handle(owned) {}
    ~Handle() { close(); }

    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    Handle(Handle&&) = delete;
    Handle& operator=(Handle&&) = delete;

    HANDLE get() const { return handle; }
    HANDLE* receive() { return &handle; }
    void close() {
        if (handle != nullptr) {
            CloseHandle(handle);
            handle = nullptr;
        }
    }

private:
    HANDLE handle = nullptr;
};

// Handles made with this can be handed down to a child; the child gets only those it is given.
SECURITY_ATTRIBUTES inheritable() {
    return {sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
}

// A temporary file that the child writes one of its streams to, deleted once closed.
class CapturedStream {
public:
    CapturedStream() : file(createTemporaryFile()) {}

    HANDLE get() const { return file.get(); }

    std::string contents() const {
        check(SetFilePointer(file.get(), 0, nullptr, FILE_BEGIN) != INVALID_SET_FILE_POINTER,
              "SetFilePointer");
        std::string text;
        std::array<char, 4096> buffer{};
        DWORD count = 0;
        while (ReadFile(file.get(), buffer.data(), static_cast<DWORD>(buffer.size()), &count,
                        nullptr) != FALSE &&
               count > 0) {
            text.append(buffer.data(), count);
        }
        return text;
    }

private:
    static HANDLE createTemporaryFile() {
        std::array<char, MAX_PATH> directory{};
        std::array<char, MAX_PATH> path{};
        check(GetTempPathA(MAX_PATH, directory.data()) != 0, "GetTempPath");
        check(GetTempFileNameA(directory.data(), "pzp", 0, path.data()) != 0, "GetTempFileName");
        SECURITY_ATTRIBUTES attributes = inheritable();
        const HANDLE created = CreateFileA(
            path.data(), GENERIC_READ | GENERIC_WRITE,
            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &attributes, CREATE_ALWAYS,
            FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        check(created != INVALID_HANDLE_VALUE, "CreateFile");
        return created;
    }

    Handle file;
};

// The command line Windows programs split back into arguments: each one quoted. The runner's
// arguments hold no quotes or backslashes, so nothing inside needs escaping.
std::string commandLineOf(const Command& command) {
    std::string line = "\"" + command.path + "\"";
    for (const std::string& argument : command.arguments) {
        line += " \"" + argument + "\"";
    }
    return line;
}

// The environment block a child is handed: the test process's, with its leak setting.
std::vector<char> environmentFor(LeakCheck leakCheck) {
    std::vector<std::string> inherited;
    const std::unique_ptr<char, decltype(&FreeEnvironmentStringsA)> block(GetEnvironmentStringsA(),
                                                                          &FreeEnvironmentStringsA);
    check(block != nullptr, "GetEnvironmentStrings");
    for (const char* variable = block.get(); *variable != '\0';) {
        inherited.emplace_back(variable);
        // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic): the block's own layout.
        variable += inherited.back().size() + 1;
    }
    std::vector<char> environment;
    for (const std::string& variable : childEnvironment(inherited, leakCheck)) {
        environment.insert(environment.end(), variable.begin(), variable.end());
        environment.push_back('\0');
    }
    environment.push_back('\0');
    return environment;
}

// Only the handles listed here reach the child, whatever else the test process made inheritable.
class InheritedHandles {
public:
    explicit InheritedHandles(std::vector<HANDLE> handles) : list(std::move(handles)) {
        SIZE_T size = 0;
        InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
        storage.resize(size);
        attributes = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>( // NOLINT: Windows's own type.
            storage.data());
        check(InitializeProcThreadAttributeList(attributes, 1, 0, &size),
              "InitializeProcThreadAttributeList");
        check(UpdateProcThreadAttribute(attributes, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST,
                                        list.data(), list.size() * sizeof(HANDLE), nullptr,
                                        nullptr),
              "UpdateProcThreadAttribute");
    }
    ~InheritedHandles() { DeleteProcThreadAttributeList(attributes); }

    InheritedHandles(const InheritedHandles&) = delete;
    InheritedHandles& operator=(const InheritedHandles&) = delete;
    InheritedHandles(InheritedHandles&&) = delete;
    InheritedHandles& operator=(InheritedHandles&&) = delete;

    LPPROC_THREAD_ATTRIBUTE_LIST get() const { return attributes; }

private:
    std::vector<HANDLE> list;
    std::vector<char> storage;
    LPPROC_THREAD_ATTRIBUTE_LIST attributes = nullptr;
};

} // namespace

ProgramRun runProgram(const Command& command, const std::string& input, const RunSetup& setup) {
    const std::chrono::milliseconds guard = scaledGuard(setup.guard);
    SECURITY_ATTRIBUTES attributes = inheritable();
    Handle inputReadEnd;
    Handle inputWriteEnd;
    // A pipe sized for the whole input, which is written before the program starts.
    check(CreatePipe(inputReadEnd.receive(), inputWriteEnd.receive(), &attributes,
                     static_cast<DWORD>(input.size())),
          "CreatePipe");
    // The test's own end must not reach the child, or the child would never see end of input.
    check(SetHandleInformation(inputWriteEnd.get(), HANDLE_FLAG_INHERIT, 0),
          "SetHandleInformation");
    // Windows may grant less than the size asked for: the write takes what fits without waiting, as
    // on POSIX, and input that does not fit is refused instead of left to block before the program
    // even starts.
    DWORD noWait = PIPE_NOWAIT;
    check(SetNamedPipeHandleState(inputWriteEnd.get(), &noWait, nullptr, nullptr),
          "SetNamedPipeHandleState");
    DWORD written = 0;
    if (!input.empty()) {
        check(WriteFile(inputWriteEnd.get(), input.data(), static_cast<DWORD>(input.size()),
                        &written, nullptr),
              "WriteFile");
    }
    if (written < input.size()) {
        throw std::runtime_error(inputPipeTooSmall(input.size()));
    }
    inputWriteEnd.close();

    const CapturedStream capturedOutput;
    const CapturedStream capturedError;

    STARTUPINFOEXA startup{};
    startup.StartupInfo.cb = sizeof startup;
    startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    // A null standard-input handle is Windows's closed standard input.
    startup.StartupInfo.hStdInput = setup.inputClosed ? nullptr : inputReadEnd.get();
    startup.StartupInfo.hStdOutput = capturedOutput.get();
    startup.StartupInfo.hStdError = capturedError.get();
    std::vector<HANDLE> handed{capturedOutput.get(), capturedError.get()};
    if (!setup.inputClosed) {
        handed.push_back(inputReadEnd.get());
    }
    const InheritedHandles inherited(handed);
    startup.lpAttributeList = inherited.get();

    std::vector<char> environment = environmentFor(command.leakCheck);
    PROCESS_INFORMATION started{};
    std::string commandLine = commandLineOf(command);
    check(CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE,
                         EXTENDED_STARTUPINFO_PRESENT, environment.data(), nullptr,
                         &startup.StartupInfo, &started),
          "cannot start " + command.path + ": CreateProcess");
    const Handle process(started.hProcess);
    const Handle thread(started.hThread);

    if (WaitForSingleObject(process.get(), static_cast<DWORD>(guard.count())) == WAIT_TIMEOUT) {
        TerminateProcess(process.get(), 1);
        // Termination cannot be refused: the wait after it is the system's alone.
        WaitForSingleObject(process.get(), INFINITE);
        throw std::runtime_error(command.path + " still ran after the guard of " +
                                 asSeconds(guard) + "; it was killed and reaped; " +
                                 slowMachineRemedy());
    }
    DWORD exitCode = 0;
    check(GetExitCodeProcess(process.get(), &exitCode), "GetExitCodeProcess");

    ProgramRun run;
    run.exitCode = static_cast<int>(exitCode);
    run.standardOutput = capturedOutput.contents();
    run.standardError = capturedError.contents();
    return run;
}

std::string howItEnded(const ProgramRun& run) {
    // An exception that ends a program leaves its code, an NTSTATUS of severity error
    // (0xC0000005 for an access violation), as the exit code.
    const auto code = static_cast<DWORD>(run.exitCode);
    constexpr DWORD severityBits = 0xC0000000;
    if ((code & severityBits) != severityBits) {
        return exitedWith(run.exitCode);
    }
    std::ostringstream text;
    constexpr int hexadecimalDigits = 8;
    text << "ended by exception 0x" << std::hex << std::uppercase << std::setfill('0')
         << std::setw(hexadecimalDigits) << code;
    return text.str();
}

std::string asStandardOutputCarries(const std::string& text) {
    std::string carried;
    for (const char character : text) {
        if (character == '\n') {
            carried += '\r';
        }
        carried += character;
    }
    return carried;
}

std::optional<std::string> whyStartFailuresGoUnseen() {
    // CreateProcess itself fails for a program that cannot be started.
    return std::nullopt;
}
