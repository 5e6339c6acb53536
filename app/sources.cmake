target_sources(valtoria_shell PRIVATE
  app/debug_picker.cpp
  app/navigation.cpp
  app/qt_platform.cpp
  app/shell.cpp
  app/valtoria_app.cpp
)
