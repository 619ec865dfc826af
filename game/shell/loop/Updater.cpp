/*
 * Keeps one list of weak entries for each update interface and runs each list in its own pass.
 * Registering and unregistering go through `Writable`, which leaves alone a vector that a running
 * pass still holds. Objects may therefore join or leave from inside their own update.
 */
#include "game/shell/loop/Updater.h"

namespace game::shell {
namespace {

template <class Interface>
using Entries = std::vector<Ref<Interface>>;

// A pass holds its own pointer to the vector, so a change made during it sees a count of 2 and
// replaces the list with a copy. Editing in place would invalidate the iterators of that pass.
// Entries of destroyed objects are dropped here too.
template <class Interface>
Entries<Interface>& Writable(std::shared_ptr<Entries<Interface>>& list)
{
    if (!list)
        list = std::make_shared<Entries<Interface>>();
    else if (list.use_count() > 1)
        list = std::make_shared<Entries<Interface>>(*list);
    std::erase_if(*list, [](const Ref<Interface>& entry) { return !entry; });
    return *list;
}

template <class Interface>
void Append(std::shared_ptr<Entries<Interface>>& list, Trackable* object)
{
    if (auto* target = dynamic_cast<Interface*>(object))
        Writable(list).emplace_back(target);
}

template <class Interface>
void RemoveLast(std::shared_ptr<Entries<Interface>>& list, Trackable* object)
{
    auto* target = dynamic_cast<Interface*>(object);
    if (!target)
        return;
    Entries<Interface>& entries = Writable(list);
    const auto last = std::find(entries.rbegin(), entries.rend(), target);
    // A reverse iterator's base lies one element further on. For A, B, A the match is index 2, its
    // base 3, and the base of the next one 2, which is erased.
    if (last != entries.rend())
        entries.erase(std::next(last).base());
}

/// Takes the list by value: that is the pass's own unchanging view.
template <class Interface>
void RunPass(std::shared_ptr<Entries<Interface>> list, void (Interface::*update)(float), float seconds)
{
    if (!list)
        return;
    for (const Ref<Interface>& entry : *list)
        if (Interface* target = entry.Get())
            (target->*update)(seconds);
}

} // namespace

void Updater::Register(Trackable* object)
{
    Append(onUpdate_, object);
    Append(onFixedUpdate_, object);
    Append(onLateUpdate_, object);
}

void Updater::Unregister(Trackable* object)
{
    RemoveLast(onUpdate_, object);
    RemoveLast(onFixedUpdate_, object);
    RemoveLast(onLateUpdate_, object);
}

void Updater::CustomUpdate(float deltaTime)
{
    RunPass(onUpdate_, &IUpdatable::CustomUpdate, deltaTime);
}

void Updater::CustomFixedUpdate(float fixedDeltaTime)
{
    RunPass(onFixedUpdate_, &IFixedUpdatable::CustomFixedUpdate, fixedDeltaTime);
}

void Updater::CustomLateUpdate(float deltaTime)
{
    RunPass(onLateUpdate_, &ILateUpdatable::CustomLateUpdate, deltaTime);
}

Routine RegisterAtEndOfFrame(Trackable* object)
{
    co_await EndOfFrame();
    Updater::Instance().Register(object);
}

} // namespace game::shell
