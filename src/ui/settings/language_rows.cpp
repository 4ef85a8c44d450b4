/*
 * Fills, marks and builds the rows of both language lists. The base class holds the shared flow: a
 * tap changes the language, moves the mark and then calls onChosen, while the two subclasses
 * decide how a mark looks and who is told. The marked row is held in one static reference per
 * list, so the lists do not clear each other's mark.
 */
#include "ui/settings/language_rows.h"

#include "ui/settings/page_setting.h"
#include "ui/settings/popup_setting.h"

void ILvLanguage::setData(const LanguageInfo& info) {
    languageInfo = info;
    textLanguageName->setText(info.localizedName);
    if (LanguageHelper::isCurrentLanguage(info.code)) return setSelected();
    setUnselect();
}

// The old mark is cleared before the new one is set. If this row is already the marked one, it is
// cleared and marked again; the other order would leave it unmarked.
void ILvLanguage::setSelected() {
    if (selection()) selection()->setUnselect();
    selection() = this;
    showSelected(true);
}

// A row that has not been given its language yet has an empty code and is skipped.
void ILvLanguage::onEnable() {
    if (!languageInfo.code.empty()) setData(languageInfo);
}

// The order of the tests matters: for the current language setLanguage is not called at all. If
// setLanguage fails, the old mark stays and nobody is told.
void ILvLanguage::onSelect() {
    if (LanguageHelper::isCurrentLanguage(languageInfo.code) || !translation::setLanguage(languageInfo.code)) return;
    setSelected();
    onChosen();
}

void ILvPageLanguage::showSelected(bool selected) {
    using enum TwoStateObject::StateEnum;
    switcher->setState(selected ? State2 : State1);
}

void ILvPageLanguage::onChosen() {
    PageSetting::instance->onLanguageChanged(languageInfo);
}

void ILvPopupLanguage::showSelected(bool selected) {
    face->fill(selected ? PopupLanguage::selectedColor : PopupLanguage::normalColor);
    textLanguageName->font(selected ? Font::Bold : Font::Medium).tint(selected ? style::NIGHT : style::TEXT);
}

// The settings popup is told only if there is one; then the list closes, as one choice ends its
// work.
void ILvPopupLanguage::onChosen() {
    if (PopupSetting::instance) PopupSetting::instance->onLanguageChanged(languageInfo);
    PopupLanguage::instance->Close();
}

ILvPageLanguage& buildILvPageLanguage(Node& parent, const std::string& code) {
    Box& row = style::box(parent, code).height(88);
    auto& item = row.node().add<ILvPageLanguage>();
    const auto buildFace = [&row](std::string name, Color fill) -> Shape& {
        return style::shape(row, std::move(name), fill, style::RADIUS).padding(style::MARGIN, 0).align(Anchor::Right);
    };
    // Two complete faces lie in the same row and the switcher changes between them. The texts are
    // built once, after both, and serve either state.
    Shape& unselected = buildFace("Unselected", style::CARD);
    style::shape(unselected, "Mark", Color::clear(), ROUND).outline(style::LINE, 4).size(40);
    Shape& selected = buildFace("Selected", mix(style::CARD, style::MINT, 0.12f)).outline(style::MINT);
    style::icon(style::shape(selected, "Mark", style::MINT, ROUND).size(40), "check", 28, style::NIGHT);
    item.switcher = &row.node().add<TwoStateObject>(unselected, selected);

    Box& texts = style::row(row, "Texts", style::MARGIN).padding(style::MARGIN, 0);
    Shape& tag = style::shape(texts, "Tag", style::LINE, 12).size(60, 44);
    // Two letters are enough for the tag: "pt-BR" is cut to "pt" and shown as "PT".
    style::label(tag, "TextCode", code.substr(0, 2), style::FONT_SMALL, style::QUIET).upper();
    item.textLanguageName = &style::label(texts, "TextLanguageName", "");
    style::pressable(row).onClick(item, &ILvLanguage::onSelect);
    return item;
}

// This row has a single face, which showSelected recolours, and uses the button's own label for
// the name. The label is empty until setData.
ILvPopupLanguage& buildILvPopupLanguage(Node& parent, const std::string& code) {
    Button& button = style::button(parent, code, "").height(style::TOUCH);
    auto& item = button.node().add<ILvPopupLanguage>();
    item.face = style::partsOf(button).shape;
    item.textLanguageName = &style::partsOf(button).label->upper().fontSize(26);
    button.onClick(item, &ILvLanguage::onSelect);
    return item;
}
