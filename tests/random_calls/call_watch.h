// Watches a sequence of calls from a thread of its own: it answers the dialogs that a call shows, and ends
// the process, saying which call it was, when one runs past its time or crashes.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace random_calls {

class CallWatch {
public:
    explicit CallWatch(std::chrono::seconds limit);
    CallWatch(const CallWatch&) = delete;
    CallWatch& operator=(const CallWatch&) = delete;
    ~CallWatch();

    /// `what` is printed if the call does not come back in time, or crashes.
    void begin(std::string what);
    void end();

private:
    void watch();

    std::chrono::seconds limit_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string current_;
    std::chrono::steady_clock::time_point started_;
    bool calling_ = false;
    bool newCall_ = false;
    bool stopping_ = false;
    void* caller_ = nullptr;  // the handle of the thread that makes the calls
    std::thread thread_;
};

}  // namespace random_calls
