#include "placeholder/framework/application.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    return framework::application().run();
}
