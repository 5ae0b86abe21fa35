// Holds the precompiled header of the window's rooms (ui/qt_pch.h); nothing else.
