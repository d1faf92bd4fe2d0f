#include "placeholder/about_dialog.h"

#include "placeholder/resource_ids.h"

const framework::MessageMap CAboutDlg::message_map{&Dialog::message_map, {}};

CAboutDlg::CAboutDlg() : Dialog{IDD_ABOUT} {}
