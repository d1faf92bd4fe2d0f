// Orvanta holds the place of the telnet program: it opens an empty window and says that the feature is still to come.
#pragma once

#include "placeholder/framework/application.h"

class CVonnelApp : public framework::Application {
public:
    CVonnelApp();

    const framework::MessageMap& GetMessageMap() const override { return message_map; }
    bool InitInstance() override;

private:
    static const framework::MessageMap message_map;

    void OnAppAbout();
};
