// Carries the precompiled headers every module reuses.
