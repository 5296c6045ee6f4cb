// Tool process (work in progress).
