// What users fear of a fiscal print, on each engine: two stations issuing
// the same sale at once (one prints), and a station killed right after its
// printer printed, before anything was recorded (the printer's memory
// decides whether the retry prints or only registers).
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <QSqlDatabase>

#include <barrier>
#include <map>
#include <mutex>
#include <thread>

#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "PruebaEmisionFiscal.h"

namespace {

class EstacionesEmisionFiscal : public PruebaEmisionFiscal {
 protected:
  struct Estacion {
    bool resultado = false;
    bool abortar = false;
    size_t impresos = 0;
  };
  // One station on its own connection and printer.
  Estacion imprimirEn(clsDB& otra, const QString& serial, const std::function<void()>& antes) {
    Estacion r;
    auto impresora = std::make_shared<ImpresoraGrabada>();
    impresora->serial = serial;
    // A printer's memory outlives the station's program: it goes on
    // from the last number it printed.
    {
      std::lock_guard<std::mutex> g(turnoMemoria_);
      if (auto i = memoria_.find(serial); i != memoria_.end()) impresora->ultimo = i->second;
    }
    EmisionFiscalVenta e(otra, std::make_shared<EntornoConDerechos>(), impresora, registro_);
    e.Esperar = [](int) {};
    e.RegistrarMensaje = [](int, const QString&) {};
    EncabezadoVenta h = encabezado_;
    if (antes) antes();
    r.resultado = e.GenerarDocumentoFiscal(idVenta_, Monto(), QString(), h, lineas_, {}, r.abortar);
    r.impresos = impresora->impresos.size();
    {
      std::lock_guard<std::mutex> g(turnoMemoria_);
      memoria_[serial] = impresora->ultimo;
    }
    return r;
  }
  std::mutex turnoMemoria_;
  std::map<QString, qint32> memoria_;
};

// The other station tries while this one's printer is printing: it finds
// the sale taken and prints nothing.
TEST_P(EstacionesEmisionFiscal, OtraEstacionNoImprimeLaVentaQueSeEstaImprimiendo) {
  Estacion otra;
  impresora_->alImprimir = [&] {
    EstacionEnHilo t;
    t.Lanzar(base(), [&](clsDB& db) { otra = imprimirEn(db, QStringLiteral("IF-02"), {}); });
    t.Esperar();
  };
  EmisionFiscalVenta e = emision();
  bool abortar = false;
  EXPECT_TRUE(intento(e, abortar));
  EXPECT_EQ(impresora_->impresos.size(), 1u);
  EXPECT_EQ(otra.impresos, 0u);
  EXPECT_TRUE(otra.abortar);
  EXPECT_EQ(documentos(), 1);
  EXPECT_EQ(pendientes(), 0);
}

TEST_P(EstacionesEmisionFiscal, DosALaVezUnaSolaImprime) {
  for (int vuelta = 0; vuelta < 3; ++vuelta) {
    SCOPED_TRACE(vuelta);
    idVenta_ = nuevaVenta("C1");
    encabezado_.idVenta = idVenta_;
    std::barrier juntos(2);
    Estacion r[2];
    EstacionesALaVez(base(), 2, [&](int i, clsDB& otra) {
      r[i] = imprimirEn(otra, QStringLiteral("IF-0%1").arg(i + 1), [&] { juntos.arrive_and_wait(); });
    });
    EXPECT_EQ(r[0].impresos + r[1].impresos, 1u);
    EXPECT_EQ(documentos(), 1);
    EXPECT_EQ(pendientes(), 0);
  }
}

// Killed after the print and before its number was kept: the sale stays
// taken; the printer's memory says whether the document came out.
TEST_P(EstacionesEmisionFiscal, MuertaTrasImprimirLaMemoriaDeLaImpresoraDecide) {
  struct Caso {
    const char* nombre;
    bool salio;       // the printer holds the document after the kill
    size_t impresos;  // on the retry
  };
  const std::vector<Caso> casos = {
      {"salió el documento: se registra sin imprimir", true, 0},
      {"no salió: se imprime", false, 1},
  };
  // Each case on numbers of its own: a printer never gives one twice.
  qint32 inicio = 100;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    inicio += 10;
    idVenta_ = nuevaVenta("C1");
    encabezado_.idVenta = idVenta_;
    sql(QStringLiteral("UPDATE CorrelativosIF SET Numero = %1").arg(inicio));
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      auto impresora = std::make_shared<ImpresoraGrabada>();
      impresora->ultimo = inicio;
      impresora->alImprimir = [&] { detenerse(); };
      EmisionFiscalVenta e(db, entorno_, impresora, registro_);
      bool abortar = false;
      e.GenerarDocumentoFiscal(idVenta_, Monto(), QString(), encabezado_, lineas_, {}, abortar);
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    EXPECT_EQ(pendientes(), 1);
    EXPECT_EQ(documentos(), 0);

    impresora_->impresos.clear();
    impresora_->ultimo = inicio + (c.salio ? 1 : 0);
    EmisionFiscalVenta e = emision();
    bool abortar = false;
    EXPECT_TRUE(intento(e, abortar));
    EXPECT_EQ(impresora_->impresos.size(), c.impresos);
    EXPECT_EQ(valor(QStringLiteral("SELECT Numero FROM Documentos WHERE idVenta = %1").arg(idVenta_)).toInt(), inicio + 1);
    EXPECT_EQ(pendientes(), 0);
    EXPECT_EQ(contador(), inicio + 1);
    EXPECT_TRUE(guion_.preguntas().empty());
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(EstacionesEmisionFiscal);
