#include "placeholder/mainfrm.h"

const framework::RuntimeClass CMainFrame::runtime_class{"CMainFrame", framework::construct<CMainFrame>};
const framework::MessageMap CMainFrame::message_map{&Frame::message_map, {}};
