# SPDX-License-Identifier: GPL-3.0-or-later
# The one-die and the hundred-dice windows.
target_sources(kubalia_randomness_ui PRIVATE throw_windows.cpp throw_windows.h)
