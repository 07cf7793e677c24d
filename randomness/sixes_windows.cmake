# SPDX-License-Identifier: GPL-3.0-or-later
# The sixes bar chart and its Gauss curve.
target_sources(kubalia_randomness PRIVATE
    binomial_law.cpp binomial_law.h
    gauss_curve.cpp gauss_curve.h
    sixes_chart.cpp sixes_chart.h
    sixes_chart_layout.cpp sixes_chart_layout.h
    sixes_chart_memory.cpp sixes_chart_memory.h
    sixes_law.cpp sixes_law.h)
target_sources(kubalia_randomness_ui PRIVATE
    frmalea100deshisto.cpp frmalea100deshisto.h
    sixes_chart_view.cpp sixes_chart_view.h
    sixes_statistic_text.cpp sixes_statistic_text.h)

kubalia_add_gtest(sixes_chart_test tests/sixes_chart_test.cpp LIBS kubalia_randomness)
kubalia_add_gtest(sixes_randomness_test tests/sixes_randomness_test.cpp LIBS kubalia_randomness kubalia_boost_math)
kubalia_add_gtest(sixes_law_test tests/sixes_law_test.cpp LIBS kubalia_randomness)
kubalia_add_gtest(gauss_curve_test tests/gauss_curve_test.cpp LIBS kubalia_randomness)
kubalia_add_qtest(frmalea100deshisto_test tests/frmalea100deshisto_test.cpp LIBS kubalia_randomness_ui)

kubalia_add_qtest(randomness_copy_test tests/randomness_copy_test.cpp LIBS kubalia_randomness_ui)

# Not a test: prints how long a series of 200 throws takes to show. A
# developer's tool, built with the tests; not in the browser build, where
# nothing runs it and its link alone took two minutes of the web stage.
if(BUILD_TESTING AND NOT EMSCRIPTEN)
    kubalia_add_tool(sixes_series_timing sixes_series_timing.cpp LIBS kubalia_randomness_ui)
endif()
kubalia_add_qtest(sixes_law_window_test tests/sixes_law_window_test.cpp LIBS kubalia_randomness_ui)
