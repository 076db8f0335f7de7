# The program finds its data from where it stands, so the layout is fixed and any prefix will do.
install(TARGETS latchkey DESTINATION bin)
install(DIRECTORY art levels ${LATCHKEY_SHARE}/covers ${LATCHKEY_SHARE}/sounds
                  ${LATCHKEY_SHARE}/walkthroughs
        DESTINATION share/latchkey)
install(FILES app/latchkey.svg settings.example.toml DESTINATION share/latchkey)
install(FILES app/latchkey.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES app/latchkey.desktop DESTINATION share/applications)
