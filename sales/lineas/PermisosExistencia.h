#pragma once
#include <QtGlobal>

// The two stock rights of the user, read once by whoever creates a line
// collection, and the one rule of who may sell short and where:
//
// - At the line (added, or its quantity changed, at every till and in the
//   office window), before the payment and in the posting the collection's
//   two rights decide, 158 and 159 and nothing else: with 158 a short line
//   of the default lot is asked about (Yes goes on), with 159 as well it
//   goes on unasked; a line of any other lot, or a user without 158, is
//   refused, and stock never goes below zero for him.
// - Only the office window's check of a new sale put on hold asks right
//   468 instead of both (a sale on hold takes no stock); its question
//   still follows the collection's 158. The sale is checked again with 158
//   and 159 when it is realised.
struct PermisosExistencia {
  static constexpr qint32 kVenderSinExistencia = 158;
  static constexpr qint32 kVenderSinExistenciaSinAviso = 159;
  static constexpr qint32 kGuardarEnEsperaSinExistencia = 468;

  // A line of the default lot may go on with too little stock after a warning.
  bool VenderSinExistencia = false;
  // Together with the right above, such a line goes on without the warning.
  bool VenderSinExistenciaCapas = false;

  // The collection's rights from a silent question per right.
  template <class Consulta>
  static PermisosExistencia De(Consulta&& tiene) {
    PermisosExistencia p;
    p.VenderSinExistencia = tiene(kVenderSinExistencia);
    p.VenderSinExistenciaCapas = tiene(kVenderSinExistenciaSinAviso);
    return p;
  }
};
