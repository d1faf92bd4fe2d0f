// "Vorp Options". It can be opened while a remote operation runs; a change applies from its next use.
#pragma once

namespace vorp {

void RunOptionsDialog();

}  // namespace vorp
