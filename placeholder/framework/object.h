// Objects that the framework creates by the name of their class, and that can check and describe themselves.
#pragma once

#include <cstdio>
#include <memory>
#include <string_view>

namespace framework {

class Object;

/// Defining a static one registers its class when the program starts.
class RuntimeClass {
public:
    using Factory = std::unique_ptr<Object> (*)();

    RuntimeClass(const char* name, Factory factory);
    RuntimeClass(const RuntimeClass&) = delete;
    RuntimeClass& operator=(const RuntimeClass&) = delete;

    /// Null when no class of that name is registered.
    static const RuntimeClass* find(std::string_view name);

    const char* name() const { return name_; }
    std::unique_ptr<Object> create() const { return factory_(); }

private:
    const char* name_;
    Factory factory_;
};

class Object {
public:
    virtual ~Object() = default;

    virtual const RuntimeClass& GetRuntimeClass() const = 0;
    /// Ends the program when the object is not in a state to be used.
    virtual void AssertValid() const = 0;
    virtual void Dump(std::FILE* stream) const;

protected:
    /// Dumps the object to the standard error stream and ends the program, unless the condition holds.
    void require(bool condition) const;
};

/// The factory of a runtime class.
template <typename Class>
std::unique_ptr<Object> construct()
{
    return std::make_unique<Class>();
}

/// A new object of the named class; null when that is unknown or does not derive from `Base`.
template <typename Base>
std::unique_ptr<Base> create_object(std::string_view class_name)
{
    const RuntimeClass* runtime_class = RuntimeClass::find(class_name);
    std::unique_ptr<Object> object = runtime_class ? runtime_class->create() : nullptr;
    if (!dynamic_cast<Base*>(object.get()))
        return nullptr;
    return std::unique_ptr<Base>{static_cast<Base*>(object.release())};
}

}  // namespace framework
