// The directors of the two galaxies, whose world bends further with every star and lap.
#pragma once

#include "worlds/pack/pack_director.h"

class CurveController;

/// The dark galaxy.
class Theme1Director : public PackDirector {
public:
    Ref<CurveController> curveController;  // may be absent

    using PackDirector::OnEvent;
    void OnEvent(EnterNewLapEvent event) override;
    void OnEvent(int code) override;
    void OnEvent(UpdateStarCount event) override;

private:
    void updateCurveParams(int curveLevel, bool immediately);
};

/// The light galaxy. It differs in having a `particleBeat`.
class Theme2Director : public Theme1Director {};
