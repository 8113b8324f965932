#!/usr/bin/env bash
# Runs every input of a libFuzzer corpus whose first line names a pdf… export
# through the command-line engine (the rest of the input is its JSON argument
# list) and checks each PDF it gives with `qpdf --check`: exit status 0 and no
# warning. A clean refusal (status 1) is fine; a crash, a hang, bytes that are not
# a PDF or a qpdf complaint is a failure. Inputs whose rest is not a JSON list are
# counted apart (the engine refuses them before any generator runs).
# Usage: scripts/qpdf-corpus.sh CORPUS_DIR   (ENGINE=path overrides the engine)
set -uo pipefail
[ $# -eq 1 ] && [ -d "$1" ] || { echo "uso: $0 CARPETA_DEL_CORPUS" >&2; exit 2; }
CORPUS=$(cd "$1" && pwd)
cd "$(dirname "$0")/.."
ENGINE=${ENGINE:-$PWD/build/native/rendopak-engine}
[ -x "$ENGINE" ] || { echo "falta $ENGINE: use make engine-native" >&2; exit 2; }
command -v qpdf >/dev/null || { echo "falta qpdf" >&2; exit 2; }

declare -A esPdf
while read -r n; do esPdf[$n]=1; done < <("$ENGINE" --list | grep '^pdf')

TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
comprobados=0 rechazos=0 omitidas=0 fallos=0

falla() {
  fallos=$((fallos + 1))
  printf 'FALLO %s (%s): %s\n' "$1" "$2" "$(printf %s "$3" | tr '\r\n' '  ' | cut -c1-400)"
}

# Builtins where they do: a long run's corpus holds many thousand inputs.
for f in "$CORPUS"/*; do
  [ -f "$f" ] || continue
  nombre=
  IFS= read -r nombre <"$f" 2>/dev/null
  [ -n "$nombre" ] && [ -n "${esPdf[$nombre]:-}" ] || continue
  # `read` leaves the file just past the first line: the engine reads the rest.
  { IFS= read -r _; timeout 60 "$ENGINE" "$nombre"; } <"$f" >"$TMP/salida.pdf" 2>"$TMP/error"
  estado=$?
  case $estado in
    0) ;;
    1) rechazos=$((rechazos + 1)); continue ;;
    2) omitidas=$((omitidas + 1)); continue ;;
    124) falla "$f" "$nombre" "se colgó (más de 60 s)"; continue ;;
    *) falla "$f" "$nombre" "salió con estado $estado: $(<"$TMP/error")"; continue ;;
  esac
  comprobados=$((comprobados + 1))
  cabeza=
  IFS= read -r -n5 cabeza <"$TMP/salida.pdf"
  if [ "$cabeza" != "%PDF-" ]; then
    falla "$f" "$nombre" "la salida no es un PDF"
    continue
  fi
  salida=$(qpdf --check "$TMP/salida.pdf" 2>&1)
  estado=$?
  if [ $estado -ne 0 ] || [[ ${salida,,} == *warning* ]]; then
    falla "$f" "$nombre" "qpdf --check salió con $estado: $salida"
  fi
done

echo "PDF comprobados con qpdf: $comprobados; rechazos limpios: $rechazos; entradas que no son una lista JSON: $omitidas; fallos: $fallos"
[ $fallos -eq 0 ]
