// The application the shell starts in tests: a state whose answers the tests set.
#include "app/app_main.h"
#include "app/game_application.h"
#include "fake_shell_platform.h"

Application* createApplication(Renderer* r) { return new GameApplication(r, new LoggingState); }
