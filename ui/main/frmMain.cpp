// The main window (work in progress).
