// Lets the player add a song of their own to the catalogue.
#pragma once

// Opens the file dialog. A usable MP3 is listed at all three difficulties and the song list is reloaded; anything else
// is explained in a dialog. Does nothing while an earlier pick is under way.
void pickDeviceSong();
