#pragma once
#include <QString>
#include <QtGlobal>

// A movement the bank movements window asks the bank movement builder to
// make on one account: the operation the user chose, the movement stored
// as reconciled and as the window's own, the VAT breakdown asked for
// expenses, the builder's dialog pre-filled with what is given.
struct SolicitudMovimientoBancoCuenta {
  QString idCB;
  QString CodigoOperacion;
  bool Conciliado = true;
  bool Ventana = true;
  bool SolicitarDesgloseIVA = false;
  bool CompletarInformacionEnPrompt = true;
};

// How the window reaches the bank movement builder: it asks the user what
// the movement lacks, with no transaction open, and then writes it in a
// transaction of its own. The banks install theirs in RegistroServicios;
// until then nothing is available and nothing is written.
class INuevoMovimientoBancoCuenta {
 public:
  virtual ~INuevoMovimientoBancoCuenta() = default;
  virtual bool Disponible() const { return false; }
  // The new movement's idMovimiento; 0 when nothing was written (the user
  // cancelled the builder's dialog, or writing failed).
  virtual qint32 Agregar(const SolicitudMovimientoBancoCuenta&) { return 0; }

  static QString MensajeNoDisponible() {
    return QStringLiteral("El registro de movimientos bancarios no está disponible en esta instalación.");
  }
};
