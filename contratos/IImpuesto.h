#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"
#include "ServicioArranque.h"

// The tax engine (clsImpuesto), created by the start-up.
class IImpuesto : public ServicioArranque {
 public:
  // clsImpuesto.ValoresImpuesto: true when the tax exists. An empty id asks
  // for the default tax of the class (-1 meaning class 0) and gets its id
  // back; with avisarError a missing tax is reported to the user.
  virtual bool ValoresImpuesto(QString& idImpuesto, QString& siglas, Monto& alicuota, bool& predeterminado,
                               bool avisarError, qint32& clase, Monto& desgloseAdicional,
                               QString& denominacionDesglose) = 0;
  // Short name of the default tax (for example IVA).
  virtual QString SiglasPredeterminadas() const = 0;
};
