#pragma once
#include "cuentas/IPreguntasMovimientoCuenta.h"

class QWidget;

// The program's own dialogs for the questions of the movement changes and
// the statement reports: the pick-one list, the date dialog, the option
// box and the element picker.
class PreguntasMovimientoCuentaAplicacion : public IPreguntasMovimientoCuenta {
 public:
  explicit PreguntasMovimientoCuentaAplicacion(QWidget* dueno = nullptr) : dueno_(dueno) {}

  bool ElegirDeLista(clsDB& db, const QString& sql, const QString& prompt, QString& clave) override;
  bool PedirFecha(QDateTime& fecha, const QString& prompt) override;
  qint32 ElegirOpcion(const QString& titulo, const QStringList& opciones, qint32 predeterminada) override;
  bool PedirElemento(clsDB& db, const QString& campoClave, const QString& sql, const QString& titulo,
                     const QString& prompt, QString& clave) override;

 private:
  QWidget* dueno_;
};
