/*
 * Holds two scripts for the page and the host's own test of a link's scheme. The opener script
 * resolves a clicked link to an absolute address, checks its scheme and posts it to the message
 * handler. The same four schemes stand in the script and in esquemaExterno, so a change to one
 * list needs the same change in the other.
 */
#include "abridor.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace rendopak::abridor {

const char* const scriptAbridor = R"JS((() => {
  const puente = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.rendopak;
  if (!puente) return;
  const externos = new Set(['http:', 'https:', 'mailto:', 'tel:']);
  // Bubble phase on window, so the page's own handlers have had their say.
  window.addEventListener('click', (ev) => {
    if (ev.defaultPrevented || ev.button !== 0 || ev.metaKey || ev.altKey) return;
    const enlace = ev.composedPath().find((n) => n instanceof Element && n.localName === 'a');
    if (!enlace) return;
    const href = enlace instanceof SVGAElement ? enlace.href.baseVal : enlace.getAttribute('href');
    if (!href) return;
    const destino = enlace instanceof SVGAElement ? enlace.getAttribute('target') : enlace.target;
    if (destino !== '_blank' && !ev.ctrlKey && !ev.shiftKey) return;
    let url;
    try { url = new URL(href, document.baseURI); } catch { return; }
    if (!externos.has(url.protocol)) return;
    ev.preventDefault();
    puente.postMessage(url.href);
  });
})();
)JS";

// The property is neither writable nor configurable and its object is frozen, so page scripts
// cannot alter the mark.
const char* const scriptPresencia = R"JS(
if (!('__RENDOPAK__' in window))
  Object.defineProperty(window, '__RENDOPAK__', { value: Object.freeze({ escritorio: true }), enumerable: false });
)JS";

bool esquemaExterno(std::string_view uri) {
  static constexpr std::array<std::string_view, 4> esquemas{"http:", "https:", "mailto:", "tel:"};
  std::string inicio;
  // Eight characters cover the longest scheme, "mailto:" with seven. The cast is needed because
  // tolower is undefined for negative values.
  for (char c : uri.substr(0, 8)) inicio += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return std::any_of(esquemas.begin(), esquemas.end(), [&](std::string_view e) { return inicio.starts_with(e); });
}

}  // namespace rendopak::abridor
