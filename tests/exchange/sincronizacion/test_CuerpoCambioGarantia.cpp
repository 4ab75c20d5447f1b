// The warranty exchange process of the synchronisation frame on each
// engine: the exit and then the entry with their log, the sides found
// posted, a failure at each step, two stations on one exchange and a
// station killed (kill -9) inside the posting.
#include <gtest/gtest.h>

#include <barrier>
#include <thread>

#include "../../inventory/cambios/PruebaCambios.h"
#include "EstacionDiaria.h"
#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "sincronizacion/ArgumentosProceso.h"
#include "sincronizacion/ContextoProceso.h"
#include "sincronizacion/CuerpoCambioGarantia.h"
#include "sincronizacion/CuerposSincronizacion.h"
#include "sincronizacion/IProgresoProceso.h"

namespace {

// The frame's log as lines; nothing is asked.
class ProgresoAnotado : public IProgresoProceso {
 public:
  void AgregarLog(const QString& texto, bool nuevaLinea = true) override {
    // The first text starts a line even when told to continue one, because last() may not be
    // called on an empty list.
    if (nuevaLinea || lineas.isEmpty())
      lineas << texto;
    else
      lineas.last() += texto;
  }
  bool LogOK(bool ok) override {
    // The result is appended to the line already open, so "Agregando Renglones" becomes "Agregando
    // Renglones ...OK", a single entry in the expected lists.
    if (lineas.isEmpty()) lineas << QString();
    lineas.last() += ok ? QStringLiteral(" ...OK") : QStringLiteral(" ...ERROR");
    return ok;
  }
  void IniciarProgreso(qint32, bool) override {}
  void AvanzarProgreso(qint32, bool) override {}
  // ADD_FAILURE marks the test as failed but does not stop it, so an answer is still needed;
  // Cancel is the one given.
  int Preguntar(const QString&, int, const QString&) override {
    ADD_FAILURE() << "the process asked a question";
    return vb::Cancel;
  }
  qint32 ElegirOpcion(const QString&, const QStringList&, qint32, qint32) override {
    ADD_FAILURE() << "the process asked a question";
    return 0;
  }
  QString Texto() const override { return lineas.join(u'\n'); }
  void SolicitarTraza() override {}
  QStringList lineas;
};

// The process runs on the station's own connections: on MariaDB under a
// daily login the program creates.
class CuerpoCambio : public PruebaCambios {
 protected:
  void SetUp() override {
    PruebaCambios::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    QString error;
    ASSERT_TRUE(estacion_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("cpg72"), conexion_, error))
        << error.toStdString();
    local_.Conexion(conexion_);
  }
  // The order matters: local_ and conexion_ let go of the station's connection first, then Cerrar
  // works through db(), which must still be open, and the base class comes last.
  void TearDown() override {
    local_.Conexion(QSqlDatabase());
    conexion_ = QSqlDatabase();
    estacion_.Cerrar(db());
    PruebaCambios::TearDown();
  }
  // This hands over the way to connect instead of an open connection, because Qt allows a
  // connection to be used only in the thread that created it.
  AbridorConexion otraEstacion() {
    return [this](QSqlDatabase& c) {
      QString nombre, error;
      return estacion_.Conectar(c, nombre, error);
    };
  }
  // Runs the process for the exchange on db, with the hook before each
  // step; its result.
  bool procesar(clsDB& db, qint32 id, std::function<bool(const QString&)> antesDe = {},
                ProgresoAnotado* progreso = nullptr) {
    ProgresoAnotado propio;
    ProgresoAnotado& p = progreso ? *progreso : propio;
    ContextoProceso c{db, nullptr, p, {}, true};
    // The body gets its environment through this factory, called with the database it works on.
    // The factory holds antesDe by reference, which is sound because cuerpo does not outlive this
    // call. A hook that returns false makes its step fail; one that returns true lets it go on.
    CuerpoCambioGarantia cuerpo(c, [&](clsDB& d) { return entornoEn(d, antesDe, &posteo_); });
    return cuerpo.ProcesarCambioGarantia(id);
  }
  EstacionDiaria estacion_;
  QSqlDatabase conexion_;
  clsDB local_;

  QStringList lado(qint32 id, bool ok) {
    const QString fin = ok ? QStringLiteral(" ...OK") : QStringLiteral(" ...ERROR");
    return {QStringLiteral("Abriendo registro de Cambio por Garantia ") + QString::number(id) + QStringLiteral(" ...OK"),
            QStringLiteral("Agregando Renglones ...OK"),
            QStringLiteral("Guardando encabezado y validando movimiento") + fin};
  }
  // A side found posted logs ERROR when its record is opened, yet the process returns true. An
  // exchange that does not exist logs the same line and returns false, so the result tells the two
  // apart, not the log.
  QString yaPosteado(qint32 id) {
    return QStringLiteral("Abriendo registro de Cambio por Garantia ") + QString::number(id) +
           QStringLiteral(" ...ERROR");
  }
};

TEST_P(CuerpoCambio, LaSalidaYLuegoLaEntrada) {
  CuerposSincronizacion::InstalarTodos();
  EXPECT_NE(CuerposSincronizacion::Buscar(CodigoProceso::CambioGarantia), nullptr);
  traer(salientes(2));
  const qint32 id = guardar(lineas(2));
  ProgresoAnotado p;
  EXPECT_TRUE(procesar(local_, id, {}, &p));
  // The whole log is compared, so the order is checked as well: every line of the exit comes
  // before the first one of the entry.
  EXPECT_EQ(p.lineas, QStringList{QStringLiteral("Procesando Salida")} + lado(id, true) +
                          QStringList{QStringLiteral("Procesando Entrada")} + lado(id, true));
  EXPECT_EQ(salidasDe(id), 1);
  EXPECT_EQ(entradasDe(id), 1);
  comprobarCoherente(id);
  EXPECT_EQ(valor(QStringLiteral("SELECT Vence FROM EgresoMercancia WHERE Documento = 'CPG%1'").arg(id)).toDate(),
            QDate(2026, 4, 13));

  // Both sides found posted: nothing written, true.
  const QVariant salida = campo(id, "CodigoSalida"), entrada = campo(id, "CodigoEntrada");
  p.lineas.clear();
  EXPECT_TRUE(procesar(local_, id, {}, &p));
  EXPECT_EQ(p.lineas, (QStringList{QStringLiteral("Procesando Salida"), yaPosteado(id),
                                   QStringLiteral("Procesando Entrada"), yaPosteado(id)}));
  EXPECT_EQ(campo(id, "CodigoSalida"), salida);
  EXPECT_EQ(campo(id, "CodigoEntrada"), entrada);
  EXPECT_EQ(salidasDe(id), 1);
  EXPECT_EQ(entradasDe(id), 1);
}

TEST_P(CuerpoCambio, ConLaSalidaHechaSoloLaEntrada) {
  traer(salientes(1));
  const qint32 id = guardar(lineas(1));
  ProgresoAnotado p;
  ContextoProceso c{local_, nullptr, p, {}, true};
  CuerpoCambioGarantia cuerpo(c, [&](clsDB& d) { return entornoEn(d, {}, &posteo_); });
  // Called with 1, this posts the exit alone, which leaves the state of a station that stopped
  // between the two sides.
  ASSERT_TRUE(cuerpo.GenerarMovimientoCambioGarantia(id, 1));
  EXPECT_EQ(entradasDe(id), 0);
  p.lineas.clear();
  EXPECT_TRUE(procesar(local_, id, {}, &p));
  EXPECT_EQ(p.lineas, QStringList({QStringLiteral("Procesando Salida"), yaPosteado(id),
                                   QStringLiteral("Procesando Entrada")}) +
                          lado(id, true));
  EXPECT_EQ(salidasDe(id), 1);
  EXPECT_EQ(entradasDe(id), 1);
  comprobarCoherente(id);
}

TEST_P(CuerpoCambio, LoQueNoSePuedeProcesar) {
  ProgresoAnotado p;
  EXPECT_FALSE(procesar(local_, 999, {}, &p));
  // This has to be an ASSERT: the next line reads element 1 and must not be reached with a shorter
  // log.
  ASSERT_GE(p.lineas.size(), 2);
  EXPECT_EQ(p.lineas[1], QStringLiteral("Abriendo registro de Cambio por Garantia 999 ...ERROR"));
  EXPECT_FALSE(p.lineas.contains(QStringLiteral("Procesando Entrada")));
  // An exchange without lines posts nothing.
  sql(QStringLiteral("INSERT INTO CambiosPorGarantia (Inv, Fecha, idProveedor, RealizadoPor, CodigoSalida, "
                     "CodigoEntrada, TotalPiezas) VALUES ('DEF', '2026-03-14 10:00:00', 'P01', 'X', -1, -1, 0)"));
  const qint32 vacio = valor(QStringLiteral("SELECT MAX(idCambio) FROM CambiosPorGarantia")).toInt();
  p.lineas.clear();
  EXPECT_FALSE(procesar(local_, vacio, {}, &p));
  EXPECT_FALSE(p.lineas.contains(QStringLiteral("Procesando Entrada")));
  EXPECT_EQ(salidasDe(vacio), 0);
  comprobarCoherente(vacio);
}

TEST_P(CuerpoCambio, UnaFallaEnCadaPasoDejaCadaLadoEnteroONada) {
  // Every step of either side (the goods posting's own too), failed once:
  // the side failed is as before, the exit kept when only the entry failed,
  // and the next run completes the exchange.
  traer(salientes(1, 500));
  const qint32 muestra = guardar(lineas(1, 500));
  // The step names are gathered from a run that succeeds instead of being listed here, so a step
  // added to the posting is tested without touching this code.
  QStringList pasos;
  ASSERT_TRUE(procesar(local_, muestra, [&](const QString& paso) {
    if (!pasos.contains(paso)) pasos << paso;
    return true;
  }));
  // If the hook were never called, pasos would be empty and the loops below would pass without
  // testing anything.
  ASSERT_TRUE(pasos.contains(QStringLiteral("reclamo")));
  // Every step name gets two exchanges, one failing at its first passing and one at its second,
  // hence twice the number of steps.
  traer(salientes(2 * static_cast<int>(pasos.size())));
  int n = 0;
  for (const QString& paso : pasos)
    for (int vez = 1; vez <= 2; ++vez) {
      SCOPED_TRACE((paso + QLatin1Char('#') + QString::number(vez)).toStdString());
      ++n;
      const qint32 id = guardar(lineas(1, n));
      int visto = 0;
      ProgresoAnotado p;
      // The counter moves only on the named step, since && stops early for the others. With
      // "reclamo" and vez 2, the first claim goes through and the second fails. A name reached
      // just once in a run would let the process succeed and break this check, so each name has to
      // come up at least twice.
      EXPECT_FALSE(procesar(local_, id, [&](const QString& s) { return !(s == paso && ++visto == vez); }, &p));
      comprobarCoherente(id);
      EXPECT_EQ(entradasDe(id), 0);
      // A transaction left open here would swallow the next run, which uses the same local_.
      EXPECT_EQ(local_.NivelTransaccion(), 0);
      // A failed exit never tries the entry.
      if (salidasDe(id) == 0) {
        EXPECT_FALSE(p.lineas.contains(QStringLiteral("Procesando Entrada")));
      }
      // The same exchange runs again without a hook: whatever the failure left must be something
      // the process can continue from.
      EXPECT_TRUE(procesar(local_, id));
      EXPECT_EQ(salidasDe(id), 1);
      EXPECT_EQ(entradasDe(id), 1);
    }
}

TEST_P(CuerpoCambio, DosEstacionesEnUnCambio) {
  traer(salientes(5));
  for (int vez = 1; vez <= 5; ++vez) {
    SCOPED_TRACE(vez);
    const qint32 id = guardar(lineas(1, vez));
    // Both stations prepare their connection and body first and wait here for each other, so that
    // the postings start together and really compete.
    std::barrier juntas(2);
    // Each thread writes its own element, and both are read after join, so no lock is needed.
    bool ok[2] = {false, false};
    const auto estacion = [&](int n) {
      EnConexionPropia(otraEstacion(), [&](clsDB& db) {
        ProgresoAnotado p;
        ContextoProceso c{db, nullptr, p, {}, true};
        CuerpoCambioGarantia cuerpo(c, [&](clsDB& d) { return entornoEn(d); });
        juntas.arrive_and_wait();
        ok[n] = cuerpo.ProcesarCambioGarantia(id);
      });
    };
    std::thread otra([&] { estacion(1); });
    estacion(0);
    otra.join();
    // One station may lose the race and report a failure, so a single success is enough; the
    // counts below hold whoever wins.
    EXPECT_TRUE(ok[0] || ok[1]);
    EXPECT_EQ(salidasDe(id), 1);
    EXPECT_EQ(entradasDe(id), 1);
    comprobarCoherente(id);
  }
  EXPECT_EQ(stock("S"), 5);
}

TEST_P(CuerpoCambio, UnaEstacionMuertaEnMedioDelPosteo) {
  // Killed inside the exit's posting, between the goods document and the
  // number, and inside the entry: each side all or nothing.
  const struct {
    const char* paso;
    int vez;
    int salidas;
  } puntos[] = {{"reclamo", 1, 0}, {"mercancía:commit", 1, 0}, {"numero", 1, 0}, {"reclamo", 2, 1},
                {"numero", 2, 1},  {"commit", 2, 1}};
  traer(salientes(static_cast<int>(std::size(puntos))));
  int n = 0;
  for (const auto& punto : puntos) {
    SCOPED_TRACE(std::string(punto.paso) + "#" + std::to_string(punto.vez));
    const qint32 id = guardar(lineas(1, ++n));
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB&, const std::function<void()>& detenerse) {
      // The child posts under the station's login, on a connection of its
      // own.
      QSqlDatabase conexion;
      QString nombre, error;
      if (!estacion_.Conectar(conexion, nombre, error)) return;
      clsDB db;
      db.Conexion(conexion);
      // The counter lives in the child process, so each launch starts again from zero.
      int visto = 0;
      procesar(db, id, [&](const QString& paso) {
        // The hook runs before its step: stopped at the second "commit", the entry has done its
        // work but not made it permanent, so no entry may be found afterwards.
        if (paso == QString::fromUtf8(punto.paso) && ++visto == punto.vez) detenerse();
        return true;
      });
    }));
    // A killed process cannot roll back by itself; undoing the open transaction is left to the
    // engine, and the checks below read what it leaves.
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    comprobarCoherente(id);
    EXPECT_EQ(salidasDe(id), punto.salidas);
    EXPECT_EQ(entradasDe(id), 0);
    // The surviving station finishes the same exchange, which also shows that the dead one left no
    // lock or claim in its way.
    EXPECT_TRUE(procesar(local_, id));
    EXPECT_EQ(salidasDe(id), 1);
    EXPECT_EQ(entradasDe(id), 1);
    comprobarCoherente(id);
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(CuerpoCambio);
