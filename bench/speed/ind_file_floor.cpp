// The least that any terminal must do for an IND$FILE transfer, to measure Quelby against. It connects, and answers
// each request of the host as it comes: a block from the host is written to the file, one for the host is read from
// it, and either is shown in a dialog's status field before the answer goes. It negotiates nothing and checks nothing.
//
// Usage: ind_file_floor PORT FILE
#include "bench/speed/ind_file_floor.h"
#include "bench/speed/loopback.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

namespace {

enum Argument { Port = 1, FileName, ArgumentCount };

using Bytes = std::vector<std::uint8_t>;
using Request = std::span<const std::uint8_t>;

constexpr std::uint8_t iac = 0xFF;
constexpr std::uint8_t end_of_record = 0xEF;
constexpr std::uint8_t telnet_do = 0xFD;
constexpr std::uint8_t telnet_wont = 0xFC;

constexpr std::uint8_t write_structured_field = 0xF3;
constexpr std::uint8_t structured_field_aid = 0x88;
constexpr std::uint8_t file_transfer = 0xD0;

constexpr std::size_t field_head_size = 3;  ///< The length and the identifier.

enum RequestType : std::uint8_t { Open = 0x00, Close = 0x41, Get = 0x46, Insert = 0x47 };
constexpr std::uint8_t data_block = 0x04;

/// The second byte of an answer.
enum AnswerKind : std::uint8_t { Block = 0x05, Error = 0x08, Acknowledged = 0x09 };

// An answer's parameters begin with a tag and their length, which counts both.
constexpr std::uint8_t block_number_tag = 0x63;
constexpr std::uint8_t block_number_length = 6;
constexpr std::uint8_t error_tag = 0x69;
constexpr std::uint8_t error_length = 4;
constexpr std::uint8_t end_of_file = 0x22;
constexpr std::array<std::uint8_t, 3> uncompressed_data_tag{0xC0, 0x80, 0x61};
constexpr std::size_t open_host_reads = 11;  ///< The byte that tells the direction of an open.
constexpr std::size_t open_name = 25;
constexpr std::string_view data_file = "FT:DATA";

// A block's data parameter: its tag, and a length that counts these five bytes.
constexpr std::size_t block_length = 5;  ///< Its place in an insert, after the type and the subtype.
constexpr std::size_t block_data = 7;
constexpr std::size_t block_parameter_size = 5;
constexpr std::size_t largest_block = 1981;

std::FILE* file = nullptr;
const char* file_name = nullptr;
std::uint32_t block = 1;
long long bytes = 0;

void put(Bytes& out, std::initializer_list<std::uint8_t> values)
{
    for (const std::uint8_t value : values)
        out.push_back(value);
}

void put_word(Bytes& out, std::size_t value)
{
    put(out, {static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)});
}

void put_block_number(Bytes& out)
{
    for (const int shift : {24, 16, 8, 0})
        out.push_back(static_cast<std::uint8_t>(block >> shift));
    ++block;
}

/// The AID and the head of the structured field, whose length `finished` fills in.
Bytes answer(std::initializer_list<std::uint8_t> body)
{
    Bytes record{structured_field_aid, 0, 0, file_transfer};
    put(record, body);
    return record;
}

Bytes finished(Bytes record)
{
    const std::size_t length = record.size() - 1;
    record[1] = static_cast<std::uint8_t>(length >> 8);
    record[2] = static_cast<std::uint8_t>(length);
    return record;
}

void show(HWND dialog, const char* action)
{
    const std::string text =
        std::string{action} + " block: " + std::to_string(block) + ", bytes: " + std::to_string(bytes);
    SetDlgItemTextA(dialog, IDC_FLOOR_STATUS, text.c_str());
}

Bytes open_file(Request request)
{
    block = 1;
    bytes = 0;
    const bool is_data = request.size() >= open_name + data_file.size() &&
                         std::equal(data_file.begin(), data_file.end(), request.begin() + open_name);
    if (is_data)
        file = std::fopen(file_name, request[open_host_reads] ? "rb" : "wb");
    return finished(answer({Open, Acknowledged}));
}

Bytes close_file()
{
    if (file)
        std::fclose(file);
    file = nullptr;
    return finished(answer({Close, Acknowledged}));
}

Bytes receive_block(HWND dialog, Request request)
{
    std::size_t size = 0;
    if (request.size() >= block_data) {
        const std::size_t length = request[block_length] << 8 | request[block_length + 1];
        size = std::min(length - block_parameter_size, request.size() - block_data);
    }
    bytes += static_cast<long long>(size);
    if (file)
        std::fwrite(request.data() + block_data, 1, size, file);
    show(dialog, "Received");
    Bytes reply = answer({Insert, Block, block_number_tag, block_number_length});
    put_block_number(reply);
    return finished(reply);
}

Bytes send_block(HWND dialog)
{
    std::uint8_t data[largest_block];
    const std::size_t size = file ? std::fread(data, 1, sizeof data, file) : 0;
    if (size == 0)
        return finished(answer({Get, Error, error_tag, error_length, end_of_file, 0x00}));
    bytes += static_cast<long long>(size);
    show(dialog, "Sending");
    Bytes reply = answer({Get, Block, block_number_tag, block_number_length});
    put_block_number(reply);
    reply.insert(reply.end(), uncompressed_data_tag.begin(), uncompressed_data_tag.end());
    put_word(reply, size + block_parameter_size);
    for (std::size_t index = 0; index < size; ++index)
        reply.push_back(data[index]);
    return finished(reply);
}

Bytes answer_request(HWND dialog, Request request)
{
    if (request.empty())
        return {};
    if (request[0] == Open)
        return open_file(request);
    if (request[0] == Close)
        return close_file();
    if (request[0] == Insert && request.size() > 1 && request[1] == data_block)
        return receive_block(dialog, request);
    if (request[0] == Get)
        return send_block(dialog);
    return {};
}

/// At most one of a record's requests has an answer.
Bytes answer_record(HWND dialog, const Bytes& record)
{
    Bytes reply;
    if (record.empty() || record[0] != write_structured_field)
        return reply;
    const std::span<const std::uint8_t> fields{record.begin() + 1, record.end()};
    for (std::size_t start = 0; start + field_head_size < fields.size();) {
        const std::size_t length = fields[start] << 8 | fields[start + 1];
        if (length <= field_head_size || start + length > fields.size())
            break;
        if (fields[start + 2] == file_transfer) {
            Bytes given = answer_request(dialog, fields.subspan(start + field_head_size, length - field_head_size));
            if (!given.empty())
                reply = std::move(given);
        }
        start += length;
    }
    return reply;
}

void send_all(SOCKET host, const Bytes& wire)
{
    for (std::size_t sent = 0; sent < wire.size();) {
        const int count =
            send(host, reinterpret_cast<const char*>(wire.data() + sent), static_cast<int>(wire.size() - sent), 0);
        if (count <= 0)
            std::exit(EXIT_FAILURE);
        sent += count;
    }
}

void send_record(SOCKET host, const Bytes& record)
{
    Bytes wire;
    for (const std::uint8_t byte : record) {
        wire.push_back(byte);
        if (byte == iac)
            wire.push_back(iac);
    }
    put(wire, {iac, end_of_record});
    send_all(host, wire);
}

INT_PTR CALLBACK dialog_proc(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

/// Lets the dialog paint what it was given.
void pump_messages()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

/// Takes a record apart from the telnet commands around it. The only question that the host asks is DO TIMING-MARK.
class Receiver {
public:
    explicit Receiver(SOCKET host) : host_{host} {}

    bool next_record(Bytes& record)
    {
        record.clear();
        for (;;) {
            std::uint8_t byte = 0;
            if (!take(byte))
                return false;
            if (byte != iac) {
                record.push_back(byte);
                continue;
            }
            if (!take(byte))
                return false;
            if (byte == end_of_record)
                return true;
            if (byte == iac) {
                record.push_back(iac);
            }
            else if (byte == telnet_do) {
                std::uint8_t option = 0;
                if (!take(option))
                    return false;
                send_all(host_, {iac, telnet_wont, option});
            }
        }
    }

private:
    bool take(std::uint8_t& byte)
    {
        if (next_ == filled_) {
            const int count = recv(host_, reinterpret_cast<char*>(area_.data()), static_cast<int>(area_.size()), 0);
            if (count <= 0)
                return false;
            next_ = 0;
            filled_ = static_cast<std::size_t>(count);
        }
        byte = area_[next_++];
        return true;
    }

    SOCKET host_;
    std::vector<std::uint8_t> area_ = std::vector<std::uint8_t>(65536);
    std::size_t next_ = 0;
    std::size_t filled_ = 0;
};

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    if (__argc != ArgumentCount)
        return EXIT_FAILURE;
    file_name = __argv[FileName];
    const HWND dialog = CreateDialogParamA(instance, MAKEINTRESOURCEA(IDD_FLOOR), nullptr, dialog_proc, 0);
    // Without the focus, which would go to its one field, and make the field draw a caret at each update.
    ShowWindow(dialog, SW_SHOWNOACTIVATE);
    const SOCKET host = connect_to_loopback(std::atoi(__argv[Port]));

    Receiver receiver{host};
    for (Bytes record; receiver.next_record(record);) {
        if (const Bytes reply = answer_record(dialog, record); !reply.empty())
            send_record(host, reply);
        pump_messages();
    }
    return EXIT_SUCCESS;
}
