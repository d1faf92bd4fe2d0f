#include "ftp/protocol/win32/file_data.h"

#include "common/unique_file.h"
#include "ftp/protocol/local_names.h"
#include "ftp/protocol/win32/connection.h"
#include "ftp/protocol/win32/sockets.h"
#include "ftp/resources/string_ids.h"
#include "ftp/ui/win32/log.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <set>

namespace vorp {
namespace {

constexpr std::size_t send_block_size = 512;
constexpr std::size_t receive_block_size = 4000;

struct TransferFiles {
    UniqueFile sendFile;
    UniqueFile receiveFile;
};

TransferFiles files;

// Full paths in capitals, as Windows ignores the letter case of a file name.
std::set<std::wstring> filesWritten;

std::wstring WrittenPath(const std::wstring& name)
{
    std::wstring path = PathFrom(transferDirectory, name);
    CharUpperBuffW(path.data(), static_cast<DWORD>(path.size()));
    return path;
}

UniqueFile NoteWritten(UniqueFile file, const std::wstring& name)
{
    if (file)
        filesWritten.insert(WrittenPath(name));
    return file;
}

UniqueFile OpenOrLog(const std::wstring& name, const wchar_t* mode, unsigned failure_message)
{
    const std::wstring path = PathFrom(transferDirectory, name);
    UniqueFile file{_wfopen(path.c_str(), mode)};
    if (const int error = errno; !file)
        LogMessage(failure_message, {name, error});
    return file;
}

UniqueFile CreateReceiveFile(const std::wstring& name, const std::wstring& fallback_name)
{
    UniqueFile file = NoteWritten(OpenOrLog(name, L"wb", IDS_OPEN_FAILED), name);
    if (file || fallback_name.empty())
        return file;
    LogMessage(IDS_TRYING_SHORT_NAME, {fallback_name});
    return NoteWritten(OpenOrLog(fallback_name, L"wb", IDS_OPEN_FAILED_AGAIN), fallback_name);
}

// Gives false at the first block that cannot be read or is not taken.
bool ForEachBlock(std::FILE* file, const std::function<bool(std::string_view)>& take)
{
    std::array<char, send_block_size> block;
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
    std::array<char, receive_block_size> block;
    while (const int size = Receive(connection.dataSocket, block, 0, std::nullopt)) {
        if (size == SOCKET_ERROR) {
            LogSocketError(L"recv");
            return TransferOutcome::Failed;
        }
        if (std::fwrite(block.data(), size, 1, file) != 1)
            return TransferOutcome::WriteFailed;
        bytesReceived += size;
    }
    return TransferOutcome::Succeeded;
}

// Clears the counter.
TransferAmount TakeAmount(std::atomic<std::int64_t>& counter, std::time_t start)
{
    return {counter.exchange(0), std::max<std::int64_t>(std::time(nullptr) - start, 1)};
}

void LogReport(const TransferReport& report)
{
    LogMessage(report.message, report.inserts);
}

}  // namespace

bool OpenSendFile(const std::wstring& name)
{
    files.sendFile = OpenOrLog(name, L"rb", IDS_OPEN_FAILED);
    return files.sendFile != nullptr;
}

DataMoved SendFileData()
{
    const CommandInProgress in_progress;
    const std::time_t start = std::time(nullptr);
    const DataMoved moved{ForEachBlock(files.sendFile.get(), SendBlock), TakeAmount(bytesSent, start)};
    LogReport(ReportSend(moved.amount, moved.whole ? TransferOutcome::Succeeded : TransferOutcome::Failed));
    return moved;
}

DataMoved RecvFileData(const std::wstring& name, const std::wstring& fallback_name)
{
    if (IsCancelled())
        return {};

    const CommandInProgress in_progress;
    const std::time_t start = std::time(nullptr);
    files.receiveFile = CreateReceiveFile(name, fallback_name);
    TransferOutcome outcome = files.receiveFile ? ReceiveBlocks(files.receiveFile.get()) : TransferOutcome::WriteFailed;

    if (files.receiveFile && !WorkerStopped() && !finish_writing(std::move(files.receiveFile)))
        outcome = TransferOutcome::WriteFailed;
    const DataMoved moved{outcome == TransferOutcome::Succeeded, TakeAmount(bytesReceived, start)};
    LogReport(ReportReceive(moved.amount, outcome));
    return moved;
}

void ForgetFilesWritten()
{
    filesWritten.clear();
}

bool WrittenByThisOperation(const std::wstring& name)
{
    return filesWritten.contains(WrittenPath(name));
}

OpenFiles CloseTransferFiles()
{
    const OpenFiles were_open{files.receiveFile != nullptr, files.sendFile != nullptr};
    files = {};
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
