// The shop's three families of rows, each on its own catalogue.
#pragma once

#include "state/planet_helper.h"
#include "state/road_helper.h"
#include "state/theme_helper.h"
#include "ui/shop/ilv_cosmetic.h"

// A row for one theme. The overrides answer from themeInfo_, so setData has to run before they
// mean anything.
class ILvTheme : public ILvCosmetic {
public:
    void setData(const ThemeInfo& info);

private:
    // The price after the sale. setData does not use it for themes of the ad type, whose price is
    // passed on unchanged.
    int getThemePrice() const;

    // Looked up on each call and not kept in the row, so the answer follows a change made through
    // another row.
    bool isOwned() const override { return ThemeHelper::isOwned(themeInfo_.id); }
    bool isCurrent() const override { return ThemeHelper::themeId() == themeInfo_.id; }
    void select() const override { ThemeHelper::changeTheme(themeInfo_.id); }
    void setOwnedAndSetCurrent() const override { ThemeHelper::setOwnedAndSetCurrent(themeInfo_.id); }
    void logUnlock() const override;
    // Makes the theme owned and current, then takes the given price from the gems.
    void buy(int price) const override;

    ThemeInfo themeInfo_;
};

// Works like ILvTheme, but takes the price straight from its entry and does not override buy().
class ILvPlanet : public ILvCosmetic {
public:
    void setData(const PlanetInfo& info);

private:
    bool isOwned() const override { return PlanetHelper::isOwned(planetInfo_.id); }
    bool isCurrent() const override { return PlanetHelper::planetId() == planetInfo_.id; }
    void select() const override { PlanetHelper::changePlanet(planetInfo_.id); }
    void setOwnedAndSetCurrent() const override { PlanetHelper::setOwnedAndSetCurrent(planetInfo_.id); }
    void logUnlock() const override;

    PlanetInfo planetInfo_;
};

// Goes by number where the other two go by name: setData passes the id as text, and logUnlock
// reports the id.
class ILvRoad : public ILvCosmetic {
public:
    void setData(const RoadInfo& info);

private:
    bool isOwned() const override { return RoadHelper::isOwned(roadInfo_.id); }
    bool isCurrent() const override { return RoadHelper::roadId() == roadInfo_.id; }
    void select() const override { RoadHelper::changeRoad(roadInfo_.id); }
    void setOwnedAndSetCurrent() const override { RoadHelper::setOwnedAndSetCurrent(roadInfo_.id); }
    void logUnlock() const override;

    RoadInfo roadInfo_;
};

// Adds nothing to its base. Being a type of its own, it keeps a theme row from being built with
// the focus of another family.
class ILvThemeFocus : public ILvCosmeticFocus {};

class ILvPlanetFocus : public ILvCosmeticFocus {
public:
    // Answers with a toast that the planet is already selected.
    void onClickButtonCurrent() override;
};

class ILvRoadFocus : public ILvCosmeticFocus {};

/// Hidden until a row takes it.
ILvThemeFocus& buildILvThemeFocus(Node& parent);
ILvPlanetFocus& buildILvPlanetFocus(Node& parent);
ILvRoadFocus& buildILvRoadFocus(Node& parent);

/// A row is named after its entry: "Theme3", "Planet8", "Road11".
void buildCosmeticRow(Node& parent, const ThemeInfo& info, ILvThemeFocus& focus);
// The type of the entry picks the overload, and the focus has to belong to the same family.
void buildCosmeticRow(Node& parent, const PlanetInfo& info, ILvPlanetFocus& focus);
void buildCosmeticRow(Node& parent, const RoadInfo& info, ILvRoadFocus& focus);
