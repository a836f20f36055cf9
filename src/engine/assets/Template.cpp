/*
 * Builds instances from a shared recipe and marks each root with the template it came from.
 */
#include "engine/assets/Template.h"

namespace engine {
namespace {

/// Marks an instance's root.
struct TemplateOrigin : Component {
    Template source;
};

}  // namespace

Template::Template(std::string name, Builder build)
    : recipe_(MakeShared<Recipe>(Recipe{std::move(name), std::move(build)})) {}

Template Template::Of(const Node& instance) {
    const Ref<TemplateOrigin> origin = instance.GetComponent<TemplateOrigin>();
    return origin ? origin->source : Template();
}

// The template must not be empty, as its recipe is read unchecked.
Node& Template::Instantiate(Ref<Node> parent, Keep keep) const {
    const auto build = [&](Node& root) {
        // Marked before the builder runs, so the builder can already ask for the template.
        root.Add<TemplateOrigin>().source = *this;
        recipe_->build(root);
    };
    // Built without a parent first, so that the template's placement counts as a world placement
    // when the node is attached.
    const bool inWorld = parent && keep == Keep::World;
    Node& instance = Node::Build(Name() + "(Clone)", build, inWorld ? nullptr : parent);
    if (inWorld) instance.SetParent(parent, Keep::World);
    return instance;
}

}  // namespace engine
