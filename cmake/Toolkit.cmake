# The window toolkit in three parts. orrelis_wx_base is its base library alone (strings, files,
# the command-line parser): menu/, style/, generator/ and cli/ link only that, so that
# orrelis-generate runs on a server without any GUI library. orrelis_wx_gui adds the GUI
# libraries for the window and its controls, and orrelis_wx_webview the web view (WebKitGTK)
# that only the window's Preview needs.
find_package(wxWidgets 3.2 REQUIRED COMPONENTS base)
add_library(orrelis_wx_base INTERFACE)
target_link_libraries(orrelis_wx_base INTERFACE ${wxWidgets_LIBRARIES})

find_package(wxWidgets 3.2 REQUIRED COMPONENTS core base)
include(${wxWidgets_USE_FILE})
# The toolkit's headers are not ours to warn about.
include_directories(SYSTEM ${wxWidgets_INCLUDE_DIRS})
add_library(orrelis_wx_gui INTERFACE)
target_link_libraries(orrelis_wx_gui INTERFACE ${wxWidgets_LIBRARIES})

find_package(wxWidgets 3.2 REQUIRED COMPONENTS webview core base)
add_library(orrelis_wx_webview INTERFACE)
target_link_libraries(orrelis_wx_webview INTERFACE ${wxWidgets_LIBRARIES})

# The background images are encoded with the image libraries themselves.
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)

# GTK, for the code that reaches the native widgets under the toolkit's GTK port.
find_package(PkgConfig)
if(PKG_CONFIG_FOUND)
  pkg_check_modules(ORRELIS_GTK3 IMPORTED_TARGET GLOBAL gtk+-3.0)
endif()

# Links GTK 3 to a target privately when it is there; REQUIRED makes it an error when it is not.
function(orrelis_link_gtk3 target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "REQUIRED" "" "")
  if(TARGET PkgConfig::ORRELIS_GTK3)
    target_link_libraries(${target} PRIVATE PkgConfig::ORRELIS_GTK3)
  elseif(arg_REQUIRED)
    message(FATAL_ERROR "${target} needs GTK 3 (pkg-config gtk+-3.0)")
  endif()
endfunction()
