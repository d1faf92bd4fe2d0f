#include "ftp/protocol/win32/file_data.h"

#include "common/file_block.h"
#include "common/handles.h"
#include "common/unique_file.h"
#include "ftp/protocol/local_names.h"
#include "ftp/protocol/reply.h"
#include "ftp/protocol/win32/connection.h"
#include "ftp/protocol/win32/sockets.h"
#include "ftp/resources/string_ids.h"
#include "ftp/settings/win32/settings.h"
#include "ftp/text.h"
#include "ftp/ui/win32/log.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <cwchar>
#include <fcntl.h>
#include <io.h>
#include <set>
#include <sys/stat.h>
#include <utility>

namespace vorp {
namespace {

// What the system may hold of a send that the server has not taken: one block. Over a slow link all of it has still
// to go when the last block is handed over, and the server's reply is only due once it has gone: the end of the send
// waits for that, for up to the reply time-out, so this must be small enough to drain in that time on any link worth
// using.
constexpr int send_buffer_size = static_cast<int>(file_block_size);
constexpr int reported_close_retries = 4;
constexpr DWORD disk_quota_exceeded = 1295;  // ERROR_DISK_QUOTA_EXCEEDED, which the headers lack

// A received file is kept under a name of this form until it is whole, beside the one that it is to have.
constexpr wchar_t temporary_prefix[] = L"RCV";
constexpr wchar_t temporary_extension[] = L".tmp";
constexpr unsigned temporary_names_to_try = 0x10000;

// A file on its way in, from the moment that its name is chosen until it takes that name or goes.
struct ReceivedFile {
    std::wstring temporary;  // The path that the data go to meanwhile.
    std::wstring name;       // As the user knows it.
    std::wstring path;       // The path that the file takes once it has come whole.
    bool replaces = false;   // A file of that name was there before.
};

// Data that have moved, and whose transfer the server has yet to confirm.
struct MovedData {
    bool sending = false;
    Content content = Content::File;
    TransferOutcome outcome = TransferOutcome::Failed;
    TransferAmount amount;
    std::optional<std::int64_t> listedSize;
};

struct TransferFiles {
    UniqueFile sendFile;
    UniqueFile receiveFile;
    std::optional<ReceivedFile> received;
    std::optional<MovedData> moved;
    bool diskFull = false;
};

TransferFiles files;

// Full paths in capitals, as Windows ignores the letter case of a file name.
std::set<std::wstring> filesWritten;

std::wstring InCapitals(std::wstring path)
{
    CharUpperBuffW(path.data(), static_cast<DWORD>(path.size()));
    return path;
}

// The system's error for one that the C library reports by its own number.
DWORD SystemError(int error)
{
    return error == ENOSPC ? ERROR_DISK_FULL : static_cast<DWORD>(_doserrno);
}

// A write that the disk cuts short may end without an error at all; the space that is left then tells.
void NoteWriteFailure(std::size_t unwritten)
{
    const DWORD error = SystemError(errno);
    ULARGE_INTEGER available{};
    const bool no_room = GetDiskFreeSpaceExW(transferDirectory.c_str(), &available, nullptr, nullptr) != 0 &&
                         available.QuadPart < unwritten;
    if (!NoteLocalFailure(no_room ? ERROR_DISK_FULL : error) && error != 0)
        LogError(L"write", error);
}

UniqueFile OpenOrLog(const std::wstring& name, const wchar_t* mode, unsigned failure_message)
{
    const std::wstring path = PathFrom(transferDirectory, name);
    UniqueFile file{_wfopen(path.c_str(), mode)};
    if (const int error = errno; !file)
        LogMessage(failure_message, {name, error});
    return file;
}

// Like GetTempFileName, which does not take a folder whose path is as long as Wine allows. Empty when the folder takes
// no file.
std::wstring MakeTemporaryBeside(const std::wstring& path)
{
    const std::size_t separator = path.find_last_of(L"\\/");
    const std::wstring folder = separator == not_found ? L"" : path.substr(0, separator + 1);
    const unsigned first = GetTickCount();
    DWORD error = ERROR_FILE_EXISTS;
    for (unsigned tried = 0; tried < temporary_names_to_try && error == ERROR_FILE_EXISTS; ++tried) {
        std::array<wchar_t, 8> number{};
        std::swprintf(number.data(), number.size(), L"%04X", (first + tried) & 0xFFFF);
        const std::wstring candidate = folder + temporary_prefix + number.data() + temporary_extension;
        const UniqueHandle created{null_if_invalid(
            CreateFileW(candidate.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr))};
        if (created)
            return candidate;
        error = GetLastError();
    }
    LogError(L"create temporary file", error);
    NoteLocalFailure(error);
    return {};
}

// Whether a file of the name can be made, or replaced, without harming one that is there: opening it to append changes
// nothing. A file that the test makes goes again at once.
std::optional<bool> TestReplacing(const std::wstring& name, const std::wstring& path, unsigned failure_message)
{
    if (const int made = _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
        made != -1) {
        _close(made);
        DeleteFileW(path.c_str());
        return false;
    }
    if (const int error = errno; error != EEXIST) {
        LogMessage(failure_message, {name, error});
        NoteLocalFailure(SystemError(error));
        return std::nullopt;
    }
    return OpenOrLog(name, L"ab", failure_message) ? std::optional{true} : std::nullopt;
}

std::optional<ReceivedFile> PrepareToReceive(const std::wstring& name, unsigned failure_message)
{
    ReceivedFile received{{}, name, PathFrom(transferDirectory, name), false};
    const std::optional<bool> replaces = TestReplacing(name, received.path, failure_message);
    if (!replaces)
        return std::nullopt;
    received.replaces = *replaces;
    received.temporary = MakeTemporaryBeside(received.path);
    return received.temporary.empty() ? std::nullopt : std::optional{std::move(received)};
}

std::optional<ReceivedFile> ChooseReceivedFile(const std::wstring& name, const std::wstring& fallback_name)
{
    if (std::optional<ReceivedFile> received = PrepareToReceive(name, IDS_OPEN_FAILED);
        received || fallback_name.empty())
        return received;
    LogMessage(IDS_TRYING_SHORT_NAME, {fallback_name});
    return PrepareToReceive(fallback_name, IDS_OPEN_FAILED_AGAIN);
}

UniqueFile OpenReceiveFile(const std::wstring& name, const std::wstring& fallback_name, Content content)
{
    if (content == Content::Listing)
        return OpenOrLog(name, L"wb", IDS_OPEN_FAILED);
    files.received = ChooseReceivedFile(name, fallback_name);
    return files.received ? OpenOrLog(files.received->temporary, L"wb", IDS_OPEN_FAILED) : nullptr;
}

bool PutInPlace(const ReceivedFile& received)
{
    if (!MoveFileExW(received.temporary.c_str(), received.path.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        LogError(L"rename", GetLastError());
        return false;
    }
    filesWritten.insert(InCapitals(received.path));
    return true;
}

void DiscardReceivedFile()
{
    if (!files.received)
        return;
    DeleteFileW(files.received->temporary.c_str());
    LogMessage(files.received->replaces ? IDS_OLDER_FILE_KEPT : IDS_NO_FILE_KEPT, {files.received->name});
    files.received.reset();
}

// Gives false at the first block that cannot be read or is not taken.
bool ForEachBlock(std::FILE* file, const std::function<bool(std::string_view)>& take)
{
    DataBlock block;
    while (const std::size_t size = std::fread(block.data(), 1, block.size(), file)) {
        if (!take({block.data(), size}))
            return false;
    }
    return !std::ferror(file);
}

bool SendBlock(std::string_view block)
{
    if (!SendAll(connection.dataSocket, block))
        return false;
    bytesSent += block.size();
    return true;
}

TransferOutcome ReceiveBlocks(std::FILE* file)
{
    DataBlock block;
    while (const int size = Receive(connection.dataSocket, block, 0, std::nullopt)) {
        if (size == SOCKET_ERROR) {
            LogSocketError(L"recv");
            return TransferOutcome::Failed;
        }
        errno = 0;
        _doserrno = 0;
        if (const std::size_t written = std::fwrite(block.data(), 1, size, file);
            written != static_cast<std::size_t>(size)) {
            NoteWriteFailure(size - written);
            return TransferOutcome::WriteFailed;
        }
        bytesReceived += size;
    }
    return TransferOutcome::Succeeded;
}

// Clears the counter.
TransferAmount TakeAmount(std::atomic<std::int64_t>& counter, std::time_t start)
{
    return {counter.exchange(0), std::max<std::int64_t>(std::time(nullptr) - start, 1)};
}

bool HoldAsMoved(MovedData moved)
{
    files.moved = moved;
    return moved.outcome == TransferOutcome::Succeeded;
}

void LogReport(const MovedData& moved, TransferOutcome outcome)
{
    const TransferReport report = (moved.sending ? ReportSend : ReportReceive)(moved.amount, outcome);
    LogMessage(report.message, report.inserts);
}

// A file whose data all moved still fails when the server says so, or when it cannot take its name.
TransferOutcome FinalOutcome(const MovedData& moved, bool confirmed)
{
    if (moved.outcome != TransferOutcome::Succeeded)
        return moved.outcome;
    if (!confirmed)
        return TransferOutcome::Failed;
    // A server may end a file early and still say that all went well.
    if (moved.listedSize && moved.amount.bytes < *moved.listedSize) {
        LogMessage(IDS_SHORTER_THAN_LISTED,
                   {files.received ? files.received->name : L"", moved.amount.bytes, *moved.listedSize});
        return TransferOutcome::Failed;
    }
    if (files.received && !PutInPlace(*files.received))
        return TransferOutcome::WriteFailed;
    files.received.reset();
    return TransferOutcome::Succeeded;
}

// A server that has all of a file closes its end, or may answer at once. One that takes too long is left to take the
// rest as the system sends it, and to say in its reply how that went.
SendEnd AwaitSendEnd()
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds{session.timeout};
    const SendEnd ended =
        AwaitPeerClose(connection.dataSocket, end, [] { return LineLength(connection.received) > 0; });
    if (ended == SendEnd::Overdue) {
        LogError(L"closesocket", WSAEWOULDBLOCK);
        LogMessage(IDS_CLOSE_RETRIED, {reported_close_retries});
    }
    return ended;
}

}  // namespace

bool OpenSendFile(const std::wstring& name)
{
    files.sendFile = OpenOrLog(name, L"rb", IDS_OPEN_FAILED);
    return files.sendFile != nullptr;
}

bool SendFileData()
{
    const CommandInProgress in_progress;
    const std::time_t start = std::time(nullptr);
    LimitSendBuffer(connection.dataSocket, send_buffer_size);
    const bool whole = ForEachBlock(files.sendFile.get(), SendBlock);
    // The data have only left once the server has taken them all, and its reply is due from then on. A stopped worker
    // leaves the connection to the window, which awaits the server's answer to its end.
    const SendEnd end = whole ? AwaitSendEnd() : SendEnd::Interrupted;
    if (!WorkerStopped())
        CloseSocket(connection.dataSocket, end == SendEnd::Interrupted ? Closing::Abortive : Closing::Graceful);
    return HoldAsMoved({true, Content::File, whole ? TransferOutcome::Succeeded : TransferOutcome::Failed,
                        TakeAmount(bytesSent, start), std::nullopt});
}

bool RecvFileData(const std::wstring& name, const std::wstring& fallback_name, Content content,
                  std::optional<std::int64_t> listed_size)
{
    if (IsCancelled())
        return false;

    const CommandInProgress in_progress;
    const std::time_t start = std::time(nullptr);
    files.receiveFile = OpenReceiveFile(name, fallback_name, content);
    const bool opened = files.receiveFile != nullptr;
    TransferOutcome outcome = opened ? ReceiveBlocks(files.receiveFile.get()) : TransferOutcome::WriteFailed;

    errno = 0;
    _doserrno = 0;
    if (opened && !WorkerStopped() && !finish_writing(std::move(files.receiveFile)) &&
        outcome != TransferOutcome::WriteFailed) {
        NoteWriteFailure(BUFSIZ);
        outcome = TransferOutcome::WriteFailed;
    }
    return HoldAsMoved({false, content, outcome, TakeAmount(bytesReceived, start), listed_size});
}

bool FinishTransfer(bool confirmed)
{
    if (!files.moved)
        return false;
    const MovedData moved = *std::exchange(files.moved, std::nullopt);
    const TransferOutcome outcome = FinalOutcome(moved, confirmed);
    LogReport(moved, outcome);
    DiscardReceivedFile();

    const bool succeeded = outcome == TransferOutcome::Succeeded;
    if (succeeded && moved.content == Content::File) {
        totals.amount.bytes += moved.amount.bytes;
        totals.amount.seconds += moved.amount.seconds;
        ++totals.fileCount;
    }
    return succeeded;
}

bool NoteLocalFailure(DWORD error)
{
    const bool full = error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL || error == disk_quota_exceeded;
    files.diskFull |= full;
    return full;
}

bool LocalDiskFull()
{
    return files.diskFull;
}

void ForgetFilesWritten()
{
    filesWritten.clear();
    files.diskFull = false;
}

bool WrittenByThisOperation(const std::wstring& name)
{
    return filesWritten.contains(InCapitals(PathFrom(transferDirectory, name)));
}

OpenFiles CloseTransferFiles()
{
    const OpenFiles were_open{files.receiveFile != nullptr || files.received, files.sendFile != nullptr};
    files.sendFile.reset();
    files.receiveFile.reset();
    FinishTransfer(false);
    DiscardReceivedFile();
    return were_open;
}

std::optional<std::string> ReadLocalFile(const std::wstring& name, std::size_t longest)
{
    const UniqueFile file{_wfopen(name.c_str(), L"rb")};
    std::string content;
    const auto append = [&](std::string_view block) {
        content += block;
        return content.size() <= longest;
    };
    const bool read = file && (ForEachBlock(file.get(), append) || content.size() > longest);
    return read ? std::optional{std::move(content)} : std::nullopt;
}

}  // namespace vorp
