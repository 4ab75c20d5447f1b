// Saving on two stations at once, on each engine: two stations validating
// the same purchase order move its stock once, the other writes nothing;
// a station killed while saving leaves all or nothing.
#include <gtest/gtest.h>

#include <barrier>

#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "PruebaGuardado.h"

namespace {

// A purchase order is saved first, which moves no stock, and is then validated by its id and the
// RWVS read after that save. One test lets two stations validate it with the same stamp, the other
// kills a station at chosen posting steps. Both go through validarOrden, which builds its own
// lines, posting and save for the connection it is given, so the stations meet only in the
// database.
class DosEstacionesGuardado : public PruebaGuardado {
 protected:
  // A purchase order of 3 units of A, and the stamp it was loaded with.
  qint32 orden(qint32& rwvs) {
    clsRenglonESInventario lineas;
    agregar(lineas, linea("A", "3", true));
    PosteoEntradaSalida posteo(entornoPosteo());
    GuardadoMercancia g(db_, entornoGuardado(&posteo));
    const ResultadoGuardadoMercancia r = g.Guardar(ventana(true), lineas, false, true, OrigenGuardadoMercancia::Ventana);
    EXPECT_TRUE(r.ok()) << r.mensaje.toStdString();
    rwvs = valor(QStringLiteral("SELECT RWVS FROM IngresoMercancia WHERE idIngreso = %1").arg(r.id)).toInt();
    return r.id;
  }
  // An empty confirmar lets the save go on without an answer. The hook antesDe gets the name of
  // each posting step and returns true to continue, which gives a test a place to stop in the
  // middle of a posting.
  ResultadoGuardadoMercancia validarOrden(clsDB& db, qint32 id, qint32 rwvs, const std::function<bool(const QString&)>& confirmar,
                                          std::function<bool(const QString&)> antesDe = {}) {
    clsRenglonESInventario lineas;
    agregar(lineas, linea("A", "3", true));
    PosteoEntradaSalida posteo(entornoPosteo(std::move(antesDe)));
    GuardadoMercancia g(db, entornoGuardado(&posteo));
    DocumentoMercanciaEnVentana v = ventana(true);
    // The id makes the save take up the stored order instead of adding a document, and the stamp
    // says which state of it was read.
    v.NumeroCC = id;
    v.RWVSBorrador = rwvs;
    GuardadoMercancia::Pasos pasos;
    pasos.Confirmar = confirmar;
    return g.Guardar(v, lineas, true, false, OrigenGuardadoMercancia::Ventana, pasos);
  }
};

TEST_P(DosEstacionesGuardado, DosEstacionesValidanLaMismaOrdenYUnaSolaLoLogra) {
  for (int vuelta = 0; vuelta < 3; ++vuelta) {
    SCOPED_TRACE(vuelta);
    qint32 rwvs = 0;
    const qint32 id = orden(rwvs);
    const double antes = stock("A");
    // Both stations wait inside the question, so both have passed the earlier checks before either
    // one posts. The barrier opens on two arrivals, so each station has to get as far as the
    // question.
    std::barrier juntos(2);
    ResultadoGuardadoMercancia r[2];
    EstacionesALaVez(base(), 2, [&](int i, clsDB& otra) {
      r[i] = validarOrden(otra, id, rwvs, [&](const QString&) {
        juntos.arrive_and_wait();
        return true;
      });
    });
    EXPECT_EQ(int(r[0].ok()) + int(r[1].ok()), 1) << r[0].mensaje.toStdString() << " / " << r[1].mensaje.toStdString();
    // The loser must end as Fallido, a refusal by the posting, not as Detenido or Rechazado, which
    // come before it.
    EXPECT_EQ((r[0].ok() ? r[1] : r[0]).estado, ResultadoGuardadoMercancia::Fallido);
    // The order is for 3 units, so a round that starts at 5 must end at 8; 11 would mean both
    // stations moved it.
    EXPECT_EQ(stock("A"), antes + 3);
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE idIngreso = %1").arg(id)), 1);
  }
}

TEST_P(DosEstacionesGuardado, UnaEstacionMuertaAlGuardarNoDejaNadaAMedias) {
  qint32 rwvs = 0;
  const qint32 id = orden(rwvs);
  const QString antes = foto();
  // Even a station stopped at the commit step leaves the database as it was, so the hook has to
  // run before the commit takes effect.
  for (const char* paso : {"existencia", "encabezado", "renglones", "commit"}) {
    SCOPED_TRACE(paso);
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      validarOrden(db, id, rwvs, {}, [&](const QString& p) {
        if (p == QString::fromLatin1(paso)) detenerse();
        return true;
      });
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    EXPECT_EQ(foto(), antes);
  }
  // The order is still there to validate, once.
  const ResultadoGuardadoMercancia r = validarOrden(db_, id, rwvs, {});
  // The stamp read at the start still fits, because the killed stations' changes to the row were
  // undone with the rest. Stock goes from 5 to 8, one validation and not five.
  ASSERT_TRUE(r.ok()) << r.mensaje.toStdString();
  EXPECT_EQ(stock("A"), 8);
}

VELMORA_EN_CADA_MOTOR(DosEstacionesGuardado);

}  // namespace
