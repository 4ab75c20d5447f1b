#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/TasaImpuesto.h"
#include "ServicioArranque.h"

// The tax engine (clsImpuesto), created by the start-up.
class IImpuesto : public ServicioArranque {
 public:
  // clsImpuesto.ValoresImpuesto: true when the tax exists. An empty id asks
  // for the default tax of the class (-1 meaning class 0) and gets its id
  // back; with avisarError a missing tax is reported to the user.
  // Rates are exact fractions with eight decimals (0.125 for 12,5 %).
  virtual bool ValoresImpuesto(QString& idImpuesto, QString& siglas, TasaImpuesto& alicuota, bool& predeterminado,
                               bool avisarError, qint32& clase, TasaImpuesto& desgloseAdicional,
                               QString& denominacionDesglose) = 0;
  // Short name of the default tax (for example IVA).
  virtual QString SiglasPredeterminadas() const = 0;
  // Reads the rate table again, after something wrote it (the first
  // company's rates); false when it could not be read.
  virtual bool Recargar() { return false; }
};
