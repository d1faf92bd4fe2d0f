// The top-level window of a session.
#pragma once

#include "common/handles.h"

constexpr const char* terminal_class_name = "3270class";

/// 0 on failure.
ATOM register_term_class(const char* class_name);

/// The window is hidden at first. None on failure.
HWND create_term_window(const char* class_name);
