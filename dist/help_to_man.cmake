# Turns the program's --help into its manual page (section 6), so the page lists exactly the options the
# program takes. Run as: cmake -DEXE=... -DOUT=... -DVERSION=... -DDATE=... -P help_to_man.cmake
cmake_policy(SET CMP0007 NEW)  # keep the empty lines of the help as list items
execute_process(COMMAND ${EXE} --help OUTPUT_VARIABLE help RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${EXE} --help failed (${rc})")
endif()

# roff reads a leading '.' or '\'' as a request and '-' as a hyphen; options need real minus signs.
function(roff_text out text)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "^([.'])" "\\\\&\\1" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

string(REPLACE ";" "\\;" help "${help}")
string(REPLACE "\n" ";" lines "${help}")
list(GET lines 0 summary)
string(REGEX REPLACE "^roadwright: *" "" summary "${summary}")
string(REGEX REPLACE "\\.$" "" summary "${summary}")
roff_text(summary "${summary}")

set(options "")
set(in_options FALSE)
foreach(line IN LISTS lines)
  if(line MATCHES "^Options:")
    set(in_options TRUE)
  elseif(in_options AND line MATCHES "^  ([^ ].*[^ ]) +  ([^ ].*)$")
    # "  --flag ARG     What it does"
    roff_text(flag "${CMAKE_MATCH_1}")
    roff_text(what "${CMAKE_MATCH_2}")
    string(APPEND options ".TP\n.B ${flag}\n${what}\n")
  elseif(in_options AND line MATCHES "^  ([^ ].*[^ ])$")
    # a long flag whose description follows on the next line
    roff_text(flag "${CMAKE_MATCH_1}")
    string(APPEND options ".TP\n.B ${flag}\n")
  elseif(in_options AND line MATCHES "^      +([^ ].*)$")
    roff_text(what "${CMAKE_MATCH_1}")
    string(APPEND options "${what}\n")
  endif()
endforeach()

file(WRITE ${OUT} ".TH ROADWRIGHT 6 \"${DATE}\" \"roadwright ${VERSION}\" \"Games\"
.SH NAME
roadwright \\- ${summary}
.SH SYNOPSIS
.B roadwright
[\\fIOPTIONS\\fR]
.SH DESCRIPTION
A single-player 3D road-construction game. Drive a drilling truck, a road truck, a mixer truck or a car
through eight levels, work the machines from on-screen buttons, the keyboard or a gamepad, beat the
countdown and open the next level. Without options the game opens its window on the main menu.
F11 toggles fullscreen; the window pauses a running level when it loses the focus or is minimised.
.SH OPTIONS
${options}.SH FILES
.TP
.I $XDG_CONFIG_HOME/roadwright/settings.yaml
The window size and fullscreen state, written with their defaults on the first run and kept up to date when
the window changes; edit it by hand while the game is closed (by default in
.IR ~/.config/roadwright/ ).
.TP
.I $XDG_DATA_HOME/roadwright/prefs.sqlite
Unlocked levels and the game's settings (by default in
.IR ~/.local/share/roadwright/ ).
With \\-\\-data\\-dir both files live in the folder given instead.
.TP
.I PREFIX/share/games/roadwright/
The scenes, prefabs, settings and walkthroughs the game plays.
.SH ENVIRONMENT
.TP
.B ROADWRIGHT_CONTENT
A content folder to play instead of the installed one.
.TP
.B XDG_CONFIG_HOME, XDG_DATA_HOME
Where the settings file and the saved progress go.
.SH EXIT STATUS
0 when the run ended normally; 1 when an autoplay or input script failed; 2 after a one-line error about
an argument or an unreadable file.
")
