#include "tests/ChildProcess.h"

#include <windows.h>

#include <array>
#include <stdexcept>
#include <string>

namespace {

void check(BOOL succeeded, const char* what) {
    if (succeeded == FALSE) {
        throw std::runtime_error(std::string(what) + " failed with error " +
                                 std::to_string(GetLastError()));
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

// Handles made with this are handed down to the child.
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

} // namespace

ProgramRun runProgram(const std::string& path, const std::string& input) {
    SECURITY_ATTRIBUTES attributes = inheritable();
    Handle inputReadEnd;
    Handle inputWriteEnd;
    check(CreatePipe(inputReadEnd.receive(), inputWriteEnd.receive(), &attributes, 0),
          "CreatePipe");
    // The test's own end must not reach the child, or the child would never see end of input.
    check(SetHandleInformation(inputWriteEnd.get(), HANDLE_FLAG_INHERIT, 0),
          "SetHandleInformation");
    DWORD written = 0;
    if (!input.empty()) {
        check(WriteFile(inputWriteEnd.get(), input.data(), static_cast<DWORD>(input.size()),
                        &written, nullptr),
              "WriteFile");
    }
    inputWriteEnd.close();

    const CapturedStream capturedOutput;
    const CapturedStream capturedError;

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = inputReadEnd.get();
    startup.hStdOutput = capturedOutput.get();
    startup.hStdError = capturedError.get();
    PROCESS_INFORMATION started{};
    std::string commandLine = "\"" + path + "\"";
    check(CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                         &startup, &started),
          "CreateProcess");
    const Handle process(started.hProcess);
    const Handle thread(started.hThread);

    check(WaitForSingleObject(process.get(), INFINITE) == WAIT_OBJECT_0, "WaitForSingleObject");
    DWORD exitCode = 0;
    check(GetExitCodeProcess(process.get(), &exitCode), "GetExitCodeProcess");

    ProgramRun run;
    run.exitCode = static_cast<int>(exitCode);
    run.standardOutput = capturedOutput.contents();
    run.standardError = capturedError.contents();
    return run;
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
