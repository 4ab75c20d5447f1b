// The two stock jobs of the command line reach the jobs registered under
// their switches: the snapshot (mode 2) and the serial check (mode 5) each
// run their own, the job's status and message come back unchanged for the
// log, and a switch written in other letters starts the program for a
// person instead.
#include <gtest/gtest.h>

#include <QStringList>

#include "arranque/EjecutorModosLote.h"
#include "arranque/LineaComandos.h"

namespace {

TEST(ModosLoteInventario, CadaInterruptorCorreSuTrabajo) {
  EjecutorModosLote ejecutor;
  QStringList corridos;
  ejecutor.registrar(QStringLiteral("/tomarinventario"), [&](const LineaComandos&) {
    corridos << QStringLiteral("instantanea");
    return ResultadoModoLote{};
  });
  ejecutor.registrar(QStringLiteral("/revisarseriales"), [&](const LineaComandos&) {
    corridos << QStringLiteral("seriales");
    return ResultadoModoLote{1, QStringLiteral("sin usuario")};
  });
  const struct {
    const char* linea;
    ModoLote modo;
    const char* trabajo;
    int salida;
    const char* mensaje;
  } casos[] = {
      {"/tomarinventario", ModoLote::TomarInventario, "instantanea", 0, ""},
      {"/revisarseriales", ModoLote::RevisarSeriales, "seriales", 1, "sin usuario"},
      {"/RevisarSeriales", ModoLote::Ninguno, "", 0, ""},
      {"/TOMARINVENTARIO", ModoLote::Ninguno, "", 0, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.linea);
    corridos.clear();
    const LineaComandos l = LineaComandos::analizar(QString::fromLatin1(c.linea));
    EXPECT_EQ(l.modoLote(), c.modo);
    const ResultadoModoLote r = ejecutor.ejecutar(l);
    EXPECT_EQ(corridos.join(QLatin1Char(',')), QString::fromLatin1(c.trabajo));
    EXPECT_EQ(r.codigoSalida, c.salida);
    EXPECT_EQ(r.mensaje, QString::fromLatin1(c.mensaje));
  }
}

}  // namespace
