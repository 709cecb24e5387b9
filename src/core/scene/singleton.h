#pragma once

#include "engine/scene/object.h"

/// The base of a component that exists once for the whole run. The first to wake is kept across scene loads; a later
/// one destroys its own object.
template <class T>
class Singleton : public engine::Component {
public:
    static inline engine::Ref<T> Instance;

protected:
    void onWake() override {
        if (!Instance) {
            Instance = static_cast<T*>(this);
            object().keepAcrossLoads();
            OnInit();
        } else if (Instance.get() != this) {
            object().destroy();
        }
    }

    virtual void OnInit() {}
};
