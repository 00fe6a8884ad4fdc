// Keeps the target alive until it has sources; delete then.
