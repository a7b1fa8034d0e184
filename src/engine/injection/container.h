#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/object.h"

namespace engine {

// A bound class with this interface is made and initialised when its context starts.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

// Hands out one shared instance for each bound type, falling back to its parent. A class asks for its
// collaborators by taking references in its constructor, or in a public `Construct` or `Inject` method.
// It may ask for the Container itself.
class Container : public Object {
public:
    class Binding {
    public:
        // Made when the context starts, not at the first request.
        void Eager() { _eager = true; }

    private:
        friend class Container;

        std::type_index _contract = typeid(void);
        std::function<void(Binding&)> _make;
        void* _instance = nullptr;
        ObjectId _instanceId;  // set for an instance that somebody else owns
        IInitializable* _initializable = nullptr;
        bool _eager = false;
        bool _making = false;
    };

    explicit Container(Container* parent = nullptr);
    Container(const Container&) = delete;
    ~Container() override;

    template <class Contract, class Implementation = Contract>
    Binding& Bind() {
        Binding& binding = AddBinding(typeid(Contract*));
        binding._eager = std::is_base_of_v<IInitializable, Implementation>;
        binding._make = [this](Binding& made) {
            const std::shared_ptr<Implementation> object = New<Implementation>();
            _owned.push_back(object);
            // Known before it is injected, so that two classes may ask for each other in `Construct`.
            made._instance = static_cast<Contract*>(object.get());
            if constexpr (std::is_base_of_v<IInitializable, Implementation>)
                made._initializable = object.get();
            InjectInto(*object);
        };
        return binding;
    }

    // Binds an object that somebody else owns and injects, such as a component.
    template <class Contract>
    Binding& BindInstance(Contract& instance) {
        Binding& binding = AddBinding(typeid(Contract*));
        binding._instance = &instance;
        binding._instanceId = instance.Id();
        return binding;
    }

    // Throws if nothing is bound to T.
    template <class T>
    T& Resolve() {
        return *static_cast<T*>(Resolve(typeid(T*)));
    }

    // A new, injected T that the caller owns. T need not be bound.
    template <class T>
    std::unique_ptr<T> Create() {
        auto object = New<T>();
        InjectInto(*object);
        return object;
    }

    template <class T>
    static constexpr bool kIsInjectable = requires {
        &T::Construct;
    }
    || requires { &T::Inject; };

    template <class T>
    void InjectInto([[maybe_unused]] T& object) {
        if constexpr (requires { &T::Construct; }) Call(object, &T::Construct);
        if constexpr (requires { &T::Inject; }) Call(object, &T::Inject);
    }

    // Makes the eager instances, then initialises those that are IInitializable, in the order bound.
    void Start();

private:
    static constexpr std::size_t kMostArguments = 10;

    // Stands for any one parameter of a constructor of Self.
    template <class Self, std::size_t>
    struct Argument {
        Container& container;

        template <class T>
        requires(!std::is_base_of_v<T, Self>) operator T&() const { return container.Resolve<T>(); }
    };

    template <class T, std::size_t... Index>
    std::unique_ptr<T> New() {
        if constexpr (std::is_constructible_v<T, Argument<T, Index>...>) {
            return std::make_unique<T>(Argument<T, Index>{*this}...);
        } else {
            static_assert(sizeof...(Index) < kMostArguments, "no public constructor takes only references");
            return New<T, Index..., sizeof...(Index)>();
        }
    }

    template <class T, class Class, class... Parameters>
    void Call(T& object, void (Class::*method)(Parameters&...)) {
        // The braces fix the order in which the arguments are made.
        std::apply(method, std::tuple<Class&, Parameters&...>{object, Resolve<Parameters>()...});
    }

    // A contract is known by its pointer type, so that asking for it takes only a declaration.
    Binding& AddBinding(const std::type_info& contract);
    void* Resolve(const std::type_info& contract);
    void* InstanceOf(Binding& binding);

    Container* _parent;
    std::deque<Binding> _bindings;
    std::vector<std::shared_ptr<void>> _owned;
};

}  // namespace engine
