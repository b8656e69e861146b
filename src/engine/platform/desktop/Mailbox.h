#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

/// Work that one thread leaves for another.
class Mailbox {
public:
    void Post(std::function<void()> job) {
        const std::lock_guard lock(m_Mutex);
        m_Jobs.push_back(std::move(job));
    }

    /// Runs what has been posted, in order, on the calling thread.
    void Deliver() {
        std::vector<std::function<void()>> jobs;
        {
            const std::lock_guard lock(m_Mutex);
            jobs.swap(m_Jobs);
        }
        for (const auto& job : jobs)
            job();
    }

private:
    std::mutex m_Mutex;
    std::vector<std::function<void()>> m_Jobs;
};

} // namespace Engine
