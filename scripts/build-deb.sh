#!/usr/bin/env bash
# Turns the tree `make deb` installed under build/deb/raiz (what `make install PREFIX=/usr` installs)
# into build/rendopak_VERSION_ARCH.deb: stripped binary, manual page, copyright and changelog,
# dependencies read from the libraries the binary links (dpkg-shlibdeps); then appstreamcli checks
# the software-centre entry against the tree and lintian checks the package.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
TRABAJO=$ROOT/build/deb
RAIZ=$TRABAJO/raiz
VERSION=$(head -n1 VERSION)
ARCH=$(dpkg --print-architecture)
DEB=$ROOT/build/rendopak_${VERSION}_${ARCH}.deb
[ -x "$RAIZ/usr/bin/rendopak" ] || { echo "falta $RAIZ/usr/bin/rendopak: use make deb" >&2; exit 1; }

# The date and the maintainer are those of the commit that set the version, so one tree gives one package.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct -- VERSION 2>/dev/null || true)}
: "${SOURCE_DATE_EPOCH:=$(date +%s)}"
MANTENEDOR=${DEB_MAINTAINER:-$(git log -1 --format='%an <%ae>' -- VERSION 2>/dev/null || true)}
: "${MANTENEDOR:=Velmora <rendopak@velmora.com.ec>}"

strip --strip-unneeded --remove-section=.comment --remove-section=.note "$RAIZ/usr/bin/rendopak"
DOC=$RAIZ/usr/share/doc/rendopak
install -Dm644 host/deb/copyright "$DOC/copyright"
install -d "$RAIZ/usr/share/man/man1"
gzip -9nc host/deb/rendopak.1 >"$RAIZ/usr/share/man/man1/rendopak.1.gz"
{
  printf 'rendopak (%s) unstable; urgency=medium\n\n' "$VERSION"
  printf '  * Versión %s de RendoPak.\n\n' "$VERSION"
  printf ' -- %s  %s\n' "$MANTENEDOR" "$(LC_ALL=C date -u -R -d "@$SOURCE_DATE_EPOCH")"
} | gzip -9n >"$DOC/changelog.gz"
chmod -R u=rwX,go=rX "$RAIZ"
find "$RAIZ" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +

# dpkg-shlibdeps wants a source package's debian/control beside it.
mkdir -p "$TRABAJO/debian" "$RAIZ/DEBIAN"
printf 'Source: rendopak\n\nPackage: rendopak\nArchitecture: any\n' >"$TRABAJO/debian/control"
DEPENDE=$(cd "$TRABAJO" && dpkg-shlibdeps -O "$RAIZ/usr/bin/rendopak" | sed -n 's/^shlibs:Depends=//p')
[ -n "$DEPENDE" ] || { echo "dpkg-shlibdeps no dio dependencias" >&2; exit 1; }

cat >"$RAIZ/DEBIAN/control" <<CONTROL
Package: rendopak
Version: $VERSION
Architecture: $ARCH
Maintainer: $MANTENEDOR
Installed-Size: $(du -sk --apparent-size "$RAIZ/usr" | cut -f1)
Depends: $DEPENDE
Section: misc
Priority: optional
Description: kit del micronegocio: cálculos laborales y documentos
 RendoPak reúne en una ventana las herramientas de un micronegocio de
 Ecuador: liquidación, nómina y horas extra, recibos, proformas, contratos
 con su PDF, el libro de caja y otras utilidades, en dólares.
 .
 Trabaja sin conexión: nada de lo que se escribe sale del equipo. Los datos
 se guardan en ~/.local/share/com.velmora.rendopak/.
CONTROL
(cd "$RAIZ" && find usr -type f -printf '%P\n' | LC_ALL=C sort | sed 's|^|usr/|' | xargs md5sum >DEBIAN/md5sums)
chmod 644 "$RAIZ/DEBIAN/control" "$RAIZ/DEBIAN/md5sums"

rm -f "$DEB"
dpkg-deb --root-owner-group -Zxz --build "$RAIZ" "$DEB" >/dev/null
echo "$DEB"
dpkg-deb --info "$DEB" | sed -n '/Package:/,$p'

# The entry alone, then with the menu entry it launches; a warning fails as an error does.
echo "== appstreamcli"
appstreamcli validate --no-net "$RAIZ/usr/share/metainfo/com.velmora.rendopak.metainfo.xml"
appstreamcli validate-tree --no-net "$RAIZ"

echo "== lintian"
lintian --info --display-info --fail-on error,warning "$DEB"
echo "lintian: sin errores ni advertencias"
