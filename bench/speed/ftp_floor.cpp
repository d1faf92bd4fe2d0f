// The least that any FTP client must do to move a file in Vorp's blocks, to measure Vorp against: blocking sockets, no
// window, no second thread. It prints the seconds from the first command of the transfer to its last reply.
//
// Usage: ftp_floor PORT RETR|STOR FILE
#include "bench/speed/loopback.h"
#include "common/file_block.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {

enum Argument { Port = 1, Verb, FileName, ArgumentCount };

constexpr char first_failure_digit = '4';

SOCKET control = INVALID_SOCKET;

/// The server's replies are single lines. A refusal ends the program.
void read_reply()
{
    std::string line;
    for (char byte = 0; byte != '\n' && recv(control, &byte, 1, 0) == 1;)
        line += byte;
    if (line.empty() || line[0] >= first_failure_digit) {
        std::printf("refused: %s", line.c_str());
        std::exit(EXIT_FAILURE);
    }
}

void command(const std::string& text)
{
    const std::string line = text + "\r\n";
    send(control, line.data(), static_cast<int>(line.size()), 0);
    read_reply();
}

SOCKET open_data_connection(const std::string& transfer_command)
{
    const SOCKET listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = loopback_address(0);
    int size = sizeof address;
    bind(listener, reinterpret_cast<const sockaddr*>(&address), size);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    listen(listener, 1);

    const u_short port = ntohs(address.sin_port);
    command("PORT 127,0,0,1," + std::to_string(HIBYTE(port)) + ',' + std::to_string(LOBYTE(port)));
    command(transfer_command);
    return accept(listener, nullptr, nullptr);
}

void receive_file(SOCKET data, const char* name)
{
    std::FILE* file = std::fopen(name, "wb");
    static char block[file_block_size];
    for (int size; (size = recv(data, block, sizeof block, 0)) > 0;)
        std::fwrite(block, size, 1, file);
    std::fclose(file);
}

void send_file(SOCKET data, const char* name)
{
    std::FILE* file = std::fopen(name, "rb");
    static char block[file_block_size];
    while (const std::size_t size = std::fread(block, 1, sizeof block, file))
        send(data, block, static_cast<int>(size), 0);
    std::fclose(file);
}

}  // namespace

int main(int count, char** arguments)
{
    if (count != ArgumentCount)
        return EXIT_FAILURE;
    control = connect_to_loopback(std::atoi(arguments[Port]));
    read_reply();
    for (const char* line : {"USER anonymous", "PASS floor", "TYPE I"})
        command(line);

    const std::string verb = arguments[Verb];
    const auto start = std::chrono::steady_clock::now();
    const SOCKET data = open_data_connection(verb + ' ' + arguments[FileName]);
    (verb == "RETR" ? receive_file : send_file)(data, arguments[FileName]);
    closesocket(data);
    read_reply();
    std::printf("%f\n", std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}
