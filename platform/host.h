// Everything the game gets from outside itself (clock, input, files, network, outside services), looked up by type.
// The program fills one Host at start-up; a test swaps in whatever it wants to control.
#pragma once

#include <memory>
#include <typeindex>
#include <vector>

namespace Platform {

class Host {
public:
    Host() = default;
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ~Host();

    // Makes a `Concrete` and offers it as itself and as `Service`, in front of any earlier one.
    // Services end in reverse order.
    template <class Service, class Concrete = Service, class... Args>
    Concrete& Provide(Args&&... args) {
        auto made = std::make_shared<Concrete>(std::forward<Args>(args)...);
        _services.push_back({typeid(Service), typeid(Service).hash_code(), std::shared_ptr<Service>(made)});
        if constexpr (!std::is_same_v<Service, Concrete>)
            _services.push_back({typeid(Concrete), typeid(Concrete).hash_code(), made});
        return *made;
    }

    template <class Service>
    Service* Find() const {
        return static_cast<Service*>(Find(typeid(Service)));
    }

    // Throws when nothing was provided.
    template <class Service>
    Service& Get() const {
        return *static_cast<Service*>(Get(typeid(Service)));
    }

private:
    // The hash is kept because comparing two types can compare their names letter by letter, and the screen's size
    // alone is looked up thousands of times a frame.
    struct Entry {
        std::type_index type;
        std::size_t hash;
        std::shared_ptr<void> service;
    };

    void* Find(std::type_index type) const;
    void* Get(std::type_index type) const;

    std::vector<Entry> _services;
};

} // namespace Platform
