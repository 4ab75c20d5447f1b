#pragma once
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "../impresora/ImpresoraFiscalGrabadora.h"
#include "familias/IImpresoraBematech.h"
#include "familias/ImprimirVentaBematech.h"
#include "familias/ImprimirVentaEPSON.h"
#include "familias/ImprimirVentaNPF542.h"
#include "familias/ImprimirVentaVMAX.h"
#include "familias/ITotalesTasasImpresora.h"
#include "familias/ITotalizarConNotas.h"
#include "familias/IVerificacionCamposFiscales.h"
#include "impresora/IEntornoImpresionFiscal.h"
#include "impresora/PedidoImpresionFiscal.h"
#include "mensajes/ServicioMensajes.h"

inline Monto MF(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }
inline TasaImpuesto TF(const char* texto) { return *TasaImpuesto::leerInvariante(QString::fromLatin1(texto)); }

// The recording fake with what the older families' drivers add to the
// contract: the per-rate figures (Epson), the closing with notes, the
// Bematech grand total and the fixed-width field check.
class ImpresoraFamiliaGrabadora : public ImpresoraFiscalGrabadora,
                                  public ITotalesTasasImpresora,
                                  public ITotalizarConNotas,
                                  public IImpresoraBematech,
                                  public IVerificacionCamposFiscales {
 public:
  using ImpresoraFiscalGrabadora::ImpresoraFiscalGrabadora;

  // Per-rate figures the printer gives back; false: it cannot.
  bool totalesTasasOK = true;
  std::array<TotalTasaImpresora, 3> totalesTasas{};
  // The grand total Bematech reports (unset: the printed one).
  bool granTotalOK = true;
  std::optional<Monto> granTotal;
  // The widest amount a field holds; a larger one refuses the document.
  Monto maximoCampo = MF("99999999.99");

  QString notas;
  Monto montoDescuento;
  bool totalizoConNotas = false;
  std::optional<bool> optimizarPrecio;

  bool TotalesObtenidosOK(Monto& exento, std::array<TotalTasaImpresora, 3>& t) override {
    llamadas << QStringLiteral("TotalesObtenidosOK");
    if (!totalesTasasOK) return false;
    exento = Monto();
    t = totalesTasas;
    return true;
  }
  bool TotalizarConNotas(bool dev, qint32 directo, const PagosFiscales& p, const Monto& pct, const QString& n,
                         const Monto& monto) override {
    totalizoConNotas = true;
    notas = n;
    montoDescuento = monto;
    return Totalizar(dev, directo, p, pct);
  }
  void OptimizarPrecio(bool v) override {
    llamadas << QStringLiteral("OptimizarPrecio");
    optimizarPrecio = v;
  }
  bool Total_GranTotalOK() override { return llamadas << QStringLiteral("Total_GranTotalOK"), granTotalOK; }
  Monto Total_Grantotal() override {
    llamadas << QStringLiteral("Total_Grantotal");
    return granTotal ? *granTotal : TotalTotalGeneral();
  }
  bool VerificarCampos(const EncabezadoDocumentoFiscal&, const std::vector<LineaDocumentoFiscal>& ls,
                       const PagosFiscales& ps, const Monto&) override {
    llamadas << QStringLiteral("VerificarCampos");
    auto cabe = [this](const Monto& m) { return (m.esNegativo() ? -m : m) <= maximoCampo; };
    for (const auto& l : ls)
      if (!cabe(l.PrecioUnit) || !cabe(l.Cantidad * l.PrecioUnit)) return false;
    for (const Monto& m : ps)
      if (!cabe(m)) return false;
    return true;
  }
};

// The worker's side of the controller, written down: the log as the window
// shows it, and scripted answers to questions.
class EntornoGrabado : public IEntornoImpresionFiscal {
 public:
  QString log;
  int preguntas = 0;
  int respuesta = vb::Cancel;
  void Log(const QString& t) override { log += t; }
  void LogOK() override { log += QStringLiteral("...OK\n"); }
  void LogError() override { log += QStringLiteral("...ERROR\n"); }
  int Preguntar(const QString&, int) override { return ++preguntas, respuesta; }
  void Esperar(int) override {}
  void Progreso(int, int) override {}
};

inline RenglonVentaFiscal RenglonF(const char* item, const char* cant, const char* precio, const char* tasa,
                                   bool exento = false) {
  RenglonVentaFiscal r;
  r.idItem = QString::fromLatin1(item);
  r.Descripcion = QStringLiteral("Artículo ") + r.idItem;
  r.Cant = MF(cant);
  r.PrecioUnitario = MF(precio);
  r.AlicuotaImpuesto = TF(tasa);
  r.Exento = exento;
  r.Abreviatura = QStringLiteral("UND");
  return r;
}

// A sale of one line of 2 x 100 at 16 %, paid in cash, on port 4.
inline PedidoImpresionFiscal PedidoSimple() {
  PedidoImpresionFiscal p;
  VentaFiscal& v = p.Venta;
  v.Encabezado.idVenta = 7001;
  v.Encabezado.idUsuario = QStringLiteral("ANA");
  v.Encabezado.SubTotal = MF("200");
  v.Encabezado.GranTotal = MF("232");
  v.Encabezado.Notas = QStringLiteral("Entregar en la tarde");
  v.ClienteNombre = QStringLiteral("Comercial Andes");
  v.ClienteRIF = QStringLiteral("J-12345678-9");
  v.Vendedor = QStringLiteral("Vend: ANA");
  v.Renglones.push_back(RenglonF("A1", "2", "100", "0.16"));
  v.Pagos.HayPagos = true;
  v.Pagos.Efectivo = MF("232");
  v.Pagos.EfectivoEntregado = MF("250");
  v.ImpuestoUnico = true;
  v.AlicuotaUnica = TF("0.16");
  p.Configuracion.Habilitada = true;
  p.Configuracion.Puerto = 4;
  p.Configuracion.Cache = true;
  p.Configuracion.Seriales = true;
  p.Tasas = {TF("0.16"), TF("0.08"), TF("0.31")};
  return p;
}

enum class Familia { Epson, NPF542, Bematech, VMAX };

inline const char* NombreFamilia(Familia f) {
  switch (f) {
    case Familia::Epson:
      return "Epson";
    case Familia::NPF542:
      return "NPF542";
    case Familia::Bematech:
      return "Bematech";
    case Familia::VMAX:
      return "VMAX";
  }
  return "";
}

// Runs one family's routine over a fake printer.
inline ResultadoImpresionFiscal ImprimirCon(Familia f, IImpresoraFiscal& d, IEntornoImpresionFiscal& e,
                                            const PedidoImpresionFiscal& p) {
  switch (f) {
    case Familia::Epson:
      return ImprimirVentaEPSON(d, e).Imprimir(p);
    case Familia::NPF542:
      return ImprimirVentaNPF542(d, e).Imprimir(p);
    case Familia::Bematech:
      return ImprimirVentaBematech(d, e).Imprimir(p);
    case Familia::VMAX:
      return ImprimirVentaVMAX(d, e).Imprimir(p);
  }
  return {};
}
