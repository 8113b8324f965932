#include "core/tasas.hpp"

#include "core/aritmetica.hpp"

namespace rendopak {

const TasasLegales& tasasVigentes() {
  static const TasasLegales t{
      "Tasas legales vigentes. Actualizar este registro cada año con las cifras oficiales; "
      "nunca escribir estas cifras en el código.",
      "2026", 482, 15, 9.45, 11.15, 8.33};
  return t;
}

nlohmann::json aJson(const TasasLegales& t) {
  return nlohmann::json{{"_nota", t._nota},
                        {"vigencia", t.vigencia},
                        {"sbu", t.sbu},
                        {"iva", t.iva},
                        {"iessPersonal", t.iessPersonal},
                        {"iessPatronal", t.iessPatronal},
                        {"fondosReserva", t.fondosReserva}};
}

TasasLegales leerTasas(const nlohmann::json& j) {
  TasasLegales t = tasasVigentes();
  if (!j.is_object()) return t;
  auto num = [&](const char* k, double& campo) {
    auto it = j.find(k);
    if (it != j.end() && !it->is_null()) campo = aNumero(*it);
  };
  num("sbu", t.sbu);
  num("iva", t.iva);
  num("iessPersonal", t.iessPersonal);
  num("iessPatronal", t.iessPatronal);
  num("fondosReserva", t.fondosReserva);
  if (auto it = j.find("vigencia"); it != j.end() && it->is_string()) t.vigencia = it->get<std::string>();
  return t;
}

}  // namespace rendopak
