target_sources(valtoria_core PRIVATE
  engine/smart_search.cpp
)
