#pragma once
// The Epson driver on the simulated printer: a small fixture that builds the
// driver with a scripted operator and a quick clock, and writes the frames
// it must send in a readable form.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdio>
#include <deque>
#include <memory>
#include <vector>

#include "SimuladorEpson.h"
#include "drivers/IRelojMonotono.h"
#include "drivers/epson/AjustesDriverEpson.h"
#include "drivers/epson/TrazaEpson.h"
#include "drivers/epson/clsPrinterFiscalEPSON.h"
#include "impresora/IEntornoImpresionFiscal.h"
#include "mensajes/ServicioMensajes.h"
#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"
#include "perifericos/PuertoSerieQt.h"

inline Monto ME(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }
inline TasaImpuesto TE(const char* t) { return *TasaImpuesto::leerInvariante(QString::fromLatin1(t)); }

// Each look at the clock moves it a second on: a silent printer's twelve
// seconds pass in a few short reads.
class RelojRapido : public IRelojMonotono {
 public:
  qint64 AhoraMs() override { return t_ += 1000; }
  qint64 t_ = 0;
};

// The operator: scripted answers, Cancel for anything unscripted.
class OperadorGuionado : public IEntornoImpresionFiscal {
 public:
  void Log(const QString&) override {}
  void LogOK() override {}
  void LogError() override {}
  int Preguntar(const QString& texto, int estilo) override {
    preguntas.push_back(texto);
    estilos.push_back(estilo);
    if (respuestas.empty()) return vb::Cancel;
    const int r = respuestas.front();
    respuestas.pop_front();
    return r;
  }
  void Esperar(int) override {}
  void Progreso(int, int) override {}

  std::deque<int> respuestas;
  std::vector<QString> preguntas;
  std::vector<int> estilos;
};

// A frame as the printer must get it, from a readable form: the command
// character, then each field after "|"; "~" is an empty field (DEL on the
// line). The check digits are worked out here, apart from the driver.
inline QByteArray TramaEsperada(quint8 secuencia, const QByteArray& forma) {
  QByteArray t;
  t += '\x02';
  t += static_cast<char>(secuencia);
  const QList<QByteArray> partes = forma.split('|');
  t += partes.at(0);
  for (int i = 1; i < partes.size(); ++i) {
    t += '\x1C';
    t += partes.at(i) == "~" ? QByteArray(1, '\x7F') : partes.at(i);
  }
  t += '\x03';
  unsigned s = 0;
  for (char c : t) s += static_cast<unsigned char>(c);
  char d[8];
  std::snprintf(d, sizeof d, "%04X", s & 0xFFFFu);
  return t + QByteArray(d, 4);
}

// The readable form of a frame received (sequence byte left out), for
// messages and comparisons of command order.
inline QByteArray FormaDe(const QByteArray& trama) {
  QByteArray f = trama.mid(2, trama.size() - 7);
  QByteArray r;
  for (char c : f) {
    if (c == '\x1C')
      r += '|';
    else if (c == '\x7F')
      r += '~';
    else
      r += c;
  }
  return r;
}

class PruebaDriverEpson : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(sim.valido());
    // A printer ready, 100 invoices, 7 today, Z 42, 5 March 2009 14:30.
    sim.ContestarSegun(0x38, "N",
                       {"", "0000", "", "090305", "143000", "00000007", "", "00000100", "", "00000042"});
    sim.ContestarSegun(0x38, "T", {"", "", "", "", "", "00000017"});
    sim.Contestar(0x80, {"EPS0012345"});
    sim.Contestar(0x45, {"00000101"});
    ajustes.Usuario = QStringLiteral("caja1");
    ajustes.MascaraMoneda = QStringLiteral("0.00");
  }
  void Crear() {
    d = std::make_unique<clsPrinterFiscalEPSON>(std::make_unique<PuertoSerieQt>(), std::make_unique<RelojRapido>(),
                                                nullptr, &operador, ajustes);
    d->Puerto(sim.Ruta());
    ASSERT_TRUE(d->AbrirPuerto());
  }
  // The driver as the routines get it: the port by its station name COM4,
  // which the station maps to the simulated printer; not yet open.
  void CrearEnCOM4() {
    const QString ruta = sim.Ruta();
    auto puerto = std::make_unique<PuertoSerieQt>(
        [ruta](const QString& n) { return n == QStringLiteral("COM4") ? ruta : QString(); });
    d = std::make_unique<clsPrinterFiscalEPSON>(std::move(puerto), std::make_unique<RelojRapido>(), nullptr,
                                                &operador, ajustes);
  }
  // The forms of the frames received from `desde` on.
  QList<QByteArray> Formas(int desde = 0) const {
    QList<QByteArray> r;
    const auto t = sim.Tramas();
    for (int i = desde; i < t.size(); ++i) r << FormaDe(t.at(i));
    return r;
  }
  static std::string Unidas(const QList<QByteArray>& l) {
    QByteArray r;
    for (const QByteArray& b : l) r += b + "\n";
    return r.toStdString();
  }

  SimuladorEpson sim;
  OperadorGuionado operador;
  AjustesDriverEpson ajustes;
  std::unique_ptr<clsPrinterFiscalEPSON> d;
};
