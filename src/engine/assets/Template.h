#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

/// A recipe for an object tree, as a cheap handle that may be empty. The catalogue keeps the shared ones; a component
/// that stamps out rows of its own can be given one directly: `list.rowTemplate = Template("Row", BuildRow)`.
class Template {
public:
    using Builder = std::function<void(Node& root)>;

    Template() = default;
    Template(std::nullptr_t) {}
    Template(std::string name, Builder build);
    /// The template that this very node is an instance of; empty when it is none.
    static Template Of(const Node& instance);

    explicit operator bool() const { return static_cast<bool>(recipe_); }
    const std::string& Name() const { return recipe_->name; }
    /// A new instance named "Name(Clone)". With Keep::World, the placement that the template gives is in the world.
    Node& Instantiate(Ref<Node> parent = nullptr, Keep keep = Keep::Local) const;
    /// The same, answering the instance's T.
    template <class T>
    Ref<T> Instantiate(Ref<Node> parent = nullptr) const {
        return Instantiate(std::move(parent)).template GetComponent<T>();
    }
    friend bool operator==(const Template&, const Template&) = default;

private:
    struct Recipe {
        std::string name;
        Builder build;
    };
    Shared<const Recipe> recipe_;
};

}  // namespace engine
