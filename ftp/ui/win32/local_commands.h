// The buttons of the local pane. Each works on the selection, or asks for a name when there is none.
#pragma once

namespace vorp {

void LocalGoTo();
void LocalCreate();
void LocalRemove();
void LocalView();
void LocalRename();
void LocalDelete();

}  // namespace vorp
