target_sources(valtoria_core PRIVATE
  data/books.cpp
  data/program_state.cpp
)
