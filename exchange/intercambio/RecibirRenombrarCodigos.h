#pragma once
#include <QString>
#include <QtGlobal>

class clsDB;
class SincronizacionXML;

// The answer "Recibir órdenes de renombrar códigos": after the answer's
// initial data, each order of `RenombrarCodigos` renames an item through the
// item master's rename, as ordered by the web exchange, when the item still
// has the serial settings the order expects, and is acknowledged to the
// service with its outcome ("RENCO": the rename's own code, 5 when the
// settings did not match, so an order applied before is answered 5). An
// order that lacks one of its elements is skipped unanswered; the service
// sends it again.
//
// All of it runs in the processor's one transaction; a rename that fails
// midway, or an acknowledgement that cannot be written, fails the answer and
// nothing of it stays.
class RecibirRenombrarCodigos {
 public:
  RecibirRenombrarCodigos() = delete;

  // The acknowledgement's type and the code of settings that do not match.
  static QString TipoRespuesta() { return QStringLiteral("RENCO"); }
  static constexpr qint32 kParametrosNoCoinciden = 5;

  static bool Ejecutar(SincronizacionXML& r);
  static void Registrar(SincronizacionXML& r);

  // True when item `idItem` exists with a department and has the serial
  // requirement `requiereSeriales` (a number; any other text matches no
  // item) and, unless that text is exactly "0", its department's serial
  // rule flag is `reglasSeriales`.
  static bool ParametrosSerialItemCoinciden(clsDB& db, const QString& idItem, const QString& requiereSeriales,
                                            qint32 reglasSeriales);
};
