// Counts what a running program holds, and prints it as JSON. GetGuiResources and GetProcessHandleCount always give 0
// under Wine, so each count is taken from the table in which Wine keeps the objects.
//
// Usage: census WINDOWS_PROCESS_ID
#include "common/handles.h"

#include <winternl.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <span>
#include <vector>

namespace {

constexpr ULONG handle_list_size = 16 << 20;

/// Where a 64-bit process environment block points to the table of GDI objects.
constexpr std::size_t gdi_table_offset = 0xF8;
constexpr std::size_t gdi_table_entries = 0x10000;

struct GdiTableEntry {
    std::uint64_t object;
    std::uint32_t owner;
    std::uint16_t uniqueness;
    std::uint8_t type;  ///< 0 in a free entry.
    std::uint8_t flags;
    std::uint64_t user_pointer;
};

// The low word of a USER handle is its slot in one table for the whole desktop; the high word counts the slot's uses.
constexpr WORD first_user_handle = 0x20;
constexpr WORD user_handle_step = 2;
constexpr WORD first_use = 1;

void require(bool succeeded, const char* step)
{
    if (!succeeded) {
        std::printf("unable to %s\n", step);
        std::exit(EXIT_FAILURE);
    }
}

/// Files, sockets, threads, events and registry keys.
int count_kernel_handles(DWORD process_id)
{
    std::vector<BYTE> buffer(handle_list_size);
    require(NT_SUCCESS(NtQuerySystemInformation(SystemHandleInformation, buffer.data(), handle_list_size, nullptr)),
            "list the kernel handles");
    const auto* list = reinterpret_cast<const SYSTEM_HANDLE_INFORMATION*>(buffer.data());
    return std::ranges::count(std::span{list->Handle, list->Count}, process_id, &SYSTEM_HANDLE_ENTRY::OwnerPid);
}

/// Device contexts, bitmaps, pens, brushes, fonts and regions. Under Wine each process has a table of its own.
int count_gdi_objects(DWORD process_id)
{
    const UniqueHandle process{OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, process_id)};
    PROCESS_BASIC_INFORMATION basics{};
    require(NT_SUCCESS(NtQueryInformationProcess(process.get(), ProcessBasicInformation, &basics, sizeof basics, {})),
            "find the process");

    void* table = nullptr;
    std::vector<GdiTableEntry> entries(gdi_table_entries);
    const BYTE* pointer_to_table = reinterpret_cast<const BYTE*>(basics.PebBaseAddress) + gdi_table_offset;
    require(ReadProcessMemory(process.get(), pointer_to_table, &table, sizeof table, nullptr) &&
                ReadProcessMemory(process.get(), table, entries.data(), std::span{entries}.size_bytes(), nullptr),
            "read the table of GDI objects");
    return std::ranges::count_if(entries, [](const GdiTableEntry& entry) { return entry.type != 0; });
}

/// Windows, menus, icons and cursors, of all programs together. Free slots are given out before the table grows, so
/// once a new menu gets a slot that was never used, all those below it that we don't hold are in use by others.
int count_user_objects()
{
    std::vector<UniqueResource<HMENU, DestroyMenu>> menus;
    for (;;) {
        const HMENU menu = menus.emplace_back(CreateMenu()).get();
        require(menu != nullptr, "create a menu");
        if (HIWORD(menu) == first_use)
            return (LOWORD(menu) - first_user_handle) / user_handle_step + 1 - static_cast<int>(menus.size());
    }
}

}  // namespace

int main(int count, char** arguments)
{
    require(count == 2, "go on without a process id");
    const DWORD process_id = std::atoi(arguments[1]);
    std::printf(R"({"kernel handles": %d, "GDI objects": %d, "USER objects": %d})", count_kernel_handles(process_id),
                count_gdi_objects(process_id), count_user_objects());
}
