#pragma once
// The sale's dialogs answering the amount and date windows from a script,
// and recording what each window was told and how often the beep sounded.
#include <QDate>

#include <optional>
#include <vector>

#include "preguntas/PeticionMonto.h"
#include "preguntas/IDialogosVenta.h"

class DialogosGrabados : public IDialogosVenta {
 public:
  // The next answer of the amount window; none means the user cancels.
  struct Respuesta {
    Monto valor;
    bool porcentaje = false;
    bool total = false;
  };
  std::optional<Respuesta> respuesta;
  std::optional<QDate> fechaElegida;
  std::vector<PeticionMonto> pedidos;
  QDate fechaMostrada;
  int pitidos = 0;

  bool PedirMontoDocumento(PeticionMonto& p) override {
    pedidos.push_back(p);
    if (!respuesta) return false;
    p.Valor = respuesta->valor;
    p.EsPorcentaje = respuesta->porcentaje;
    p.EsTotal = respuesta->total;
    return true;
  }
  bool PedirFechaDocumento(QDate& fecha, const QString&, bool) override {
    fechaMostrada = fecha;
    if (!fechaElegida) return false;
    fecha = *fechaElegida;
    return true;
  }
  void AvisoSonoro() override { ++pitidos; }
};
