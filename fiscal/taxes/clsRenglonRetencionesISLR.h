#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

#include "numeros/Monto.h"
#include "taxes/clsRetencionISLR.h"

class clsDB;

// The income-tax withholdings of one payment: added one by one through the
// calculator, removed all together, totalled, and saved once inside the
// payment's transaction under one voucher number of the month.
class clsRenglonRetencionesISLR {
 public:
  enum class Agregado { Agregada, Cancelada, SinMontoAbierto };

  explicit clsRenglonRetencionesISLR(clsDB& db, clsRetencionISLR::Compania compania = clsRetencionISLR::Compania::Actual());
  ~clsRenglonRetencionesISLR() { Limpiar(); }
  clsRenglonRetencionesISLR(const clsRenglonRetencionesISLR&) = delete;
  clsRenglonRetencionesISLR& operator=(const clsRenglonRetencionesISLR&) = delete;

  // Kind and domicile of the payee each new withholding starts with.
  qint32 Persona = 0;
  qint32 Residencia = 0;

  // The warning of a payment whose withholdings already take its whole
  // amount without taxes.
  static QString TextoSinMontoAbierto() { return QStringLiteral("No se puede agregar mas retenciones"); }

  // One more withholding through the calculator, for the amount still open.
  bool Agregar(const Monto& montoAbierto);
  // The payment window's add button: the amount open is the payment's total
  // without taxes less the bases already withheld from; with nothing open
  // no withholding is added.
  Agregado AgregarAlPago(const Monto& totalSinImpuestos);

  const std::vector<std::unique_ptr<clsRetencionISLR>>& Retenciones() const { return lista_; }
  qint32 Cuenta() const { return static_cast<qint32>(lista_.size()); }
  Monto TotalRetenciones() const;
  Monto TotalBase() const;
  void Limpiar() { lista_.clear(); }

  // The next voucher number of the company's month (inside the payment's
  // transaction) and its text, year, month and the number in eight digits.
  bool SiguienteCorrelativoOK(qint32& numero, QString& texto, const QDate& fechaPeriodo);
  static QString TextoCorrelativo(const QDate& fechaPeriodo, qint32 numero);

  // Saves every withholding of the payment under one voucher number; true
  // without writing anything when there is none. Must run inside the
  // payment's transaction, which a false result rolls back.
  bool Guardar(const QString& idProveedor, const QString& idCliente, const QDate& fechaPago, qint32 idPago,
               const QString& facturaUnica, const QString& controlUnico, const QDate& fechaUnica,
               const QString& facturasComprobante, const QString& controlesComprobante,
               const QDate& fechaDocumentoComprobante);

 private:
  clsDB& db_;
  clsRetencionISLR::Compania compania_;
  std::vector<std::unique_ptr<clsRetencionISLR>> lista_;
};
