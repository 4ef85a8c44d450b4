/*
 * Fills the shop's rows from the entries for themes, planets and roads. Each setData keeps the
 * entry and then passes its offer to setOffer; for themes the price may first be lowered by a
 * sale.
 */
#include "ui/shop/cosmetic_rows.h"

#include "core/fb_remote_config_helper.h"
#include "platform/toast.h"
#include "services/analytic_helper.h"
#include "state/gem_helper.h"

void ILvTheme::setData(const ThemeInfo& info) {
    // Stored first, because getThemePrice() and the overrides read themeInfo_ and not the
    // argument.
    themeInfo_ = info;
    const int price = info.isTypeAd() ? info.price : getThemePrice();
    setOffer({Cosmetic::of(info), price, info.isTypeAd(), "theme", "Scene", info.name});
}

int ILvTheme::getThemePrice() const {
    const bool onSale = ThemeHelper::isThemeIceSea(themeInfo_.id);
    const int percentOff = onSale ? FBRemoteConfigHelper::getPercentSaleOffTheme3() : 0;
    // Multiplies before dividing, so the integers keep their precision: 30 percent off 250 gives
    // 70 * 250 / 100 = 175. A fraction is dropped, so 99 becomes 69.
    return (100 - percentOff) * themeInfo_.price / 100;
}

void ILvTheme::buy(int price) const {
    setOwnedAndSetCurrent();
    GemHelper::update(-price);
}

void ILvTheme::logUnlock() const {
    AnalyticHelper::logEventUnlockTheme(themeInfo_.name);
}

void ILvPlanet::setData(const PlanetInfo& info) {
    planetInfo_ = info;
    setOffer({Cosmetic::of(info), info.price, info.isTypeAd(), "planet", "Planet", info.name});
}

void ILvPlanet::logUnlock() const {
    AnalyticHelper::logEventUnlockPlanet(planetInfo_.name);
}

void ILvPlanetFocus::onClickButtonCurrent() {
    toast::show(tr("msg_planet_selected"));
}

void ILvRoad::setData(const RoadInfo& info) {
    roadInfo_ = info;
    setOffer({Cosmetic::of(info), info.price, info.isTypeAd(), "road", "Road", std::to_string(info.id)});
}

void ILvRoad::logUnlock() const {
    AnalyticHelper::logEventUnlockRoad(roadInfo_.id);
}
