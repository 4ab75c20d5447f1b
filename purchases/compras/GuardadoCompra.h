#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

#include "compras/PosteoCompra.h"
#include "compras/RegistroCompra.h"
#include "stock/typeDatosImportacion.h"

class clsDB;
class clsImpuesto;
class IPreguntasGuardadoCompra;

// What the purchase window hands over to post a new purchase: the header
// with its amounts already signed for the document, the window's tax
// engine (left untouched), and what goes with the purchase.
struct CompraAGuardar {
  RegistroCompra encabezado;
  bool fiscal = true;          // "COMPRAS CON IMPUESTO"
  bool notaCredito = false;
  const clsImpuesto* motor = nullptr;  // required when fiscal
  // The base roundings of the window's amounts, written on the new tax
  // rows inside the transaction; false undoes the purchase. Unset: none.
  std::function<bool(clsDB&, qint32 idCompra, bool notaCredito)> guardarRedondeos;
  // The import header (an import purchase with tax).
  std::optional<typeDatosImportacion> importacion;
  // The customs agent's bill the import-costs step kept: posted with the
  // purchase when it has a number and the header names the agent.
  struct FacturaAgente {
    QString numero;
    QString control;
    QDateTime fecha;
    qint32 claseImpuesto = 0;
  } agente;
  // The goods receipt the purchase was created from; 0 for none. Only a
  // receipt no other purchase has taken is linked.
  qint32 idEntradaOrigen = 0;
  // The receipt's version when it was chosen; -1 takes it as it is now.
  qint32 rwvsEntradaOrigen = -1;
};

// Posts a new purchase from the purchase window. Every question comes
// first (the rights to post by cash or on credit, the payment form, the
// open box); then one transaction writes the purchase, its tax rows, the
// payable or the cash payment, the base roundings, the import header, the
// link to the goods receipt and the customs agent's purchase and note, or
// nothing at all. After the commit: the document's picture, the offer to
// pay at once, and the withholding vouchers or the success message.
class GuardadoCompra {
 public:
  enum class Paso { Compra, Redondeos, Enlace, Aduana, Confirmar };
  static constexpr qint32 kPermisoPagoProveedor = 572;
  static constexpr qint32 kPermisoPagoProveedor2 = 573;

  struct Opciones {
    // Session, inventory, rights (checked silently), box, cash payment,
    // document kind names; its question and transaction are this class's.
    PosteoCompra::Opciones posteo;
    bool retieneIVAAProveedores = false;
    QString tituloVentana = QStringLiteral("Compras y Gastos Varios");
    QString tituloPrograma = QStringLiteral("Velmora");
    // After the commit; false is told and leaves the purchase posted. Unset:
    // no picture.
    std::function<bool(qint32 idCompra)> guardarImagen;
    // The supplier payment of the payable just made. Unset: told as not
    // available.
    std::function<void(qint32 idMovimientoCuenta, const QString& proveedor)> pagarAhora;
    // The VAT withholding vouchers (card 75). Unset: told as not available.
    std::function<void()> abrirComprobantes;
    // Asked before each step; false makes it fail. Unset: none fails.
    std::function<bool(Paso)> fallar;
  };

  GuardadoCompra(clsDB& db, IPreguntasGuardadoCompra& preguntas, Opciones opciones);

  // avisar: a failure is told (after the rollback). True when posted.
  bool Guardar(CompraAGuardar& compra, bool avisar);

  qint32 IdCompra() const { return idCompra_; }
  qint32 ModoPago() const { return modo_; }
  qint32 IdMovimientoCuenta() const { return idMovimiento_; }
  const QString& Motivo() const { return motivo_; }

  static QString TextoPagarAhora();
  static QString TextoRevisarComprobantes();
  static QString TextoExito();
  static QString TextoEntradaTomada();
  static QString TextoNoDisponible(const QString& que);

 private:
  bool escribir(CompraAGuardar& c, RegistroCompra& r);
  bool paso(Paso p);
  bool fallo(const QString& motivo);
  void despues(const CompraAGuardar& c);

  clsDB& db_;
  IPreguntasGuardadoCompra& p_;
  Opciones o_;
  qint32 idCompra_ = 0;
  qint32 modo_ = 0;
  qint32 idMovimiento_ = 0;
  QString motivo_;
};
