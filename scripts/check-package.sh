#!/usr/bin/env bash
# Builds the Debian package (./rw package, lintian included), installs it with apt as a player would, and
# plays the installed game headless from another folder with a new player's home; then checks the desktop
# entry, the icon and that `man roadwright` shows the page. For a fresh machine:
#   ../shared/tools/fresh-machine 'scripts/check-package.sh'
set -eu
cd "$(dirname "$0")/.."
./rw package
deb=$(ls "$PWD"/build/release/package/roadwright_*.deb)
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get install -y -qq --no-install-recommends "$deb" man-db >/dev/null
echo "check-package: installed $(dpkg-query -W -f='${Package} ${Version}' roadwright)"

player=$(mktemp -d)
cd "$player"
# A player's login PATH holds /usr/games, where Debian puts games; root's does not.
export PATH="$PATH:/usr/games" HOME="$player" SDL_AUDIODRIVER=dummy
unset XDG_DATA_HOME XDG_CONFIG_HOME ROADWRIGHT_CONTENT
roadwright --version
roadwright --headless --autoplay --level 1 --mute
[ -f "$HOME/.local/share/roadwright/prefs.sqlite" ] || { echo "check-package: no saved progress in $HOME" >&2; exit 1; }
desktop=/usr/share/applications/org.roadwright.Roadwright.desktop
grep -qx "Name=Roadwright" "$desktop" && grep -qx "Icon=org.roadwright.Roadwright" "$desktop"
[ -f /usr/share/icons/hicolor/256x256/apps/org.roadwright.Roadwright.png ]
man -P cat roadwright 2>/dev/null | grep -q -- "--autoplay" || { echo "check-package: man roadwright fails" >&2; exit 1; }
echo "check-package: the package installs, plays level 1 from $player, and has its menu entry, icon and manual page"
