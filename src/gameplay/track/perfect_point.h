// The marker on a platform where the runner must be when its note sounds.
#pragma once

#include "engine/render/picture.h"
#include "engine/scene/component.h"

class ParticleSystem;
class SpriteRenderer;

class PerfectPoint : public Component {
public:
    SpriteRenderer* sprite = nullptr;  // on a node under this one
    ParticleSystem* fx = nullptr;      // the glow of the point that is next; may be absent
    Picture marker;
    Picture wave;  // takes the marker's place as it swells: a large solid dot would outshine the next point

    void recycle();
    void doPerfectAnim();
    void hide();
    void showFx();
    void hideFx();
    bool isFxShowing() const;

private:
    void killTweens();
};
