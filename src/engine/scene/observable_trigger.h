#pragma once

#include "engine/base/subject.h"
#include "engine/scene/component.h"

namespace Engine {

// The base of components that offer streams, which end when the component is destroyed.
class ObservableTrigger : public Component {
public:
    // Emits once, and ends.
    Observable<>& OnDestroyAsObservable() { return _onDestroy; }

protected:
    // Completes the derived class's subjects.
    virtual void RaiseOnCompletedOnDestroy() = 0;

private:
    void OnDestroyed() final {
        _onDestroy.OnNext();
        _onDestroy.OnCompleted();
        RaiseOnCompletedOnDestroy();
    }

    Subject<> _onDestroy;
};

}  // namespace Engine
