// Converter (work in progress).
