"""Speed and endurance of the real programs, measured outside the ordinary test run."""
