#pragma once
#include <QString>

#include "IImpuesto.h"
#include "taxes/clsImpuesto.h"

class clsDB;

// The application's shared tax engine: the installation's rate table,
// loaded at start-up and again whenever the rates are saved. Documents keep
// their own engines; this one answers the rate look-ups of the windows.
class ImpuestoAplicacion : public IImpuesto {
 public:
  static constexpr qint32 kCadenaSinImpuesto = 10021;

  explicit ImpuestoAplicacion(clsDB* db);

  // Reads the rate table again; false (and no taxes) when it cannot be read.
  bool Inicializar();
  bool Recargar() override { return Inicializar(); }

  bool ValoresImpuesto(QString& idImpuesto, QString& siglas, TasaImpuesto& alicuota, bool& predeterminado,
                       bool avisarError, qint32& clase, TasaImpuesto& desgloseAdicional,
                       QString& denominacionDesglose) override;
  QString SiglasPredeterminadas() const override { return motor_.SiglasPredeterminadas(); }

  const clsImpuesto& Motor() const { return motor_; }

 private:
  clsDB* db_;
  clsImpuesto motor_;
};
