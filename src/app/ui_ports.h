// The interface's side of the ports: each call is passed on to the folder of ui/ that owns what it opens.
#pragma once

/// Binds `Screens`, `RunPopups` and `HomeScreen` to the interface. The popups need the canvas to have been built.
void bindInterfacePorts();
