#pragma once

class frmItems;

// The item card's rename and merge commands: the questions, the code typed
// by the user, the work of clsRenombrarCodigo and clsUnirCodigo, and the
// card reloaded afterwards.
class ComandosCodigoItem {
 public:
  static constexpr int kPermisoRenombrar = 265;
  static constexpr int kPermisoUnir = 530;

  static void RenombrarCodigo(frmItems& ficha);
  static void UnirCodigo(frmItems& ficha);
};
