// Message maps: each class lists the commands of menus, accelerators and buttons that it handles.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

namespace framework {

class CommandTarget;

struct CommandHandler {
    UINT first_command;
    UINT last_command;
    std::function<void(CommandTarget&, UINT command)> run;
};

struct MessageMap {
    /// The base class's map, searched for a command that is not among the handlers.
    const MessageMap* base;
    std::vector<CommandHandler> handlers;
};

class CommandTarget {
public:
    virtual ~CommandTarget() = default;

    virtual const MessageMap& GetMessageMap() const = 0;

    bool handles(UINT command) const { return find_handler(command) != nullptr; }
    /// False when the command has no handler here.
    bool run_command(UINT command);

protected:
    /// Empty: the root of all maps.
    static const MessageMap message_map;

private:
    const CommandHandler* find_handler(UINT command) const;
};

template <typename Target>
CommandHandler on_command(UINT command, void (Target::*member)())
{
    return {command, command, [member](CommandTarget& target, UINT) { (static_cast<Target&>(target).*member)(); }};
}

/// The member is told the command's place in the range, from 0.
template <typename Target>
CommandHandler on_commands(UINT first, UINT last, void (Target::*member)(std::size_t))
{
    return {first, last,
            [=](CommandTarget& target, UINT command) { (static_cast<Target&>(target).*member)(command - first); }};
}

}  // namespace framework
