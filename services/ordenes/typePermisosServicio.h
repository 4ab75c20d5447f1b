#pragma once
#include <QtGlobal>

class EntornoOrdenServicio;

// The user's rights in an order window, read once when the window starts,
// silently (no supervisor, no denial message); refusals are told when the
// user tries the action.
struct typePermisosServicio {
  // The kinds of line and the three moments a line is touched.
  enum Contexto { kNueva = 0, kAgregarGuardada = 1, kCambiarGuardada = 2 };
  static constexpr int kPosiciones = 29;

  bool IntercambiarServidores = false;
  // [line type 0..3][context]
  bool Renglones[4][3] = {};
  bool Revisar = false;
  bool MarcarAbiertos = false;
  bool DesmarcarAbiertos = false;
  bool MarcarCerrados = false;
  bool DesmarcarCerrados = false;
  bool RegistrarEventos = false;
  bool Facturar = false;
  // Held for the windows; no right sets them.
  bool Reservados[7] = {};
  bool IniciarServicioClienteDEF = false;
  bool ValidarServicioClienteDEF = false;

  // Every right asked once of the environment.
  static typePermisosServicio Leer(EntornoOrdenServicio& entorno);
  // The flag at a position 0..28 of the record (false outside).
  bool Posicion(int posicion) const;
  // The right that sets a position; 0 for the ones none sets (and for
  // new-order services, which are always allowed).
  static qint32 PermisoDePosicion(int posicion);
};
