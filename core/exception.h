// Exception classes through which data and resource failures travel (thrown as pointers).
#pragma once

#include <exception>

class Exception : public std::exception {};

// A stream, a directory or a data reader cannot go on.
class IOException : public Exception {
public:
    const char* what() const noexcept override { return "IOException"; }
};

// An operating-system resource could not be created.
class RCException : public Exception {
public:
    const char* what() const noexcept override { return "RCException"; }
};

// Ends every handler: deletes the caught exception (null allowed).
void deleteException(Exception* e);
