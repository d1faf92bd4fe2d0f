"""Rigs shared by the end-to-end tests, the benchmarks and scripts/run."""
