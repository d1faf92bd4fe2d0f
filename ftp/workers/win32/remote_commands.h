// The workers behind the buttons of the remote pane. Each works on the selection, or asks for a name when there is
// none.
#pragma once

namespace vorp {

void RemoteCwdThread();
void RemoteMkdirThread();
void RemoteRmdirThread();
void RemoteRenameThread();
void RemoteDeleteThread();
void ViewThread();
void RefreshThread();

}  // namespace vorp
