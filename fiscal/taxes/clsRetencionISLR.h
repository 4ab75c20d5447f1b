#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "numeros/Monto.h"
#include "taxes/typeRetencionISLR.h"

class clsDB;

// One income-tax withholding of a payment: the concept chosen in the
// calculator, its base, rate, subtrahend and amount withheld, written as a
// row of PagosCuentaRetenciones inside the payment's transaction.
class clsRetencionISLR {
 public:
  // The company the withholding is made for.
  struct Compania {
    QString codigo;
    QString pais;
    bool EsVenezuela() const { return pais.compare(QStringLiteral("VE"), Qt::CaseInsensitive) == 0; }
    // The session's company.
    static Compania Actual();
  };

  explicit clsRetencionISLR(clsDB& db, Compania compania = Compania::Actual());

  // True after a successful Preparar.
  bool Preparado = false;

  // The withholding the user picks in the calculator for that amount;
  // false when cancelled, the amount was refused or the withholding came
  // out negative.
  bool Preparar(const Monto& montoTotalRestanteAPagar, qint32 persona, qint32 residencia, bool pedirMontoInicial);

  typeRetencionISLR Valores() const { return r_; }

  // The texts of its row in a list: the declaration code, the base, the
  // rate, the subtrahend, the amount withheld and the concept.
  QStringList TextosFila() const;

  // Writes its row of PagosCuentaRetenciones (inside the payment's
  // transaction). Texts left empty and invalid dates are stored as Null,
  // except the voucher's document date, which is always written.
  bool GuardarEnPago(qint32 codigoPago, qint32 numeroCorrelativo, const QString& correlativoString,
                     const QDate& fechaPeriodo, const QDate& fechaComprobante, const QString& idProveedor,
                     const QString& facturaUnica, const QString& controlUnico, const QDate& fechaUnica,
                     const QString& facturasComprobante, const QString& controlesComprobante,
                     const QDate& fechasComprobante);

  // The withholding of that amount under that concept without the
  // calculator, figured as the calculator does: the concept's fraction of
  // the amount as base, nothing withheld below the minimum payment, never
  // a negative withholding.
  bool Recalcular(const Monto& monto, const QString& codigo, qint32 persona, qint32 residencia);

  // Fills the concept's country, code, kind, domicile, rates, description,
  // codes and subtrahend into r. Only an active concept of the company's
  // country is found. False when there is no such concept (r keeps its
  // other values, with rate and subtrahend at 0), or when the concept needs
  // the tax unit (a natural, resident payee of a Venezuelan company) and
  // it cannot be read (r untouched).
  bool ObtenerPorcentajes(typeRetencionISLR& r, const QString& codigo, qint32 persona, qint32 residencia);

  // The fraction of the amount that forms the base, as the concept last
  // looked up gives it (1 before any).
  TasaImpuesto PorcentajeBase() const { return porcentajeBase_; }

 private:
  // The tax unit of the company's country (0 outside Venezuela), read once.
  bool LeerUnidadTributaria();

  clsDB& db_;
  Compania compania_;
  typeRetencionISLR r_;
  TasaImpuesto porcentajeBase_ = TasaImpuesto::desdeCienMillonesimas(TasaImpuesto::kEscala);
  Monto unidadTributaria_;
  bool unidadLeida_ = false;
};
