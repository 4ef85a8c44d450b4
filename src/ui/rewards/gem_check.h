// The check before anything is paid for with gems.
#pragma once

/// Whether the player has that many; if not, a toast says so.
bool requireGems(int price);
/// The same with a dialog in place of the toast.
bool requireGemsOrExplain(int price);
