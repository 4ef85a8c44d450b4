/*
 * Makes the rows for both forms of the settings from style::menuRow, adding either a value label
 * or a link icon.
 */
#include "ui/settings/setting_rows.h"

namespace settingRows {

Box& group(Node& parent, std::string name) {
    return style::column(parent, std::move(name), GAP);
}

Button& entry(Node& parent, std::string name, std::string_view icon, Text text) {
    Button& row = style::menuRow(parent, std::move(name), icon, std::move(text));
    style::label(row, "TextValue", "", 26, style::MINT).hidden();
    style::icon(row, "next", 28, style::QUIET);
    return row;
}

Label& valueOf(Button& entry) {
    // entry() leaves this label hidden, and asking for it shows it. Rows from link() have no
    // TextValue, so pass only those from entry().
    return entry.node().find("TextValue")->get<Label>()->shown(true);
}

Button& link(Node& parent, std::string name, std::string_view icon, Text text, const std::string& address) {
    Button& row = style::menuRow(parent, std::move(name), icon, std::move(text));
    style::icon(row, "link", 28, style::QUIET);
    return row.shown(!address.empty());
}

}  // namespace settingRows
