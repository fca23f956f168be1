#pragma once
// The recent-files list shown in the main window's "Mecanismos recientes"
// submenu: the start-up installs the hook the window's creation calls, so
// that the list finds its submenu, its INI file and its open callback.

// Installs EnganchesVentana().ConfigurarRecientes. Each call of the hook binds
// the shared list to that submenu (items as QActions owned by it); when the
// submenu goes with its window, the list forgets the submenu and the callback.
void InstalarEnlaceRecientes();
