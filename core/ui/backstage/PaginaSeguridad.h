#pragma once
#include <QString>

#include <functional>
#include <vector>

#include "ui/backstage/ElementoPaginaBackstage.h"

class ICintaActivable;
class QObject;

// The security tools of the backstage: one's own password, user accounts,
// groups, group permissions, the bin of hidden records, warehouses per user
// and the switch that turns on the permission-activation mode. The rights
// are asked once, when the page is made for the logged-in user; a right
// granted later shows after the next login, which makes a new page.
class PaginaSeguridad {
 public:
  enum Boton { bCambiarContrasena, bUsuario, bsRecycle, bGrupos, bDepositosUsuarios, bPermisos, BSActivarPermiso };

  static constexpr qint32 kFichaUsuarios = 13;
  static constexpr qint32 kFichaGrupos = 14;
  static constexpr qint32 kFichaPermisos = 24;
  static constexpr qint32 kFichaDepositosUsuarios = 52;
  static constexpr qint32 kPermisoUsuarios = 20027;
  static constexpr qint32 kPermisoGrupos = 20029;
  static constexpr qint32 kPermisoPermisos = 20051;
  static constexpr qint32 kPermisoDepositosUsuarios = 26063;
  static const QString kModuloSeguridad;  // "SEGURIDAD"

  // Asks the rights of the session user (UsuarioActual), without prompting
  // and without a denial message.
  explicit PaginaSeguridad(QString producto = QStringLiteral("Velmora"));

  static QString titulo() { return QStringLiteral("Seguridad"); }
  const std::vector<ElementoPaginaBackstage>& elementos() const { return elementos_; }
  const ElementoPaginaBackstage& elemento(Boton b) const { return elementos_[static_cast<size_t>(b)]; }
  bool habilitado(Boton b) const { return elemento(b).habilitado; }

  // What a click on the button does; a disabled button does nothing. False
  // when nothing was done.
  bool pulsar(Boton b);

  // The main window's ribbon (not owned; nullptr when the page has none).
  void EstablecerCommandBar(ICintaActivable* cinta) { cinta_ = cinta; }
  // The activation switch: every ribbon control usable, the backstage
  // closed, the mode on and the user told so. Not for user DEF, and nothing
  // at all without a ribbon. True when the mode was turned on.
  bool ActivarPermisos();

  // Owner of the record cards it opens (may stay null).
  QObject* propietario = nullptr;
  // Shows the bin of hidden records modally; set by the page window.
  std::function<void()> abrirPapelera;

 private:
  bool abrirFicha(qint32 numero);

  QString producto_;
  std::vector<ElementoPaginaBackstage> elementos_;
  ICintaActivable* cinta_ = nullptr;
};
