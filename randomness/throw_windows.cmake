# SPDX-License-Identifier: GPL-3.0-or-later
# The one-die and the hundred-dice windows.
target_sources(kubalia_randomness PRIVATE
    one_die_chart.cpp one_die_chart.h
    one_die_game.cpp one_die_game.h
    face_frequencies.cpp face_frequencies.h
    hundred_dice.cpp hundred_dice.h
    randomness_tables.cpp randomness_tables.h)
target_sources(kubalia_randomness_ui PRIVATE
    frmalea1de.cpp frmalea1de.h
    frmalea100des.cpp frmalea100des.h)

kubalia_add_gtest(one_die_game_test tests/one_die_game_test.cpp LIBS kubalia_randomness)
kubalia_add_gtest(hundred_dice_test tests/hundred_dice_test.cpp LIBS kubalia_randomness)
kubalia_add_qtest(frmalea1de_test tests/frmalea1de_test.cpp LIBS kubalia_randomness_ui)
kubalia_add_qtest(frmalea100des_test tests/frmalea100des_test.cpp LIBS kubalia_randomness_ui)
kubalia_add_qtest(frmalea1de_navigation_test tests/frmalea1de_navigation_test.cpp LIBS kubalia_randomness_ui kubalia_shell_ui)
kubalia_add_gtest(randomness_tables_test tests/randomness_tables_test.cpp LIBS kubalia_randomness)
