#pragma once
#include <QList>
#include <memory>
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

class clsDB;
class clsMovimientoBanco;

// One bank movement as the cash registers hand it to the banks: what it is,
// how much, into which account (or by which card terminal), its document
// and its text, and how the banks' own window may treat it while it asks
// what is missing.
struct PedidoMovimientoBanco {
  QString CodigoOperacion;
  ::Monto Monto;
  QString idPunto;
  QString idCB;
  QString Documento;
  QString InfoAdicional;
  // Minus the shift number for the movements of a closed shift, else 0.
  qint32 idMovimientoCaja = 0;
  bool CompletarInformacionEnPrompt = false;
  bool BloquearControlDisponibilidad = false;
  bool DeshabilitarBotonCancelar = false;
  bool RestringirCuentasSoloCaja = false;
  // The movement as the user completed it (set by Preparar; Escribir writes
  // it, again after a rollback, without asking anything).
  std::shared_ptr<clsMovimientoBanco> Preparado;
};

// How the cash registers write bank movements. It works in two halves so
// that nobody is asked anything while a transaction is open: Preparar asks
// the user what the movement lacks (the account, the commission, ...),
// with no transaction; Escribir then writes the prepared movement on the
// caller's connection, inside the caller's transaction, so that the bank
// movement and the cash rows that point to it commit or roll back together.
// Until the banks are installed nothing is available and every caller
// leaves its money where it is.
class IConstructorMovimientoBanco {
 public:
  virtual ~IConstructorMovimientoBanco() = default;

  static QString MovimientoPredeterminadoPunto() { return QStringLiteral("POS"); }
  static QString MovimientoPredeterminadoDepositoEfectivo() { return QStringLiteral("DEPEFE"); }
  static QString MovimientoPredeterminadoDepositoCHQ() { return QStringLiteral("DEPCHQ"); }
  static QString MovimientoPredeterminadoDepositoTransferencia() { return QStringLiteral("DEPTRA"); }

  // The banks the installation set up (the unavailable ones until then);
  // the cash operations take these when they are given none.
  static std::shared_ptr<IConstructorMovimientoBanco> Instalado();
  static void Instalar(std::shared_ptr<IConstructorMovimientoBanco> bancos);

  virtual bool Disponible() const { return false; }
  // Completes the movement with the user; false when it cannot be made.
  virtual bool Preparar(PedidoMovimientoBanco&) { return false; }
  // The new bank movement's identity; 0 when it was not written.
  virtual qint32 Escribir(clsDB&, const PedidoMovimientoBanco&) { return 0; }
  // Gives the bank movements named, those that belong to no shift yet, the
  // shift tag and the upload lot (none for 0); false when it failed.
  virtual bool EtiquetarJornada(clsDB&, const QList<qint32>&, qint32, qint32) { return false; }
};
