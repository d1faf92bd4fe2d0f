// Orvanta's About box.
#pragma once

#include "placeholder/framework/dialog.h"

class CAboutDlg : public framework::Dialog {
public:
    CAboutDlg();

    const framework::MessageMap& GetMessageMap() const override { return message_map; }

protected:
    void DoDataExchange(Exchange direction) override { Dialog::DoDataExchange(direction); }

private:
    static const framework::MessageMap message_map;
};
