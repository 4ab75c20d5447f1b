/*
 * Fixture that puts the real controller over recording drivers. SetUp registers a factory for one
 * printer type; every driver it makes shares one paper, passes through preparar if that is set,
 * and copies its records into vistos when it is released. A test therefore shapes cfg, venta and
 * preparar first, calls the controller, and then reads vistos and papel.
 */
#pragma once
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

#include "ImpresoraFiscalGrabadora.h"
#include "MensajesGuionados.h"
#include "impresora/ControladorImpresoraFiscal.h"
#include "impresora/FabricaImpresorasFiscales.h"

// What one released driver saw.
struct DriverVisto {
  QStringList llamadas;
  std::vector<LineaDocumentoFiscal> lineas;
  std::vector<EncabezadoDocumentoFiscal> encabezados;
  Monto porcentajeDescuentoGlobal;
  qint32 formaDePagoDirecto = -1;
  PagosFiscales pagos{};
  QStringList traza;
  QString puerto;
  TasaImpuesto tasas[3];
  bool silenciarError = false;
  QStringList display;
  std::vector<ImpresoraFiscalGrabadora::Cheque> cheques;
};

inline Monto M(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }
// Rates are fractions: 0.16 stands for 16 %. The text must parse, as the result is dereferenced at
// once.
inline TasaImpuesto T(const char* texto) { return *TasaImpuesto::leerInvariante(QString::fromLatin1(texto)); }

inline RenglonVentaFiscal Renglon(const char* item, const char* cant, const char* precio, const char* tasa,
                                  const char* descuento = "0", bool exento = false) {
  RenglonVentaFiscal r;
  r.idItem = QString::fromLatin1(item);
  r.Descripcion = QStringLiteral("Artículo ") + r.idItem;
  r.Cant = M(cant);
  r.PrecioUnitario = M(precio);
  r.AlicuotaImpuesto = T(tasa);
  r.Descuento = M(descuento);
  r.Exento = exento;
  r.Abreviatura = QStringLiteral("UND");
  return r;
}

// A controller on printer type 1 whose drivers are recording fakes over one
// fake printer. Each new driver is handed to preparar before use.
class PruebaControladorImpresora : public ::testing::Test {
 protected:
  void SetUp() override {
    cfg.Habilitada = true;
    cfg.Tipo = TipoImpresoraFiscal::kBMC;
    cfg.Puerto = 3;
    FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kBMC, [this] {
      auto d = std::make_unique<ImpresoraFiscalGrabadora>(papel);
      // The driver is gone by the time a test looks, so its records are copied out here. The order
      // of vistos is the order of release.
      d->alLiberar = [this](const ImpresoraFiscalGrabadora& g) {
        DriverVisto v;
        v.llamadas = g.llamadas;
        v.lineas = g.lineas;
        v.encabezados = g.encabezados;
        v.porcentajeDescuentoGlobal = g.porcentajeDescuentoGlobal;
        v.formaDePagoDirecto = g.formaDePagoDirecto;
        v.pagos = g.pagos;
        v.traza = g.traza;
        v.puerto = g.puerto;
        for (int i = 0; i < 3; ++i) v.tasas[i] = g.tasas[i];
        v.silenciarError = g.silenciarError;
        v.display = g.display;
        v.cheques = g.cheques;
        vistos.push_back(v);
      };
      // Counted before preparar runs, so the first driver is number 1 and a test can treat a later
      // one differently.
      ++creados;
      if (preparar) preparar(*d, creados);
      return d;
    });
  }
  // The factory captures this fixture, so it must not stay registered after the test ends.
  void TearDown() override { FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kBMC, {}); }

  std::unique_ptr<ControladorImpresoraFiscal> Controlador() {
    auto c = std::make_unique<ControladorImpresoraFiscal>(cfg);
    c->Venta = venta;
    c->Tasas = {T("0.16"), T("0.08"), T("0.125")};
    // The server clock reads the same field as the printer's date, so both sides give the same
    // time.
    c->EstablecerRelojServidor([this] { return papel->fecha; });
    return c;
  }

  // A sale of one line of 2 x 100 at 16 %.
  static VentaFiscal VentaSimple(qint32 idVenta = 5001) {
    VentaFiscal v;
    v.Encabezado.idVenta = idVenta;
    v.Encabezado.idUsuario = QStringLiteral("ANA");
    // 200 plus 16 % (32) makes 232, the sum the fake printer computes for this line when there is
    // no discount.
    v.Encabezado.SubTotal = M("200");
    v.Encabezado.GranTotal = M("232");
    v.Renglones.push_back(Renglon("A1", "2", "100", "0.16"));
    v.Pagos.HayPagos = true;
    v.Pagos.Efectivo = M("232");
    v.Pagos.EfectivoEntregado = M("232");
    return v;
  }

  ConfiguracionImpresionFiscal cfg;
  VentaFiscal venta = VentaSimple();
  std::shared_ptr<PapelFiscal> papel = std::make_shared<PapelFiscal>();
  std::function<void(ImpresoraFiscalGrabadora&, int)> preparar;
  std::vector<DriverVisto> vistos;
  int creados = 0;
  MensajesGuionados mensajes;
};
