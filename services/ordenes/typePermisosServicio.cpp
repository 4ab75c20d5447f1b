/*
 * Loads a user's order rights into named flags and also offers them by numeric position. Leer asks
 * the environment, Posicion maps a position to its flag, and PermisoDePosicion maps the same
 * position to its right number. The right numbers stand both in the tables and as literals in
 * Leer, so a changed number has to be changed in each place.
 */
#include "ordenes/typePermisosServicio.h"

#include <map>

#include "ordenes/EntornoOrdenServicio.h"

namespace {

// Positions 1..12, context by context, type by type; 0 is always granted.
constexpr qint32 kRenglones[3][4] = {{0, 417, 507, 419}, {435, 418, 508, 420}, {602, 604, 603, 605}};

// The named flags and their rights.
constexpr qint32 kPermisos[typePermisosServicio::kPosiciones] = {
    434,                                                         // 0 IntercambiarServidores
    0,   417, 507, 419, 435, 418, 508, 420, 602, 604, 603, 605,  // 1..12 Renglones
    421,                                                         // 13 Revisar
    422,                                                         // 14 MarcarAbiertos
    422,                                                         // 15 DesmarcarAbiertos
    423,                                                         // 16 MarcarCerrados
    426,                                                         // 17 DesmarcarCerrados
    424,                                                         // 18 RegistrarEventos
    425,                                                         // 19 Facturar
    0,   0,   0,   0,   0,   0,   0,                             // 20..26
    515,                                                         // 27 IniciarServicioClienteDEF
    516,                                                         // 28 ValidarServicioClienteDEF
};

}  // namespace

// A 0 does not say whether the flag is on: position 1 is always granted, 20 to 26 stay false, and
// positions out of range give 0 too.
qint32 typePermisosServicio::PermisoDePosicion(int posicion) {
  return posicion >= 0 && posicion < kPosiciones ? kPermisos[posicion] : 0;
}

typePermisosServicio typePermisosServicio::Leer(EntornoOrdenServicio& entorno) {
  std::map<qint32, bool> leidos;
  // Remembers each answer, so a right number is put to the environment at most once per read.
  auto permiso = [&](qint32 n) {
    auto it = leidos.find(n);
    if (it == leidos.end()) it = leidos.emplace(n, entorno.Permiso(n, false)).first;
    return it->second;
  };
  typePermisosServicio p;
  p.IntercambiarServidores = permiso(434);
  // The table is indexed [context][type] but Renglones is [type][context], hence the swapped
  // indices.
  for (int c = 0; c < 3; ++c)
    for (int t = 0; t < 4; ++t) p.Renglones[t][c] = kRenglones[c][t] == 0 ? true : permiso(kRenglones[c][t]);
  p.Revisar = permiso(421);
  p.MarcarAbiertos = permiso(422);
  // Both directions of the open mark hang on right 422, while closing and reopening have separate
  // ones.
  p.DesmarcarAbiertos = p.MarcarAbiertos;
  p.MarcarCerrados = permiso(423);
  p.DesmarcarCerrados = permiso(426);
  p.RegistrarEventos = permiso(424);
  p.Facturar = permiso(425);
  p.IniciarServicioClienteDEF = permiso(515);
  p.ValidarServicioClienteDEF = permiso(516);
  return p;
}

bool typePermisosServicio::Posicion(int posicion) const {
  if (posicion == 0) return IntercambiarServidores;
  if (posicion >= 1 && posicion <= 12) {
    const int i = posicion - 1;
    // Positions run through the four types of one context before the next. Position 7 gives i = 6,
    // so type 2 and context 1, whose right is 508 in both tables.
    return Renglones[i % 4][i / 4];
  }
  switch (posicion) {
    case 13: return Revisar;
    case 14: return MarcarAbiertos;
    case 15: return DesmarcarAbiertos;
    case 16: return MarcarCerrados;
    case 17: return DesmarcarCerrados;
    case 18: return RegistrarEventos;
    case 19: return Facturar;
    case 27: return IniciarServicioClienteDEF;
    case 28: return ValidarServicioClienteDEF;
    default: break;
  }
  if (posicion >= 20 && posicion <= 26) return Reservados[posicion - 20];
  return false;
}
