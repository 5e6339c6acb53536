target_sources(valtoria_core PRIVATE
  resources/dialog_templates.cpp
)
