// The marker on a platform where the runner must be when its note sounds.
#pragma once

#include "engine/scene/component.h"

class ParticleSystem;
class SpriteRenderer;

class PerfectPoint : public Component {
public:
    SpriteRenderer* sprite = nullptr;  // on a node under this one
    ParticleSystem* fx = nullptr;      // the glow of the point that is next; may be absent

    void recycle();
    void doPerfectAnim();
    void hide();
    void showFx();
    void hideFx();
    bool isFxShowing() const;

private:
    void killTweens();
};
