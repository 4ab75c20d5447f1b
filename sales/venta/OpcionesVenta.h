#pragma once
#include <QString>
#include <QtGlobal>

class EntornoVenta;

// The station options the selling window follows, read once when the
// controller is created. An option that cannot be read keeps its preset.
struct OpcionesVenta {
  bool EmitirFacturaAuto = false;
  QString DepositoPredeterminado;
  bool SumarImpuestoAImporte = false;
  qint32 MensajeValidar = 1;
  qint32 MensajeValidarEfectivo = 1;
  qint32 MensajeTransaccionRealizadaConExito = 1;
  bool MostrarPreciosBusqueda = false;
  bool BuscarDirectoCliente = false;

  static OpcionesVenta Leer(EntornoVenta& entorno);
};
