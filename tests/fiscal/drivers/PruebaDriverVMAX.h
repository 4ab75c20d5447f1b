#pragma once
// The VMAX driver over the simulated printer, with a clock that runs ahead
// on every look (a silent printer times out without a real wait), waits
// that only add up, and an operator whose answers are scripted.
#include <gtest/gtest.h>

#include <QFile>
#include <QThread>
#include <QTemporaryDir>

#include <deque>
#include <memory>
#include <vector>

#include "SimuladorVMAX.h"
#include "drivers/IRelojMonotono.h"
#include "drivers/vmax/clsPrinterFiscalVMAX.h"
#include "mensajes/ServicioMensajes.h"
#include "perifericos/PuertoSerieQt.h"

class RelojVMAXDePrueba : public IRelojMonotono {
 public:
  qint64 AhoraMs() override { return t_ += 1000; }
  qint64 t_ = 0;
};

inline Monto MV(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }
inline TasaImpuesto TV(const char* t) { return *TasaImpuesto::leerInvariante(QString::fromLatin1(t)); }

class PruebaDriverVMAX : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(sim.valido());
    ASSERT_TRUE(dir.isValid());
    Crear();
  }
  void Crear() {
    d = std::make_unique<clsPrinterFiscalVMAX>(
        std::make_unique<PuertoSerieQt>(), std::make_unique<RelojVMAXDePrueba>(),
        [this](const QString& t, int estilo) {
          preguntas.push_back(t);
          if (respuestas.empty()) return ServicioMensajes::respuestaSegura(estilo);
          const int r = respuestas.front();
          respuestas.pop_front();
          return r;
        },
        [this](int ms) { esperadoMs += ms; }, dir.filePath(QStringLiteral("traza.txt")));
    d->Puerto(sim.Ruta());
    ASSERT_TRUE(d->AbrirPuerto());
  }
  // Releases the driver (a document left open is cancelled) and waits for
  // its last frame to reach the printer.
  void Liberar() {
    const qsizetype antes = sim.Tramas().size();
    const bool abierto = d->EstadoDocumento() != 0;
    d.reset();
    // The cancelling frame is sent without waiting for its answer.
    for (int i = 0; abierto && i < 400 && sim.Tramas().size() <= antes; ++i) QThread::msleep(5);
  }
  int Veces(const QByteArray& comando) const {
    int n = 0;
    for (const QByteArray& t : sim.Tramas()) n += t == comando || t.startsWith(comando) ? 1 : 0;
    return n;
  }
  // A sale or credit-note line as the routine gives it.
  static LineaDocumentoFiscal Linea(const char* descripcion, const char* cantidad, const char* precio, const char* tasa,
                                    bool dev = false, const char* descuento = "0") {
    LineaDocumentoFiscal l;
    l.EsDevolucion = dev;
    l.Descripcion = QString::fromUtf8(descripcion);
    l.Cantidad = MV(cantidad);
    l.PrecioUnit = MV(precio);
    l.DescuentoUnitario = MV(descuento);
    l.Alicuota = TV(tasa);
    return l;
  }
  static PagosFiscales Efectivo(const char* monto) {
    PagosFiscales p{};
    p[0] = MV(monto);
    return p;
  }

  SimuladorVMAX sim;
  QTemporaryDir dir;
  std::unique_ptr<clsPrinterFiscalVMAX> d;
  std::vector<QString> preguntas;
  std::deque<int> respuestas;
  qint64 esperadoMs = 0;
};
