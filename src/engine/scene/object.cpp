/*
 * Keeps the tree of objects: who is under whom, what is active and where each one stands. A change
 * of place only marks the object and its descendants as stale; matrix and rectangle are worked out
 * when next asked for, the parent's first. Activity is pushed down the tree at once instead, and
 * World then refreshes the components concerned. Entering, reparenting and destroying go through
 * World, which also holds the roots.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/routines.h"
#include "engine/scene/world.h"
#include "engine/type_name.h"

namespace engine {

ObjectRef Object::create(std::string name, const ObjectRef& parent) {
    const std::shared_ptr<Object> object(new Object(std::move(name)));
    if (parent) object->layer = parent->layer;
    World::get().enter(object, parent.get());
    return *object;
}

ObjectRef Object::create(std::string name, const ObjectRef& parent, const Anchoring& anchoring) {
    ObjectRef object = create(std::move(name), parent);
    object->setAnchoring(anchoring);
    return object;
}

void Object::destroy() { World::get().doom(*this); }
void Object::destroyNow() { World::get().destroy({*this}); }

void Object::keepAcrossLoads() {
    if (parent_) setParentKeepingPlace({});
    kept_ = true;
}

void Object::setActive(bool active) {
    active_ = active;
    refreshActive();
}

void Object::refreshActive() {
    // The object's own flag is not enough: switching on a child of an inactive parent just stores
    // the flag, and the child comes alive when the parent does.
    const bool active = active_ && !isDestroyed() && (!parent_ || parent_->activeInTree_);
    if (active == activeInTree_) return;

    // The whole tree changes before any hook runs, so that each hook sees it as it will be.
    std::vector<Component*> affected;
    spreadActive(active, affected);
    if (!active) Routines::endStranded();
    // They were gathered in tree order, which differs from building order once objects have been
    // moved to other parents.
    std::ranges::sort(affected, {}, &Component::serial_);
    for (Component* component : affected) World::get().refresh(*component);
}

void Object::spreadActive(bool active, std::vector<Component*>& affected) {
    activeInTree_ = active;
    for (const auto& component : components_) affected.push_back(component.get());
    for (const auto& child : children_) {
        // A child whose own flag is off is inactive either way, so its whole branch is left alone.
        if (child->active_) child->spreadActive(active, affected);
    }
}

void Object::setParent(const ObjectRef& parent) {
    if (isDestroyed()) throwMissing(true);
    // A loop in the tree would make path and worldMatrix recurse without end. The check comes
    // before any change, so a throw leaves the tree as it was.
    for (const Object* above = parent.get(); above; above = above->parent_) {
        if (above == this) throw std::invalid_argument(path() + " cannot be put under itself");
    }
    World::get().reparent(*this, parent.get());
    // Both this and the next call read the new parent, so they must follow the reparenting.
    moved();
    refreshActive();
}

void Object::setParentKeepingPlace(const ObjectRef& parent) {
    const auto worldScale = [](const Object* object) {
        Vec3 scale(1);
        for (; object; object = object->parent_) scale *= object->scale_;
        return scale;
    };
    // Read before the parent changes, since all of these depend on the chain of parents.
    const Vec3 oldPosition = position(), oldScale = worldScale(this), parentScale = worldScale(parent.get());
    const Quat oldRotation = rotation();

    setParent(parent);
    setPosition(oldPosition);
    setRotation(oldRotation);
    // A world scale of 6 under a parent scaled by 4 gives 1.5. On an axis where the parent's scale
    // is 0 the quotient is useless, and the local scale stays as it was.
    setLocalScale(glm::mix(oldScale / parentScale, scale_, glm::equal(parentScale, Vec3(0))));
}

std::vector<ObjectRef> Object::children() const {
    std::vector<ObjectRef> copy;
    copy.reserve(children_.size());
    for (const auto& child : children_) copy.push_back(*child);
    return copy;
}

int Object::siblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : World::get().roots();
    return int(std::ranges::find(siblings, this, &std::shared_ptr<Object>::get) - siblings.begin());
}

// Takes the path one name at a time. Of two children called "arm", the second is tried for
// "arm/hand" when the first has no "hand".
ObjectRef Object::find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children_) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == path.npos) return *child;
        if (ObjectRef found = child->find(path.substr(slash + 1))) return found;
    }
    return {};
}

Object& Object::at(std::string_view childPath) const {
    if (ObjectRef found = find(childPath)) return *found;
    throw MissingObject(path() + " has no child " + std::string(childPath));
}

std::string Object::path() const { return parent_ ? parent_->path() + "/" + name : name; }

void Object::attach(Component* component) {
    // Owned before the check, so that the component is freed if this throws.
    std::shared_ptr<Component> owned(component);
    if (isDestroyed()) throwMissing(true);
    component->object_ = this;
    components_.push_back(std::move(owned));
    World::get().enter(*component);
}

std::vector<Component*> Object::componentsInTree(Among among) const {
    std::vector<Component*> found;
    collectComponents(among, found);
    return found;
}

void Object::collectComponents(Among among, std::vector<Component*>& found) const {
    // The object's own active flag is not asked about: even an inactive one gives its own
    // components, whatever `among` says.
    for (const auto& component : components_) found.push_back(component.get());
    for (const auto& child : children_) {
        if (child->active_ || among == Among::All) child->collectComponents(among, found);
    }
}

void Object::throwLacks(const std::type_info& type) const { throw MissingObject(path() + " has no " + typeName(type)); }

void Object::moved() {
    // A refresh brings the parent up to date first, so everything under a stale object is stale
    // too and the walk can end here.
    if (stale_) return;
    stale_ = true;
    for (const auto& child : children_) child->moved();
}

Vec2 Object::anchorPoint() const {
    const Rect around = parent_ ? parent_->rect() : Rect{};
    // In the parent's space. With a parent from (0, 0) to (200, 100), anchors 0 and 1 and pivot
    // 0.5, this is (100, 50).
    return around.min + around.size() * glm::mix(anchoring_->anchorMin, anchoring_->anchorMax, anchoring_->pivot);
}

void Object::refreshPlace() const {
    if (anchoring_) {
        const Vec2 span = parent_ ? parent_->size() * (anchoring_->anchorMax - anchoring_->anchorMin) : Vec2(0);
        // The size is added to the span between the anchors: a span of 200 and a size of -20 make
        // 180, which with pivot 0.5 reaches from -90 to 90 around the origin.
        const Vec2 extent = span + anchoring_->size;
        rect_ = {-anchoring_->pivot * extent, (1.f - anchoring_->pivot) * extent};
    }
    Mat4 local = glm::mat4_cast(rotation_);
    local[0] *= scale_.x;
    local[1] *= scale_.y;
    // The z scale of an anchored object has no effect, so a 0 there does not rob the matrix of its
    // inverse.
    if (!anchoring_) local[2] *= scale_.z;
    local[3] = Vec4(localPosition(), 1);
    world_ = parent_ ? parent_->worldMatrix() * local : local;
    stale_ = false;
}

const Mat4& Object::worldMatrix() const {
    if (stale_) refreshPlace();
    return world_;
}

Vec3 Object::localPosition() const {
    return anchoring_ ? Vec3(anchorPoint() + anchoring_->position, position_.z) : position_;
}

void Object::setLocalPosition(Vec3 position) {
    position_ = position;
    // Stored as the offset from the anchor point: 130 with the anchor point at 100 becomes 30.
    // From then on it follows the parent's rectangle.
    if (anchoring_) anchoring_->position = Vec2(position) - anchorPoint();
    moved();
}

void Object::setLocalRotation(Quat rotation) {
    rotation_ = glm::normalize(rotation);
    moved();
}

void Object::setLocalScale(Vec3 scale) {
    scale_ = scale;
    moved();
}

Quat Object::rotation() const { return parent_ ? parent_->rotation() * rotation_ : rotation_; }
void Object::setPosition(Vec3 position) { setLocalPosition(parent_ ? parent_->toLocal(position) : position); }

void Object::setRotation(Quat rotation) {
    // The conjugate is the inverse only for unit quaternions, which is why setLocalRotation
    // normalises.
    setLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

Vec3 Object::toLocal(Vec3 worldPoint) const {
    const glm::mat3 axes(worldMatrix());
    // Axes flattened by a zero scale have no inverse. setPosition under such a parent therefore
    // puts the object at the parent's origin.
    if (std::abs(glm::determinant(axes)) < 1e-20f) return Vec3(0);
    return glm::inverse(axes) * (worldPoint - position());
}

void Object::setAnchoring(const Anchoring& anchoring) {
    if (anchoring_ == anchoring) return;
    anchoring_ = anchoring;
    moved();
}

void Object::setAnchoredPosition(Vec2 position) {
    Anchoring changed = anchoring();
    changed.position = position;
    setAnchoring(changed);
}

Rect Object::rect() const {
    if (stale_) refreshPlace();
    return rect_;
}

void Object::setSize(Vec2 size) {
    Anchoring changed = anchoring();
    // Undoes the sum in refreshPlace: for a width of 150 in a parent of 200 with anchors 0 and
    // 0.5, the stored size is 50.
    changed.size = parent_ ? size - parent_->size() * (changed.anchorMax - changed.anchorMin) : size;
    setAnchoring(changed);
}

}  // namespace engine
