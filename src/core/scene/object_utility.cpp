/*
 * Places, names, nests and switches scene objects, with checks in front that log an error line and
 * skip the work when an argument is missing. The checks all come down to isGiven, which the small
 * helpers at the top bind to their messages. Overloads that take single numbers or a Transform
 * mostly repack their arguments and pass them to one that does the work. Local setters write
 * values relative to the parent, while the world ones set position and rotation in the scene.
 */
#include "core/scene/object_utility.h"

using engine::ObjectRef;
using engine::Vec3;

namespace {

// These four make the same test and differ in the line they log, so each caller picks the message
// that fits it.
bool canAssign(const ObjectRef& object) { return isGiven(bool(object), "传入go 对象为空，无法进行赋值"); }
bool canPlace(const ObjectRef& object) { return isGiven(bool(object), "go 对象为空，无法设置位置"); }
bool canLoad(const ObjectRef& object) { return isGiven(bool(object), "传入的对象为空，无法加载实体对象"); }
bool canRead(const ObjectRef& object) { return isGiven(bool(object), "传入 go 对象为空，无法获取"); }

bool canLoadUnder(const ObjectRef& object, const std::string& name, const ObjectRef& parent) {
    // The chain stops at the first failure, so a call with several missing arguments logs one
    // line, not three.
    return canLoad(object) && isGiven(!name.empty(), "传入的 go 名字为空，无法设置") &&
           isGiven(bool(parent), "传入的父对象为空，无法设置");
}

// Expects a checked object, as it takes a reference. The scale is left as it is.
void placeInWorld(engine::Object& object, Vec3 position, engine::Quat rotation) {
    object.setPosition(position);
    object.setRotation(rotation);
}

}  // namespace

// Gives its condition back, so the test and its log line fit into an if or a chain of &&.
bool isGiven(bool isPresent, std::string_view errorLine) {
    if (!isPresent) engine::log::error(errorLine);
    return isPresent;
}

void GameObjectUtility::SetActive(const ObjectRef& object, bool state) {
    if (isGiven(bool(object), "传入对象为空，无法设置显隐状态")) object->setActive(state);
}

void GameObjectUtility::SetActive(bool state, std::initializer_list<ObjectRef> objects) {
    for (const ObjectRef& object : objects) {
        // A null entry ends the whole call. Objects before it are already switched and those after
        // it keep their state: of {a, null, b} only a changes.
        if (!isGiven(bool(object), "传入的可变对象为空")) return;
        object->setActive(state);
    }
}

// The object given only has to be present. The new one takes nothing from it and is created
// without a parent.
ObjectRef GameObjectUtility::LoadEmptyGameObject(const ObjectRef& object, const std::string& name) {
    return canLoad(object) ? engine::Object::create(name) : nullptr;
}

ObjectRef GameObjectUtility::LoadEmptyGameObject(const ObjectRef& object, const std::string& name,
                                                 const ObjectRef& parent) {
    return canLoadUnder(object, name, parent) ? engine::Object::create(name, parent) : nullptr;
}

ObjectRef GameObjectUtility::LoadEmptyGameObject(const ObjectRef& object, const std::string& name,
                                                 const ObjectRef& parent, const std::string& tag) {
    // All the checks come before the creation, so a refused call leaves no half-made object in the
    // scene.
    if (!canLoadUnder(object, name, parent) || !isGiven(!tag.empty(), "传入的标签为空，无法设置")) return {};
    ObjectRef made = engine::Object::create(name, parent);
    made->tag = tag;
    return made;
}

// The overloads below that take single numbers or a target end here, so a change to this order or
// check reaches them too.
void GameObjectUtility::SetGameObjectLocalTrans(const ObjectRef& object, Vec3 position, Vec3 angles, Vec3 scale) {
    if (!canAssign(object)) return;
    object->setLocalPosition(position);
    object->setLocalAngles(angles);
    object->setLocalScale(scale);
}

void GameObjectUtility::SetGameObjectLocalTrans(const ObjectRef& object, Vec3 position, float x, float y, float z,
                                                Vec3 scale) {
    SetGameObjectLocalTrans(object, position, {x, y, z}, scale);
}

void GameObjectUtility::SetGameObjectLocalTrans(const ObjectRef& object, Vec3 position, Vec3 angles, float x, float y,
                                                float z) {
    SetGameObjectLocalTrans(object, position, angles, {x, y, z});
}

void GameObjectUtility::SetGameObjectLocalTrans(const ObjectRef& object, float x, float y, float z, float angleX,
                                                float angleY, float angleZ, float scaleX, float scaleY, float scaleZ) {
    // The braces build three vectors, which selects the overload that does the writing.
    SetGameObjectLocalTrans(object, {x, y, z}, {angleX, angleY, angleZ}, {scaleX, scaleY, scaleZ});
}

void GameObjectUtility::SetGameObjectLocalTrans(const ObjectRef& object, const ObjectRef& target) {
    if (!canAssign(object) || !canAssign(target)) return;
    // The object's own scale is passed back in, so the target's scale is not taken over.
    SetGameObjectLocalTrans(object, target->position(), engine::toAngles(target->rotation()), object->localScale());
}

void GameObjectUtility::SetGameObjectLocalPosition(const ObjectRef& object, float x, float y, float z) {
    if (canAssign(object)) object->setLocalPosition({x, y, z});
}

void GameObjectUtility::SetGameObjectLocalEulerAngles(const ObjectRef& object, float x, float y, float z) {
    if (canAssign(object)) object->setLocalAngles({x, y, z});
}

void GameObjectUtility::SetGameObjectLocalScale(const ObjectRef& object, float x, float y, float z) {
    SetGameObjectLocalScale(object, {x, y, z});
}

void GameObjectUtility::SetGameObjectLocalScale(const ObjectRef& object, Vec3 scale) {
    if (canPlace(object)) object->setLocalScale(scale);
}

// Copies the position alone; SetGameObjectWorldTrans with a target copies the rotation as well.
void GameObjectUtility::SetGameObjectWordTrans(const ObjectRef& object, const ObjectRef& target) {
    if (canAssign(object) && canAssign(target)) object->setPosition(target->position());
}

void GameObjectUtility::SetGameObjectWorldTrans(const ObjectRef& object, const ObjectRef& target) {
    if (canAssign(object) && canAssign(target)) placeInWorld(*object, target->position(), target->rotation());
}

// Resets the object to the world's origin with zero angles and a local scale of 1.
void GameObjectUtility::SetGameObjectWorldTrans(const ObjectRef& object) {
    SetGameObjectWorldTrans(object, 0, 0, 0, 0, 0, 0, 1, 1, 1);
}

void GameObjectUtility::SetGameObjectWorldTrans(const ObjectRef& object, float x, float y, float z, float angleX,
                                                float angleY, float angleZ) {
    // The rotation is stored as a quaternion, so the three angles are converted first.
    if (canPlace(object)) placeInWorld(*object, {x, y, z}, engine::fromAngles({angleX, angleY, angleZ}));
}

void GameObjectUtility::SetGameObjectWorldTrans(const ObjectRef& object, float x, float y, float z, float angleX,
                                                float angleY, float angleZ, float scaleX, float scaleY, float scaleZ) {
    // The call below makes its own null check but cannot stop this function, and the scale line
    // would then use a null object. Returning here also keeps the log to one line.
    if (!canAssign(object)) return;
    SetGameObjectWorldTrans(object, x, y, z, angleX, angleY, angleZ);
    // The scale is set relative to the parent, although position and angles are world values.
    object->setLocalScale({scaleX, scaleY, scaleZ});
}

void GameObjectUtility::SetGameObjectWordPosition(const ObjectRef& object, float x, float y, float z) {
    if (canAssign(object)) object->setPosition({x, y, z});
}

void GameObjectUtility::SetGameObjectWordEulerAngles(const ObjectRef& object, float x, float y, float z) {
    if (canAssign(object)) object->setRotation(engine::fromAngles({x, y, z}));
}

ObjectRef TransfromUtility::GetChild(const ObjectRef& parent, std::string_view name) {
    // The name is tested only once the parent is present, and the search runs only when both are
    // given. A refused call gives null.
    const bool canSearch =
        isGiven(bool(parent), "传入的 父物体为空，无法获取子物体") && isGiven(!name.empty(), "子物体名字不能为空");
    return canSearch ? Tools::GetChild(parent, name) : nullptr;
}

std::vector<ObjectRef> TransfromUtility::GetChild(const ObjectRef& parent) {
    // A null parent gives the same empty list as a parent without children, so callers can loop
    // over the result at once; only the null one is logged.
    return canRead(parent) ? parent->children() : std::vector<ObjectRef>();
}

std::string TransfromUtility::GetPath(const ObjectRef& object) { return canRead(object) ? object->path() : ""; }

// Climbs to the root by recursion and joins the names on the way back. The root's own name is part
// of the path: for C under B under the root A it gives "A/B/C".
std::string TransfromUtility::GetPath(const Transform& transform, const Transform& root) {
    const ObjectRef& object = transform.object;
    // Ends with an empty text and, unlike the overload for an object, without a log line.
    if (!object) return "";
    // A root that is null or no ancestor is never met, so the climb then ends at the topmost
    // object.
    if (object == root.object || !object->parent()) return object->name;
    return GetPath({object->parent()}, root) + "/" + object->name;
}

std::string TransfromUtility::GetTransformPath(const Transform& transform, const Transform& root) {
    return GetPath(transform, root);
}

void TransfromUtility::SetParent(const ObjectRef& object, const ObjectRef& parent) {
    // Only the object is checked here, for its own message; a null parent is caught and logged by
    // the overload for Transform. Naming that type in the call selects it.
    if (isGiven(bool(object), "传入的 go 对象为空，无法设置父物体")) SetParent(Transform{object}, Transform{parent});
}

void TransfromUtility::SetParent(const Transform& transform, const Transform& parent) {
    if (isGiven(bool(transform.object), "传入的 trnas 对象为空，无法设置父物体") &&
        isGiven(bool(parent.object), "传入的 父物体 为空，无法设置")) {
        transform.object->setParentKeepingPlace(parent.object);
    }
}

void TransfromUtility::SetActive(const Transform& transform, bool state) {
    if (isGiven(bool(transform.object), "传入的 trans 对象为空")) transform.object->setActive(state);
}

void TransfromUtility::AddChildNodeToParentNode(const ObjectRef& parent, const ObjectRef& child) {
    child->setParent(parent);
    // Local values count from the current parent, so they are written after the attaching. In the
    // other order they would be set against the old one.
    GameObjectUtility::SetGameObjectLocalTrans(child);
}

ObjectRef TransfromUtility::CreateChild(const ObjectRef& parent, const std::string& name) {
    // An empty name is replaced by "child", so the new object always has one.
    return engine::Object::create(name.empty() ? "child" : name, parent);
}

Transform TransfromUtility::CreateChild(const Transform& parent, const std::string& name) {
    // A Transform wraps an object reference, so the work is done on the object and the result
    // wrapped again.
    return {CreateChild(parent.object, name)};
}

ObjectRef TransfromUtility::CreateChildForPrefab(const ObjectRef& parent, const engine::Template& prefab,
                                                 const std::string& name) {
    ObjectRef copy = engine::instantiate(prefab, parent);
    // With an empty name the copy keeps the one it was instantiated with.
    if (!name.empty()) copy->name = name;
    // Writes over the local position, angles and scale that the copy came with.
    GameObjectUtility::SetGameObjectLocalTrans(copy);
    return copy;
}

Transform TransfromUtility::CreateChildForPrefab(const Transform& parent, const engine::Template& prefab,
                                                 const std::string& name) {
    return {CreateChildForPrefab(parent.object, prefab, name)};
}

// Takes a direction, not a point to look at. The speed is the share of the remaining turn made in
// this call: 0.5 goes halfway, and a second call covers three quarters of the whole, so callers
// repeat it to turn gradually. At 1 the object faces the direction at once.
void TransfromUtility::LookAtTarget(Vec3 direction, const ObjectRef& object, float speed) {
    // A zero vector points nowhere and gives no rotation to turn to, so the object stays as it is.
    if (direction != Vec3(0))
        object->setRotation(engine::nlerp(object->rotation(), engine::lookRotation(direction), speed));
}

void TransfromUtility::LookToTarget(Vec3 direction, const ObjectRef& object, float speed) {
    LookAtTarget(direction, object, speed);
}
