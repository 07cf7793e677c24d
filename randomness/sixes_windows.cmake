# SPDX-License-Identifier: GPL-3.0-or-later
# The sixes bar chart and its Gauss curve.
target_sources(kubalia_randomness_ui PRIVATE sixes_windows.cpp sixes_windows.h)
