// Counting semaphore over the operating system's (host: a mutex and condition variable).
#pragma once

class Semaphore {
public:
    explicit Semaphore(int count);  // initial and maximum count; 0 means 1; throws RCException*
    ~Semaphore();
    Semaphore(const Semaphore&) = delete;
    Semaphore& operator=(const Semaphore&) = delete;

    bool wait();     // takes one count, waiting in 10 ms slices; false when the wait itself failed
    void release();  // gives one count back

private:
    void* handle_;
};
