#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace kolvara {

// Runs producers on threads of their own and hands what they pass on to
// consume() on the calling thread: reading a table and writing a file
// overlap on two cores. Each producer gives its items in order; several are
// merged into one order by less(). At most a few batches wait per producer,
// so the memory held stays small however long the table is. An exception
// from any side stops all and is rethrown here, after every thread has ended.
template <typename Item>
class ReadAhead {
public:
    using Pass = std::function<void(Item&&)>;
    using Producer = std::function<void(const Pass&)>;
    using Less = std::function<bool(const Item&, const Item&)>;
    using Consume = std::function<void(const Item&)>;

    static void run(const Producer& produce, const Consume& consume) { run({produce}, Less(), consume); }

    static void run(const std::vector<Producer>& producers, const Less& less, const Consume& consume)
    {
        std::vector<std::unique_ptr<Channel>> channels;
        std::vector<std::thread> threads;
        for (const Producer& produce : producers) {
            channels.push_back(std::make_unique<Channel>());
            Channel* channel = channels.back().get();
            threads.emplace_back([channel, &produce] { channel->produceAll(produce); });
        }
        const auto stopAll = [&] {
            for (auto& channel : channels)
                channel->stop();
            for (std::thread& thread : threads)
                thread.join();
        };
        try {
            merge(channels, less, consume);
        } catch (...) {
            stopAll();
            throw;
        }
        stopAll();
    }

private:
    static constexpr std::size_t kBatchSize = 256;
    static constexpr std::size_t kBatchesWaiting = 4;
    struct Stopped {};

    class Channel {
    public:
        void produceAll(const Producer& produce)
        {
            std::vector<Item> batch;
            try {
                produce([this, &batch](Item&& item) {
                    batch.push_back(std::move(item));
                    if (batch.size() == kBatchSize)
                        hand(batch);
                });
                hand(batch);
            } catch (const Stopped&) {
            } catch (...) {
                const std::lock_guard lock(m_mutex);
                m_failure = std::current_exception();
            }
            const std::lock_guard lock(m_mutex);
            m_produced = true;
            m_changed.notify_all();
        }

        void stop()
        {
            const std::lock_guard lock(m_mutex);
            m_stopped = true;
            m_changed.notify_all();
        }

        // The channel's next item, waiting for it; nullptr when the producer
        // is done. Rethrows the producer's failure.
        const Item* head()
        {
            if (m_next < m_current.size())
                return &m_current[m_next];
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this] { return !m_waiting.empty() || m_produced; });
            if (m_failure)
                std::rethrow_exception(m_failure);
            if (m_waiting.empty())
                return nullptr;
            m_current = std::move(m_waiting.front());
            m_waiting.pop_front();
            m_next = 0;
            m_changed.notify_all();
            return &m_current[0];
        }

        void advance() { ++m_next; }

    private:
        void hand(std::vector<Item>& batch)
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this] { return m_stopped || m_waiting.size() < kBatchesWaiting; });
            if (m_stopped)
                throw Stopped{};
            if (!batch.empty())
                m_waiting.push_back(std::move(batch));
            batch.clear();
            m_changed.notify_all();
        }

        std::mutex m_mutex;
        std::condition_variable m_changed;
        std::deque<std::vector<Item>> m_waiting;
        bool m_produced = false;
        bool m_stopped = false;
        std::exception_ptr m_failure;
        // The consumer's side: the batch it takes items from.
        std::vector<Item> m_current;
        std::size_t m_next = 0;
    };

    static void merge(const std::vector<std::unique_ptr<Channel>>& channels, const Less& less, const Consume& consume)
    {
        for (;;) {
            Channel* least = nullptr;
            const Item* leastItem = nullptr;
            for (const auto& channel : channels) {
                const Item* item = channel->head();
                if (item && (!leastItem || less(*item, *leastItem))) {
                    least = channel.get();
                    leastItem = item;
                }
            }
            if (!least)
                return;
            consume(*leastItem);
            least->advance();
        }
    }
};

}  // namespace kolvara
