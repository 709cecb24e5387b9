#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/math.h"
#include "engine/scene/component.h"

namespace engine {

/// How a flat object's rectangle hangs in its parent's. Anchors and pivot are fractions of a rectangle, from its bottom
/// left corner. With both anchors in one point `size` is the size; otherwise it is added to the span between them.
struct Anchoring {
    Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
    Vec2 position{0};  ///< Of the pivot, from its place between the anchors.
    Vec2 size{0};

    /// Covers the parent, less a margin on each side.
    static Anchoring stretched(Vec2 margin = Vec2{0}) { return {Vec2{0}, Vec2{1}, Vec2{0.5f}, Vec2{0}, margin * -2.f}; }
    bool operator==(const Anchoring&) const = default;
};

/// Whether a search looks at inactive objects too.
enum class Among { Active, All };

/// A named place in the scene's tree that carries components.
///
/// An object with an anchoring is flat: it has a rectangle and its z scale counts for nothing. Under a canvas, world
/// space is the screen in units, from its centre.
class Object final : public Entity {
public:
    /// A new, active object; at the root of the scene when there is no parent.
    static ObjectRef create(std::string name, const ObjectRef& parent = {});
    static ObjectRef create(std::string name, const ObjectRef& parent, const Anchoring& anchoring);

    std::string name;
    std::string tag;
    int layer = 0;  ///< 0 to 31. A camera draws the layers in its mask.

    /// At the end of the frame, with everything under it.
    void destroy();
    void destroyNow();
    /// Lets this object outlive scene loads. It becomes a root object.
    void keepAcrossLoads();

    /// By its own switch, whatever its parents'.
    bool isActive() const { return active_; }
    bool isActiveInTree() const { return activeInTree_; }
    void setActive(bool active);

    // The tree

    ObjectRef parent() const { return parent_; }
    /// Makes this the parent's last child, or a root object, with its local values as they are.
    void setParent(const ObjectRef& parent);
    void setParentKeepingPlace(const ObjectRef& parent);
    /// A copy, so the tree may change while you go through it.
    std::vector<ObjectRef> children() const;
    int childCount() const { return int(children_.size()); }
    Object& child(int index) const { return *children_.at(index); }
    int siblingIndex() const;

    /// The descendant at a path such as "main/btnGet/Text", active or not; absent when there is none.
    ObjectRef find(std::string_view path) const;
    /// As `find`, but raises MissingObject with the path.
    Object& at(std::string_view path) const;
    /// The names from the root down to here, joined by "/".
    std::string path() const;

    // Components

    /// On an active object the component wakes inside this call, unless a template or scene is being built.
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        T* component = new T(std::forward<Arguments>(arguments)...);
        attach(component);
        return *component;
    }
    /// The first component of that type; absent when there is none.
    template <class T>
    Ref<T> component() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }
    /// The component of this object, or of the descendant at `path`; raises MissingObject when there is none.
    template <class T>
    T& get(std::string_view path = {}) const {
        const Object& owner = path.empty() ? *this : at(path);
        if (Ref<T> match = owner.component<T>()) return *match;
        owner.throwLacks(typeid(T));
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    /// These three look at the object itself first. Descendants are searched depth first.
    template <class T>
    std::vector<Ref<T>> componentsInChildren(Among among = Among::Active) const {
        std::vector<Ref<T>> matches;
        for (Component* component : componentsInTree(among)) {
            if (auto* match = dynamic_cast<T*>(component)) matches.push_back(match);
        }
        return matches;
    }
    template <class T>
    Ref<T> componentInChildren(Among among = Among::Active) const {
        auto matches = componentsInChildren<T>(among);
        return matches.empty() ? Ref<T>() : matches.front();
    }
    template <class T>
    Ref<T> componentInParents() const {
        Ref<T> match = component<T>();
        return match || !parent_ ? match : parent_->componentInParents<T>();
    }

    // The place, in the parent's space

    Vec3 localPosition() const;
    Quat localRotation() const { return rotation_; }
    Vec3 localScale() const { return scale_; }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalScale(Vec3 scale);
    void setLocalScale(float scale) { setLocalScale(Vec3(scale)); }
    void setLocalAngles(Vec3 degrees) { setLocalRotation(fromAngles(degrees)); }
    void resetRotation() { setLocalRotation(noRotation); }

    // The place, in the world

    Vec3 position() const { return worldMatrix()[3]; }
    Quat rotation() const;
    Vec3 forward() const { return rotation() * forwardAxis; }
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void rotate(Vec3 worldAxis, float degrees) { setRotation(angleAxis(degrees, worldAxis) * rotation()); }
    void lookAt(Vec3 point) { setRotation(lookRotation(point - position())); }

    const Mat4& worldMatrix() const;
    Vec3 toWorld(Vec3 localPoint) const { return worldMatrix() * Vec4(localPoint, 1); }
    /// The origin when the object is scaled to nothing.
    Vec3 toLocal(Vec3 worldPoint) const;

    // The rectangle of a flat object. Each setter makes the object flat.

    bool isFlat() const { return anchoring_.has_value(); }
    Anchoring anchoring() const { return anchoring_.value_or(Anchoring{}); }
    void setAnchoring(const Anchoring& anchoring);
    void setAnchoredPosition(Vec2 position);
    /// In the object's own space, around its pivot. Empty for an object that is not flat.
    Rect rect() const;
    Vec2 size() const { return rect().size(); }
    /// The size that results, whatever the anchors.
    void setSize(Vec2 size);
    /// Covers the parent exactly.
    void stretch() { setAnchoring(Anchoring::stretched()); }

private:
    friend class World;

    explicit Object(std::string objectName) : name(std::move(objectName)) {}

    void attach(Component* component);
    std::vector<Component*> componentsInTree(Among among) const;
    [[noreturn]] void throwLacks(const std::type_info& type) const;
    void collectComponents(Among among, std::vector<Component*>& found) const;
    void refreshActive();
    void spreadActive(bool active, std::vector<Component*>& affected);
    void moved();
    void refreshPlace() const;
    Vec2 anchorPoint() const;

    Object* parent_ = nullptr;
    std::vector<std::shared_ptr<Object>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    bool active_ = true, activeInTree_ = true, kept_ = false;

    Vec3 position_{0}, scale_{1};  ///< A flat object's x and y are in its anchoring instead.
    Quat rotation_ = noRotation;
    std::optional<Anchoring> anchoring_;

    // Worked out on demand. When an object is stale, so is everything under it.
    mutable bool stale_ = true;
    mutable Mat4 world_{1};
    mutable Rect rect_;
};

}  // namespace engine
