// The rows of the two language lists. Choosing one translates every open screen at once.
#pragma once

#include "core/language_helper.h"
#include "core/style.h"

class ILvLanguage : public Component {
public:
    void setData(const LanguageInfo& info);
    void setSelected();
    void setUnselect() { showSelected(false); }
    void onSelect();

    /// The language may have been changed by the other list while this one was hidden.
    void onEnable() override;

    LanguageInfo languageInfo;
    Label* textLanguageName = nullptr;

protected:
    /// Each list marks its own row.
    virtual Ref<ILvLanguage>& selection() = 0;
    virtual void showSelected(bool selected) = 0;
    virtual void onChosen() = 0;
};

class ILvPageLanguage : public ILvLanguage {
public:
    static inline Ref<ILvLanguage> currentItem;

    TwoStateObject* switcher = nullptr;  // state 2 when selected

private:
    Ref<ILvLanguage>& selection() override { return currentItem; }
    void showSelected(bool selected) override;
    void onChosen() override;
};

class ILvPopupLanguage : public ILvLanguage {
public:
    static inline Ref<ILvLanguage> currentItem;

    Shape* face = nullptr;

private:
    Ref<ILvLanguage>& selection() override { return currentItem; }
    void showSelected(bool selected) override;
    void onChosen() override;
};

ILvPageLanguage& buildILvPageLanguage(Node& parent, const std::string& code);
ILvPopupLanguage& buildILvPopupLanguage(Node& parent, const std::string& code);
