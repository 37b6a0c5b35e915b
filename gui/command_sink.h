// What the GUI hands command codes to (the application's state), so that the GUI needs
// nothing from the layers above it.
#pragma once

class CommandSink {
public:
    virtual void handleCommand(int code) = 0;

protected:
    ~CommandSink() = default;
};
