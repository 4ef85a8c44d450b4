// The rows of the two language lists. Choosing one translates every open screen at once.
#pragma once

#include "core/language_helper.h"
#include "core/style.h"

class ILvLanguage : public Component {
public:
    static inline Ref<ILvLanguage> currentItem;

    void setData(const LanguageInfo& info);
    void setSelected();
    void setUnselect() { showSelected(false); }
    void onSelect();

    LanguageInfo languageInfo;
    Label* textLanguageName = nullptr;

protected:
    virtual void showSelected(bool selected) = 0;
    virtual void onChosen() = 0;
};

class ILvPageLanguage : public ILvLanguage {
public:
    TwoStateObject* switcher = nullptr;  // state 2 when selected

private:
    void showSelected(bool selected) override;
    void onChosen() override;
};

class ILvPopupLanguage : public ILvLanguage {
public:
    Shape* face = nullptr;

private:
    void showSelected(bool selected) override;
    void onChosen() override;
};

ILvPageLanguage& buildILvPageLanguage(Node& parent, const std::string& code);
ILvPopupLanguage& buildILvPopupLanguage(Node& parent, const std::string& code);
