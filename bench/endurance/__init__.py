"""The trials of scripts/endurance."""
