# The installed game finds its libraries and its data from its own place, so the prefix may be moved.

set_target_properties(tamsivorn PROPERTIES INSTALL_RPATH "$ORIGIN/../lib/tamsivorn")
set_target_properties(game PROPERTIES INSTALL_RPATH "$ORIGIN")

install(TARGETS tamsivorn DESTINATION bin)
install(TARGETS platform game DESTINATION lib/tamsivorn)
install(DIRECTORY config/ DESTINATION share/tamsivorn)
install(FILES ${shipped} ${icon} DESTINATION share/tamsivorn/packages)
install(FILES ${icon} DESTINATION share/icons/hicolor/256x256/apps)
install(FILES app/tamsivorn.desktop DESTINATION share/applications)
