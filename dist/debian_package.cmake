# `cpack` (through `./rw package`) makes a Debian package of the install rules above. Its dependencies are
# the shared libraries the program links, found by dpkg-shlibdeps, plus the font it loads at run time.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME roadwright)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${RW_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "road-construction game in 3D")
# CPack puts the summary first and this text after it, as the extended description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Drive a drilling truck, a road truck, a mixer truck or a car through eight
levels, work the machines from on-screen buttons, the keyboard or a gamepad
(drill, cut, raise, lower, swing, tip), beat the countdown and open the
next level. Progress is saved the moment a level opens.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${RW_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Folders made for the package get the usual modes, whatever the umask of the machine that builds it.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/package)
include(CPack)
