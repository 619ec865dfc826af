/*
 * Checks the service container by registering small types, looking them up and reading what comes
 * back, then does the same for constructor injection, the descriptor check, type display names and
 * the static Services functions. The container tests each build their own ServiceContainer, so one
 * test's registrations cannot answer another's lookups. HandPump reports a pressure of 1 and
 * LitPump 2, which turns the question of which binding answered into a plain number. Refusals go
 * through Thrown, whose result is compared with the message text, so a changed wording breaks
 * these tests as surely as changed behaviour.
 */
#include "framework/core/Errors.h"
#include "framework/core/container/EngineFluentDescriptor.h"
#include "framework/core/container/ServiceContainer.h"
#include "framework/core/container/ServiceDescriptorExtensions.h"
#include "framework/core/container/TypeNameHelper.h"
#include "framework/core/container/engine/ServiceEntity.h"
#include "framework/core/services/Services.h"
#include "tests/support/Thrown.h"

#include <gtest/gtest.h>

namespace sample {

// Lives outside the framework namespace and has two type parameters and a nested type, so one
// template gives the display name test a namespace, arguments and nesting to write.
template <class, class>
struct Pair {
    struct Inner {};
};

} // namespace sample

namespace framework::core {
namespace {

using std::make_shared;
using std::shared_ptr;
using tests::Thrown;
constexpr auto kExclusive = ServiceBindingOptions::Exclusive;

struct IPump {
    virtual ~IPump() = default;
    virtual int Pressure() const = 0;
};
struct ILamp {
    virtual ~ILamp() = default;
};
struct HandPump : IPump {
    int Pressure() const override { return 1; }
};
/// The pump is its second base, so a wrong pointer adjustment shows.
struct LitPump : ILamp, IPump {
    int Pressure() const override { return 2; }
};
struct Torch : ILamp {};

// Shortens the binding lists below. With no argument the options are value-initialised, so a
// binding is exclusive only where a test asks for it.
template <class Abstraction>
ServiceBinding To(ServiceBindingOptions options = {})
{
    return {ServiceType::Of<Abstraction>(), options};
}

TEST(ServiceContainer, AnswersWithTheLatestBindingOrWithAllOfThemInOrder)
{
    ServiceContainer container;
    // A new container already counts three entries of its own. Totals elsewhere build on that: one
    // accepted registration makes 4.
    EXPECT_EQ(container.Count(), 3);
    EXPECT_EQ(container.GetService<IServiceContainer>()->Count(), 3);
    // The optional lookups answer a missing service with something that tests false, and the
    // required form throws. Callers of GetServices therefore have to test the result before they
    // walk it.
    EXPECT_FALSE(container.GetService<IPump>());
    EXPECT_FALSE(container.GetServices<IPump>());
    EXPECT_EQ(Thrown<InvalidOperationError>([&] { container.GetRequiredServices<IPump>(); }),
              "There is no service of type 'framework.core.IPump'.");

    // Kept in a variable because the removal further down needs this very descriptor.
    const ServiceDescriptor later(make_shared<LitPump>(), {To<IPump>()});
    AddSingletonService<HandPump, IPump>(container);
    container.AddService(later);
    // HandPump was bound first and LitPump second, so the single lookup gives 2, while the list
    // keeps registration order and starts with 1.
    EXPECT_EQ(container.GetRequiredService<IPump>()->Pressure(), 2);
    const ServiceList<IPump> all = container.GetRequiredServices<IPump>();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->Pressure(), 1);

    // This descriptor has the same class and binding but wraps another LitPump, and it removes
    // nothing. After the real one is removed, the earlier HandPump binding answers again with 1.
    EXPECT_FALSE(container.RemoveService(ServiceDescriptor(make_shared<LitPump>(), {To<IPump>()})));
    EXPECT_TRUE(container.RemoveService(later));
    EXPECT_EQ(container.GetService<IPump>()->Pressure(), 1);
}

TEST(ServiceContainer, ARefusedRegistrationLeavesNothingBehind)
{
    ServiceContainer container;
    AddSingletonService<HandPump, IPump>(container, kExclusive);
    // ILamp is free and is bound first; the refusal comes from IPump, which HandPump holds
    // exclusively. The order matters, since it would expose a registration that kept its first
    // binding after the second had failed.
    EXPECT_EQ(Thrown<InvalidOperationError>(
                  [&] { CreateService<LitPump>(container).BindTo<ILamp>().BindTo<IPump>().AsSingleton(); }),
              "Unable to make a binding between a service of type 'framework.core.LitPump' and a service abstraction "
              "of type 'framework.core.IPump' because the abstraction is already reserved by another service and "
              "marked as exclusive.");
    EXPECT_FALSE(container.GetService<ILamp>());
    // Three built-in entries plus HandPump make 4, so the refused LitPump was not counted either.
    EXPECT_EQ(container.Count(), 4);

    AddSingletonService<Torch, ILamp>(container);
    // Exclusivity is refused from the other side too: Torch already serves ILamp, so a newcomer
    // cannot claim the abstraction for itself alone.
    EXPECT_TRUE(Thrown<InvalidOperationError>([&] {
                    AddSingletonService<LitPump, ILamp>(container, kExclusive);
                }).starts_with("Unable to make an exclusive binding"));
    // Torch is already bound to ILamp as a singleton, and registering the same pair again is
    // refused even with another lifetime.
    EXPECT_TRUE(Thrown<InvalidOperationError>([&] {
                    AddScopedService<Torch, ILamp>(container);
                }).starts_with("Unable to add a new service of type 'framework.core.Torch'."));
    // No implementation type, instance or factory is given here, which is reported as a bad
    // argument and not as a clash of bindings.
    EXPECT_THROW(CreateService(container).BindTo<ILamp>().AsSingleton(), ArgumentError);
}

TEST(ServiceContainer, AnObjectOfAnotherTypeIsNoAnswerAndSpoilsAList)
{
    ServiceContainer container;
    // Torch is no IPump, yet the registration goes through, so the mismatch shows only at lookup.
    // The optional single lookup then counts it as absent, the required one throws, and the list
    // lookup throws a cast error instead of leaving the entry out.
    CreateService(container, make_shared<Torch>()).BindTo<IPump>().AsSingleton();
    EXPECT_FALSE(container.GetService<IPump>());
    EXPECT_THROW(container.GetRequiredService<IPump>(), InvalidOperationError);
    EXPECT_THROW(container.GetServices<IPump>(), InvalidCastError);
}

TEST(ServiceContainer, LifetimesDecideWhoSharesAnObject)
{
    ServiceContainer container;
    // One registration serves two abstractions, so within a scope both must lead to the same
    // LitPump.
    CreateService<LitPump>(container).BindTo<IPump>().BindTo<ILamp>().AsScoped();
    AddSingletonService<HandPump, HandPump>(container);
    AddTransientService<Torch, Torch>(container, [](IServiceProvider&) { return make_shared<Torch>(); });
    const auto first = container.CreateScope();
    const auto second = container.CreateScope();

    // The two base subobjects of a LitPump have different addresses, so the pump pointer is cast
    // across to ILamp before the comparison.
    EXPECT_EQ(dynamic_cast<ILamp*>(first->GetService<IPump>().get()), first->GetService<ILamp>().get());
    EXPECT_NE(first->GetService<IPump>(), second->GetService<IPump>());
    // The container keeps scoped objects of its own, apart from those of the scopes it creates.
    EXPECT_NE(first->GetService<IPump>(), container.GetService<IPump>());
    EXPECT_EQ(first->GetService<HandPump>(), second->GetService<HandPump>());
    EXPECT_NE(first->GetService<Torch>(), first->GetService<Torch>());
}

// Collects one letter for each disposal, in order. It outlives a single container, so each round
// of the test clears it first.
std::string disposed;

// The letter is a template argument, which makes every resource a separate class that can be
// registered for IDisposable beside the others.
template <char Name>
struct Resource : IDisposable {
    void Dispose() override { disposed += Name; }
};

TEST(ServiceContainer, AScopeDisposesWhatItMadeLastFirstAndOnce)
{
    for (const bool capturesTransients : {false, true}) {
        disposed.clear();
        ServiceContainer container({.captureDisposableTransientServices = capturesTransients});
        AddScopedService<Resource<'a'>, IDisposable>(container);
        AddTransientService<Resource<'t'>, IDisposable>(container);
        AddSingletonService<Resource<'s'>, IDisposable>(container);
        AddSingletonService<Resource<'i'>, IDisposable>(container, make_shared<Resource<'i'>>());
        AddScopedService<Resource<'b'>, IDisposable>(container);
        const auto scope = container.CreateScope();
        // Resolves all five in registration order: a, t, s, i, b. Nothing would be made, and so
        // nothing disposed, without this call.
        scope->GetServices<IDisposable>();

        scope->Dispose();
        // The second call must add no letters to the log.
        scope->Dispose();
        EXPECT_EQ(Thrown<ObjectDisposedError>([&] { scope->GetService<IPump>(); }), "IServiceProvider");
        container.Dispose();
        // The scope goes backwards through what it made: b, then t if transients are captured,
        // then a. The singleton s waits for the container, which gives "btas" or "bas". The i
        // never appears, because that object was handed in ready made.
        EXPECT_EQ(disposed, capturesTransients ? "btas" : "bas");
        // IPump was never registered, so the error also shows that the disposed check comes before
        // the search. Scope and container each report their own interface name.
        EXPECT_EQ(Thrown<ObjectDisposedError>([&] { container.GetService<IPump>(); }), "IServiceContainer");
    }
}

struct Mine {
    using Constructors =
        ServiceConstructors<Constructor<ServiceList<IPump>>, Constructor<ServiceList<IPump>, shared_ptr<ILamp>>>;
    explicit Mine(ServiceList<IPump> pumps) : summary(std::to_string(pumps.size()) + " pumps") {}
    // Delegates to the shorter constructor, so the summary always begins with the pump count and
    // the ending tells which constructor ran.
    Mine(ServiceList<IPump> pumps, shared_ptr<ILamp> lamp) : Mine(pumps) { summary += lamp ? ", lit" : ", dark"; }
    std::string summary;
};

TEST(ConstructorInjection, TakesTheLongestConstructorThatCanBeServed)
{
    // Builds a container with just the chosen services and returns the summary, which is copied
    // out before the container goes.
    const auto build = [](bool hasPumps, bool hasLamp, bool injectsDefaults) {
        ServiceContainer container({.allowToInjectDefaults = injectsDefaults});
        if (hasPumps) {
            AddSingletonService<HandPump, IPump>(container);
            AddSingletonService<LitPump, IPump>(container);
        }
        if (hasLamp)
            AddSingletonService<Torch, ILamp>(container);
        AddSingletonService<Mine, Mine>(container);
        return container.GetService<Mine>()->summary;
    };
    EXPECT_EQ(build(true, true, false), "2 pumps, lit");
    // Without a lamp the two-argument constructor cannot be served, so the shorter one is taken.
    EXPECT_EQ(build(true, false, false), "2 pumps");
    // With defaults allowed, missing arguments become an empty list and a null lamp, so the
    // longest constructor wins although nothing is registered for it.
    EXPECT_EQ(build(false, false, true), "0 pumps, dark");
    // A lamp alone helps neither constructor, since both need the pumps.
    EXPECT_TRUE(
        Thrown<InvalidOperationError>([&] { build(false, true, false); }).starts_with("No constructor for type"));
}

// Both constructors take one argument, and the test registers a LitPump for both abstractions, so
// length cannot decide between them.
struct Undecided {
    using Constructors = ServiceConstructors<Constructor<shared_ptr<IPump>>, Constructor<shared_ptr<ILamp>>>;
    explicit Undecided(shared_ptr<IPump>) {}
    explicit Undecided(shared_ptr<ILamp>) {}
};
struct Egg;
struct Hen {
    using Constructors = ServiceConstructors<Constructor<shared_ptr<Egg>>>;
    explicit Hen(shared_ptr<Egg>) {}
};
struct Egg {
    using Constructors = ServiceConstructors<Constructor<shared_ptr<Hen>>>;
    explicit Egg(shared_ptr<Hen>) {}
};
// Offers no Constructors list and cannot be built without an int, which leaves the container
// nothing to call.
struct Secretive {
    explicit Secretive(int) {}
};

TEST(ConstructorInjection, ExplainsWhyATypeCannotBeBuilt)
{
    ServiceContainer container;
    CreateService<LitPump>(container).BindTo<IPump>().BindTo<ILamp>().AsSingleton();
    AddSingletonService<Undecided, Undecided>(container);
    AddSingletonService<Hen, Hen>(container);
    AddSingletonService<Egg, Egg>(container);
    AddSingletonService<Secretive, Secretive>(container);

    EXPECT_EQ(Thrown<InvalidOperationError>([&] { container.GetService<Undecided>(); }),
              "Unable to activate type 'framework.core.Undecided'. The following constructors are ambiguous:\n"
              "(framework.core.IPump)\n(framework.core.ILamp)");
    // Hen needs Egg and Egg needs Hen; the message lists the chain from the requested type until
    // it meets that type again.
    EXPECT_EQ(Thrown<InvalidOperationError>([&] { container.GetService<Hen>(); }),
              "A circular dependency was detected for the service of type 'framework.core.Hen'.\n"
              "framework.core.Hen ->\nframework.core.Egg ->\nframework.core.Hen");
    EXPECT_TRUE(Thrown<InvalidOperationError>([&] {
                    container.GetService<Secretive>();
                }).starts_with("A suitable constructor for type 'framework.core.Secretive' could not be located."));
}

TEST(ServiceEntity, TheDebugCheckRefusesWhatCouldNeverWork)
{
    const auto validate = [](ServiceType type, std::vector<ServiceBinding> bindings) {
        ServiceEntity(ServiceDescriptor(ServiceLifetime::Singleton, type, std::move(bindings))).Validate();
    };
    EXPECT_NO_THROW(validate(ServiceType::Of<LitPump>(), {To<IPump>(), To<ILamp>()}));
    // The refusals in turn: no binding at all, an abstract class as the implementation, and a
    // Torch bound to an interface it does not implement.
    EXPECT_THROW(validate(ServiceType::Of<LitPump>(), {}), ArgumentError);
    EXPECT_THROW(validate(ServiceType::Of<IPump>(), {To<IPump>()}), ArgumentError);
    EXPECT_THROW(validate(ServiceType::Of<Torch>(), {To<IPump>()}), InvalidCastError);
}

TEST(TypeNameHelper, WritesDisplayNames)
{
    using Named = sample::Pair<std::string, unsigned>;
    EXPECT_EQ(TypeNameHelper::GetTypeDisplayName(typeid(Named)), "sample.Pair<string, uint>");
    EXPECT_EQ(TypeNameHelper::GetTypeDisplayName(typeid(Named::Inner)), "sample.Pair<string, uint>+Inner");
    // Passing false drops the namespace from the outer name and from the arguments alike. Array
    // lengths are left out as well, so int[2][3] becomes int[][].
    EXPECT_EQ(TypeNameHelper::GetTypeDisplayName(typeid(sample::Pair<int, Named>), false),
              "Pair<int, Pair<string, uint>>");
    EXPECT_EQ(TypeNameHelper::GetTypeDisplayName(typeid(int[2][3])), "int[][]");
}

TEST(Services, ACachedGetterKeepsItsFirstAnswer)
{
    // This miss must not be remembered, because the same getter has to find the HandPump
    // registered below.
    EXPECT_EQ(Services::GetCachedService<IPump>(), nullptr);
    // LitPump is named as the implementation but the object is a HandPump, so the lookup yields
    // nothing.
    Services::CreateServiceSingleton<IPump, LitPump>(shared_ptr<IPump>(make_shared<HandPump>()));
    EXPECT_EQ(Services::GetService<IPump>(), nullptr) << "the instance was not of the named class";

    Services::CreateServiceSingleton<IPump, HandPump>();
    EXPECT_EQ(Services::GetCachedService<IPump>()->Pressure(), 1);
    Services::CreateServiceSingleton<IPump, LitPump>(make_shared<LitPump>());
    // The cached getter stays with the HandPump it found first, while the plain getter follows the
    // newer LitPump and gives 2.
    EXPECT_EQ(Services::GetCachedService<IPump>()->Pressure(), 1);
    EXPECT_EQ(Services::GetService<IPump>()->Pressure(), 2);
}

TEST(Services, NeverHandsOutAPointerThatDangles)
{
    struct ScenePump : Component, HandPump {};
    // Registering the resource only stores the recipe. The scene object comes into being at the
    // first lookup of IPump, which is why Find still returns null after the binding is made.
    Resources::Register("Pump", [] { return MakeTemplate("Pump", [](SceneObject& root) { root.Add<ScenePump>(); }); });
    Services::CreateEngineService<ScenePump>().SetPathToResource("Pump").BindTo<IPump>().AsSingleton();
    EXPECT_EQ(SceneObject::Find("Pump"), nullptr) << "it is made at the first lookup";
    EXPECT_EQ(Services::GetCachedService<IPump>()->Pressure(), 1);

    // Destroying the scene object ends the component behind the service. Both getters must then
    // return null, including the cached one that had already handed the pump out.
    SceneObject::Find("Pump")->DestroyImmediate();
    EXPECT_EQ(Services::GetService<IPump>(), nullptr);
    EXPECT_EQ(Services::GetCachedService<IPump>(), nullptr);

    // The transient registration is accepted here, and it is the lookup that throws.
    Services::CreateService<ILamp, Torch>().AsTransient();
    EXPECT_THROW(Services::GetService<ILamp>(), InvalidOperationError);
}

} // namespace
} // namespace framework::core
