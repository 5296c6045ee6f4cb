// The profile table (work in progress).
