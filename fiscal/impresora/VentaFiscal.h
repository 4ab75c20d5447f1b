#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <vector>

#include "impresora/TiposImpresoraFiscal.h"
#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"

// One stored line of a sale, as the fiscal document prints it.
struct RenglonVentaFiscal {
  QString idItem;
  QString Descripcion;
  bool Quitado = false;
  bool EsDescripcionAlternativa = false;  // print the whole description
  Monto Cant;
  bool Exento = false;
  TasaImpuesto AlicuotaImpuesto;  // a fraction: 0.12 for 12 %
  Monto PrecioUnitario;
  Monto Descuento;     // unit discount of the line
  Monto DescuentoPrP;  // unit prompt-payment discount
  bool RequiereSerial = false;
  bool RequiereSerialCompuesto = false;
  QString Unidad;
  QString CategoriaRenglon;
  QString Abreviatura;
  QStringList Seriales;
  QString ResumenVariantes;
};

// What the payments of a sale give the printer's media.
struct TotalesPagoFiscal {
  bool HayPagos = false;  // the sale has cash movement rows
  Monto Efectivo;
  Monto Cheques;
  Monto TarjetasDebito;
  Monto TarjetasCredito;
  Monto Otros;
};

// A sale as its fiscal document needs it, read once from the stored sale
// before any printer exchange starts.
struct VentaFiscal {
  EncabezadoVentaFiscal Encabezado;
  bool RetencionISLR = false;
  Monto MontoRetencionISLR;
  // VAT withheld per tax class 0, 1 and 2.
  std::array<Monto, 3> RetencionIVAClase{};
  bool EsCambio = false;  // an exchange of goods

  // The customer as printed (empty for the default customer "DEF").
  QString ClienteNombre;
  QString ClienteRIF;
  QString ClienteDireccion;
  QString ClienteTelefono;
  QString SedeCalle, SedeComunidad, SedeParroquia, SedeMunicipio, SedeEstado, SedePais;

  std::vector<RenglonVentaFiscal> Renglones;
  TotalesPagoFiscal Pagos;

  int RenglonesNoQuitados() const {
    int n = 0;
    for (const auto& r : Renglones)
      if (!r.Quitado) ++n;
    return n;
  }
};
