// The workers that send and receive the selected directories with all that lies below them. They walk both sides
// together, through the panes, so the masks choose the files as they do for the user.
#pragma once

namespace vorp {

void SendDirsThread();
void RecvDirsThread();

}  // namespace vorp
