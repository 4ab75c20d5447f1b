// What users fear of the shared fiscal printer, on each engine: two queue
// servers working off the same queue at once, and a server killed in the
// middle of an entry and started again.
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QTemporaryDir>

#include <barrier>

#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "PruebaColaFiscal.h"
#include "cola/BloqueoColaFiscal.h"

namespace {

class EstacionesCola : public PruebaColaFiscal {
 protected:
  // A server on a machine of its own: its own connection and printer.
  int servidor(clsDB& otra, int impresora, const QString& estacion, std::barrier<>& juntos) {
    int impresas = 0;
    ServidorColaFiscal s(otra, std::make_shared<ImpresoraDeCola>(otra, memoria_, impresora), estacion);
    juntos.arrive_and_wait();
    // Ticks until the queue is empty; a pause would leave entries behind.
    for (int tic = 0; tic < 50 && !s.EnPausa(); ++tic) impresas += s.Trabajar();
    EXPECT_FALSE(s.EnPausa()) << s.MotivoPausa().toStdString();
    return impresas;
  }
};

TEST_P(EstacionesCola, DosServidoresImprimenCadaEntradaUnaVez) {
  std::vector<qint32> ventas;
  for (int k = 0; k < 24; ++k) {
    ventas.push_back(nuevaVenta());
    encolar(ventas.back(), false, k % 3);
    if (k % 4 == 0) encolar(ventas.back(), true, k % 3);
  }
  std::barrier juntos(2);
  int impresas[2] = {0, 0};
  EstacionesALaVez(base(), 2, [&](int i, clsDB& otra) {
    impresas[i] = servidor(otra, i, QStringLiteral("WS-%1").arg(i + 1), juntos);
  });
  EXPECT_EQ(impresas[0] + impresas[1], 30);
  for (size_t k = 0; k < ventas.size(); ++k) {
    SCOPED_TRACE(ventas[k]);
    EXPECT_EQ(salidas(ventas[k]), 1);
    EXPECT_EQ(salidas(ventas[k], true), k % 4 == 0 ? 1 : 0);
    EXPECT_EQ(documentos(ventas[k]), k % 4 == 0 ? 2 : 1);
  }
  EXPECT_EQ(enCola(), 0);
}

// Killed at each point of an entry, then started again on the same
// station: the document comes out exactly once and is registered once.
TEST_P(EstacionesCola, ServidorMatadoYArrancadoDeNuevo) {
  struct Caso {
    const char* nombre;
    int punto;  // 0 before the print, 1 after it, 2 after its registration
    int registrosSinImprimir;
  };
  const Caso casos[] = {
      {"antes de imprimir: se imprime una vez", 0, 0},
      {"tras imprimir, sin registrar: se registra sin reimprimir", 1, 1},
      {"tras registrar, sin quitar de la cola: no se reimprime", 2, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const qint32 v = nuevaVenta();
    encolar(v, false, 1);
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      auto i = std::make_shared<ImpresoraDeCola>(db, memoria_);
      (c.punto == 0 ? i->antesDeImprimir : c.punto == 1 ? i->trasImprimir : i->trasRegistrar) = detenerse;
      ServidorColaFiscal s(db, i, QStringLiteral("WS-Q"));
      s.Trabajar();
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ColaImpresionFiscal WHERE idVenta = %1 AND EnUso = 1 AND "
                                   "ReclamadoPor = 'WS-Q'")
                        .arg(v)),
              1);

    auto i = std::make_shared<ImpresoraDeCola>(db_, memoria_);
    ServidorColaFiscal s(db_, i, QStringLiteral("WS-Q"));
    ASSERT_TRUE(s.Sanear()) << s.MotivoPausa().toStdString();
    s.Trabajar();
    EXPECT_FALSE(s.EnPausa());
    EXPECT_EQ(salidas(v), 1);
    EXPECT_EQ(documentos(v), 1);
    EXPECT_EQ(i->registrosSinImprimir, c.registrosSinImprimir);
    EXPECT_EQ(enCola(), 0);
  }
}

// One server per machine: a second is refused while the first runs, and a
// killed one does not keep the machine from starting another.
TEST_P(EstacionesCola, UnServidorPorEquipo) {
  QTemporaryDir equipo;
  {
    BloqueoColaFiscal primero(equipo.path());
    ASSERT_TRUE(primero.Tomar());
    BloqueoColaFiscal segundo(equipo.path());
    EXPECT_FALSE(segundo.Tomar());
  }
  BloqueoColaFiscal tras(equipo.path());
  EXPECT_TRUE(tras.Tomar());
  tras = BloqueoColaFiscal(equipo.path());

  EstacionMatable otro;
  ASSERT_TRUE(otro.Lanzar(base(), [&](clsDB&, const std::function<void()>& detenerse) {
    BloqueoColaFiscal b(equipo.path());
    if (b.Tomar()) detenerse();
  }));
  ASSERT_TRUE(otro.MatarAlDetenerse());
  BloqueoColaFiscal despues(equipo.path());
  EXPECT_TRUE(despues.Tomar());
}

VELMORA_EN_CADA_MOTOR(EstacionesCola);

}  // namespace
