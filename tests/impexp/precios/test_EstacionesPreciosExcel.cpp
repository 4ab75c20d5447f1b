// The workbook price-list posting as a power cut or a second station meets
// it, on each engine: a station killed with SIGKILL before each statement
// of a posting, a failure at each statement, and two stations creating one
// code at once.
#include <gtest/gtest.h>

#include <QSqlDatabase>

#include <atomic>
#include <barrier>
#include <mutex>
#include <thread>

#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "PruebaPreciosExcel.h"
#include "importar/AsociacionPreciosExcel.h"
#include "importar/LecturaPreciosExcel.h"
#include "importar/PosteoPreciosExcel.h"

namespace {

// Runs the posting directly on the fixture's connection, without the importer around it. Rows are
// read and matched once, then each posting works on a copy of them, so a run starts from the same
// input whatever the previous one did. The AntesDe hook of the environment is the lever: it gets
// the name of the step about to run, and its answer lets the step go on or makes it fail. Photos
// of the database taken before and after show whether anything was kept.
class EstacionesPreciosExcel : public PruebaPreciosExcel {
 protected:
  // What Iniciar settles before its transaction, for postings run here.
  PosteoPreciosExcel::Preparacion preparar(QVector<typeRenglonExcel>& filas, const EntornoPreciosExcel& e) {
    // Asociar marks the rows in filas in place, so the caller must pass the same vector it later
    // posts. Rate 0 is 0.12, the one that turns 134.40 into 120.
    PosteoPreciosExcel::Preparacion p;
    EXPECT_TRUE(PosteoPreciosExcel::CargarDepartamentos(cdb_, p.Seriales));
    EXPECT_TRUE(PosteoPreciosExcel::CargarMonedaExtranjera(cdb_, e.MonedaLocal, p.MonedaExtranjera, p.Factor));
    p.Tasas.insert(0, *TasaImpuesto::leerInvariante(u"0.12"));
    p.CrearItems = true;
    // The two counts are only needed for the call; the tests look at each row's Estado instead.
    qint32 asociados = 0, nuevos = 0;
    EXPECT_TRUE(AsociacionPreciosExcel::Asociar(cdb_, e, filas, asociados, nuevos));
    return p;
  }
};

// The empty cells leave brand and department out. The price carries its tax: 134.40 / 1.12 = 120.
const QStringList kFilaUpdate = {QStringLiteral("K1"), QStringLiteral("ITEM"), {}, {}, QStringLiteral("12"),
                                 QStringLiteral("134.40")};
// This row makes the posting take its longest path here: a new brand, a second unit of 6 and an
// initial quantity of 7. Its prices without tax are 11.20 / 1.12 = 10 and 67.20 / 1.12 = 60.
const QStringList kFilaNueva = {QStringLiteral("K2"),   QStringLiteral("NUEVO"), QStringLiteral("NUEVA"), {},
                                QStringLiteral("5"),    QStringLiteral("11.20"), {},
                                QStringLiteral("PAQ"),  QStringLiteral("6"),     QStringLiteral("28"),
                                QStringLiteral("67.20"), {},                     QStringLiteral("7")};

TEST_P(EstacionesPreciosExcel, TodoONadaEnCadaSentencia) {
  existente(QStringLiteral("K1"), "10", "100");
  QVector<typeRenglonExcel> filas = LecturaPreciosExcel::LeerRenglones(hojaDe({kFilaUpdate, kFilaNueva}));
  ASSERT_EQ(filas.size(), 2);
  EntornoPreciosExcel e = entorno();
  const PosteoPreciosExcel::Preparacion prep = preparar(filas, e);
  ASSERT_EQ(filas[0].Estado, 1);
  ASSERT_EQ(filas[1].Estado, 2);
  // Taken after the item K1 exists, so the reference includes it at its old cost and price.
  const QString antes = foto();

  // A posting that fails at its commit names every step and keeps nothing.
  QStringList pasos;
  // Refusing only COMMIT lets all the earlier steps run and be listed while the database stays as
  // it was.
  e.AntesDe = [&pasos](const QString& p) {
    pasos << p;
    return p != QStringLiteral("COMMIT");
  };
  {
    auto copia = filas;
    EXPECT_FALSE(PosteoPreciosExcel(cdb_, e, prep).Ejecutar(copia).exito);
  }
  EXPECT_EQ(foto(), antes);
  // Guards the loop below, which would prove little over a short list of steps.
  ASSERT_GE(pasos.size(), 15) << pasos.join(QStringLiteral(", ")).toStdString();
  EXPECT_EQ(pasos.first(), QStringLiteral("BEGIN"));
  EXPECT_EQ(pasos.last(), QStringLiteral("COMMIT"));

  for (int k = 0; k < pasos.size(); ++k) {
    SCOPED_TRACE(pasos[k].toStdString());
    // A failure there undoes everything before it.
    int n = 0;
    // Only call number k answers false: with k = 2, calls 0 and 1 pass and call 2 fails.
    e.AntesDe = [&n, k](const QString&) { return n++ != k; };
    auto copia = filas;
    const PosteoPreciosExcel::Resultado r = PosteoPreciosExcel(cdb_, e, prep).Ejecutar(copia);
    EXPECT_FALSE(r.exito);
    EXPECT_FALSE(r.error.isEmpty());
    // A transaction left open would swallow the next round's BEGIN and blur its result.
    EXPECT_EQ(cdb_.NivelTransaccion(), 0);
    EXPECT_EQ(foto(), antes);

    // A station killed there leaves the database as it found it.
    EstacionMatable estacion;
    // The station replaces the failing hook with its own, which stops it just before step k
    // instead of refusing the step. At the last k all the writing is done and only COMMIT is
    // pending.
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      EntornoPreciosExcel propio = e;
      int m = 0;
      propio.AntesDe = [&m, k, &detenerse](const QString&) {
        if (m++ == k) detenerse();
        return true;
      };
      auto suyas = filas;
      PosteoPreciosExcel(db, propio, prep).Ejecutar(suyas);
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    EXPECT_EQ(foto(), antes);
  }

  // The whole posting, at last, keeps all of it.
  e.AntesDe = {};
  // The hook had to be emptied first, since the last one refers to the loop's n, which no longer
  // exists.
  auto copia = filas;
  const PosteoPreciosExcel::Resultado r = PosteoPreciosExcel(cdb_, e, prep).Ejecutar(copia);
  ASSERT_TRUE(r.exito) << r.error.toStdString();
  EXPECT_EQ(r.nuevos, 1);
  EXPECT_EQ(r.actualizados, 1);
  EXPECT_EQ(precio(QStringLiteral("K1")), QStringLiteral("120"));
  EXPECT_EQ(precio(QStringLiteral("K2"), "PAQ"), QStringLiteral("60"));
  EXPECT_EQ(monto(QStringLiteral("SELECT Cantidad FROM Cantidades WHERE idItem = 'K2' AND idDeposito = 'DEF'")),
            QStringLiteral("7"));
}

TEST_P(EstacionesPreciosExcel, DosEstacionesCreanUnMismoCodigo) {
  QVector<typeRenglonExcel> filas = LecturaPreciosExcel::LeerRenglones(hojaDe({kFilaNueva}));
  EntornoPreciosExcel e = entorno();
  const PosteoPreciosExcel::Preparacion prep = preparar(filas, e);
  ASSERT_EQ(filas[0].Estado, 2);
  // Both have matched the row as new before either begins.
  std::barrier listos(2);
  // Both threads add to these counters, hence the atomics.
  std::atomic<int> exitos{0};
  std::atomic<int> abiertas{0};
  // Each thread opens its own connection, because Qt allows a connection to be used only in the
  // thread that created it.
  auto estacion = [&] {
    EnConexionPropia(
        [this](QSqlDatabase& c) {
          QString nombre, error;
          return estacion_.Conectar(c, nombre, error);
        },
        [&](clsDB& db) {
          ++abiertas;
          db.ErroresSinMostrar(true);
          EntornoPreciosExcel propio = e;
          // Neither station passes BEGIN until the other has reached it, so their transactions
          // really compete.
          propio.AntesDe = [&listos](const QString& p) {
            if (p == QStringLiteral("BEGIN")) listos.arrive_and_wait();
            return true;
          };
          auto suyas = filas;
          if (PosteoPreciosExcel(db, propio, prep).Ejecutar(suyas).exito) ++exitos;
        });
  };
  std::thread a(estacion), b(estacion);
  a.join();
  b.join();
  ASSERT_EQ(abiertas.load(), 2);
  EXPECT_EQ(exitos.load(), 1);
  EXPECT_EQ(cuantos(QStringLiteral("Items WHERE idItem = 'K2'")), 1);
  // A quantity of 14 would mean that the losing station's 7 had been added too.
  EXPECT_EQ(monto(QStringLiteral("SELECT Cantidad FROM Cantidades WHERE idItem = 'K2' AND idDeposito = 'DEF'")),
            QStringLiteral("7"));
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE idItem = 'K2'")), 1);
  // One price for the principal unit and one for PAQ.
  EXPECT_EQ(cuantos(QStringLiteral("Precios WHERE idItem = 'K2'")), 2);
}

VELMORA_EN_CADA_MOTOR(EstacionesPreciosExcel);
}  // namespace
