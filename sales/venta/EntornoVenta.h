#pragma once
#include <QString>
#include <QtGlobal>

#include <optional>

// What the sale controller asks of the installation: the current user's
// rights, the option store, the local settings of this machine and the
// workstation. The default answers from the running application (security,
// options, registry, workstation); tests and unattended runs install their
// own. With no application every right is refused and every option is
// missing, so the presets stay.
class EntornoVenta {
 public:
  virtual ~EntornoVenta() = default;

  // The right for the session user. pedirAutorizacion lets another user
  // authorise it; mostrarNegado tells the user when it is refused.
  virtual bool Permiso(qint32 permiso, bool pedirAutorizacion = false, bool mostrarNegado = false);
  // The user the rights above belong to; the controller reads its rights
  // again whenever this changes (a log-out and log-in at the same window).
  virtual QString Usuario();
  // An option of the store (numbered as enumIndiceOpcionesSistema); nothing
  // when it cannot be read.
  virtual std::optional<qint32> NumeroOpcion(qint32 indice);
  virtual std::optional<QString> TextoOpcion(qint32 indice);
  // A number of this machine's local settings ("Opciones Locales").
  virtual qint32 NumeroLocal(const QString& nombre, qint32 porDefecto);
  // Sales are enabled at this workstation.
  virtual bool VentasHabilitadasEstacion();
  // This workstation prints warranty documents.
  virtual bool EstacionImprimeGarantia();
  // This workstation sells by barcode only: a typed item code is not taken.
  virtual bool ObligarBarcodeVenta();
  virtual QString NombreProducto();
};
