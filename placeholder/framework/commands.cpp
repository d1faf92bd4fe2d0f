#include "placeholder/framework/commands.h"

namespace framework {

const MessageMap CommandTarget::message_map{nullptr, {}};

bool CommandTarget::run_command(UINT command)
{
    const CommandHandler* handler = find_handler(command);
    if (handler)
        handler->run(*this, command);
    return handler != nullptr;
}

const CommandHandler* CommandTarget::find_handler(UINT command) const
{
    for (const MessageMap* map = &GetMessageMap(); map; map = map->base) {
        for (const CommandHandler& handler : map->handlers) {
            if (command >= handler.first_command && command <= handler.last_command)
                return &handler;
        }
    }
    return nullptr;
}

}  // namespace framework
