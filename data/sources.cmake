target_sources(valtoria_core PRIVATE
  data/books.cpp
  data/fatal_error.cpp
  data/program_state.cpp
)
