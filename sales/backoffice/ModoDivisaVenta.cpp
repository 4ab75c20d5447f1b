/*
 * Describes the new view mode as a correction of one field, with its event and its UPDATE, and
 * turns the outcome into this class's own result.
 */
#include "backoffice/ModoDivisaVenta.h"

#include "backoffice/CorreccionVentaGuardada.h"
#include "cambios/clsRegTS.h"
#include "clsDB.h"

ModoDivisaVenta::Resultado ModoDivisaVenta::Guardar(clsDB& db, qint32 idVenta, qint64 sello, qint32 anterior,
                                                    qint32 modo, qint64& selloNuevo, QString* error) {
  if (error) error->clear();
  CorreccionVentaGuardada::Cambio c;
  c.idVenta = idVenta;
  c.sello = sello;
  c.campo = QStringLiteral("ModoMostrarDivisa");
  c.anterior = QString::number(anterior);
  c.nuevo = QString::number(modo);
  c.tipoEvento = kTipoEvento;
  c.nombreEvento = QString::fromLatin1(kNombreEvento);
  c.sentencias.push_back(
      {QStringLiteral("UPDATE Ventas SET ModoMostrarDivisa = ? WHERE idVenta = ?"), {modo, idVenta}, 1, {}});
  // The callback adds no condition: it accepts at once and leaves its text untouched.
  CorreccionVentaGuardada k(db, [](QString&) { return true; });
  // The new stamp lands here first, so after a conflict or a failure the caller's selloNuevo is as
  // it was.
  qint64 nuevo = 0;
  switch (k.Aplicar(c, nuevo)) {
    case CorreccionVentaGuardada::Resultado::Guardado:
      selloNuevo = nuevo;
      return Resultado::Guardado;
    case CorreccionVentaGuardada::Resultado::SinCambio:
      // The row already holds it: nothing to write, nothing to log.
      selloNuevo = sello;
      return Resultado::Guardado;
    case CorreccionVentaGuardada::Resultado::Conflicto:
      if (error) *error = clsRegTS::TituloConflicto();
      return Resultado::Conflicto;
    // Whatever other outcome there is counts as failed, with the reason the correction gives.
    default:
      if (error) *error = k.Motivo();
      return Resultado::Fallido;
  }
}
