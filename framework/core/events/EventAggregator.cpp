#include "framework/core/events/EventAggregator.h"

namespace framework::core {
namespace {

auto EqualTo(const ISubscriberDescriptor& descriptor)
{
    return [&descriptor](const DescriptorPtr& other) { return other->Equals(descriptor); };
}

void Insert(std::vector<DescriptorPtr>& set, const DescriptorPtr& descriptor)
{
    std::erase_if(set, [](const DescriptorPtr& other) { return !other->IsAlive(); });
    if (std::ranges::none_of(set, EqualTo(*descriptor)))
        set.push_back(descriptor);
}

} // namespace

bool ISubscribersCollection::RemoveSubscriber(const SubscriptionToken& token)
{
    const auto descriptor = std::dynamic_pointer_cast<const ISubscriberDescriptor>(token);
    return descriptor && RemoveToken(*descriptor);
}

/// Never holds its own lock while it takes the aggregator's: a handler may use the scope from inside a publish.
class EventAggregator::Scope final : public IEventAggregatorScope {
public:
    explicit Scope(EventAggregator& aggregator) : eventAggregator_(&aggregator) {}
    ~Scope() override { Dispose(); }

    int SubscribersCount() const override
    {
        std::scoped_lock lock(mutex_);
        return static_cast<int>(tokens_.size());
    }

    void Dispose() override
    {
        std::unique_lock lock(mutex_);
        const std::vector<DescriptorPtr> tokens = std::exchange(tokens_, {});
        lock.unlock();
        for (const DescriptorPtr& token : tokens) {
            if (eventAggregator_)
                eventAggregator_->Remove(*token);
        }
    }

private:
    SubscriptionToken Add(DescriptorPtr descriptor) override
    {
        SubscriptionToken token = eventAggregator_->Add(descriptor);
        if (token) {
            std::scoped_lock lock(mutex_);
            Insert(tokens_, descriptor);
        }
        return token;
    }

    bool Remove(const ISubscriberDescriptor& descriptor) override
    {
        const bool wasRemoved = eventAggregator_->Remove(descriptor);
        if (wasRemoved)
            Forget(descriptor);
        return wasRemoved;
    }

    bool RemoveToken(const ISubscriberDescriptor& token) override
    {
        const bool wasRemoved = eventAggregator_->Remove(token);
        Forget(token);
        return wasRemoved;
    }

    void Forget(const ISubscriberDescriptor& descriptor)
    {
        std::scoped_lock lock(mutex_);
        std::erase_if(tokens_, EqualTo(descriptor));
    }

    Ref<EventAggregator> eventAggregator_;
    mutable std::mutex mutex_;
    std::vector<DescriptorPtr> tokens_;
};

int EventAggregator::SubscribersCount() const
{
    std::scoped_lock lock(mutex_);
    return static_cast<int>(std::ranges::count_if(subscribers_, &ISubscriberDescriptor::IsAlive));
}

std::unique_ptr<IEventAggregatorScope> EventAggregator::CreateScope()
{
    return std::make_unique<Scope>(*this);
}

SubscriptionToken EventAggregator::Add(DescriptorPtr descriptor)
{
    if (!descriptor->IsAlive())
        return nullptr;
    std::scoped_lock lock(mutex_);
    Insert(subscribers_, descriptor);
    return descriptor;
}

bool EventAggregator::Remove(const ISubscriberDescriptor& descriptor)
{
    std::scoped_lock lock(mutex_);
    return descriptor.IsAlive() && std::erase_if(subscribers_, EqualTo(descriptor)) > 0;
}

Task<> EventAggregator::Publish(const PublishedEvent& event)
{
    std::vector<Task<>> tasks;
    {
        std::scoped_lock lock(mutex_);
        for (const DescriptorPtr& subscriber : std::vector(subscribers_)) {
            if (!subscriber->IsAlive() || !subscriber->HandlesEvent(event))
                continue;
            if (HandlerTask task = subscriber->PublishEventAsync(event))
                tasks.push_back(std::move(*task));
        }
    }
    return Tasks::WhenAll(std::move(tasks));
}

} // namespace framework::core
