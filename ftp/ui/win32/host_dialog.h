// "Host Configuration": chooses, edits, saves and deletes profiles, before every connection.
#pragma once

namespace vorp {

/// Tells whether to connect. If so, `session` holds what the user chose.
bool RunHostDialog();

}  // namespace vorp
