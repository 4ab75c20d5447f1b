// The upload lots of a company and site on each engine, under the program's
// daily login: opening, looking up, stamping and the lot filter; a failed
// look-up that closes nothing; a lot opened inside a posting that is rolled
// back; and a posting that holds its lot while another station closes it.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include <atomic>
#include <barrier>
#include <chrono>
#include <thread>

#include "EsquemaDePrueba.h"
#include "EstacionDiaria.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "RegistroServicios.h"
#include "ServicioPrestado.h"
#include "ServiciosSeguridad.h"
#include "clsSQLSyntaxEngine.h"
#include "intercambio/LoteTransporte.h"

namespace {

const QString kCia = QStringLiteral("DEF");
const QString kSede = QStringLiteral("S1");

class LotesTransporte : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    QString error;
    ASSERT_TRUE(estacion_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("lotes"), conexion_, error))
        << error.toStdString();
    cdb_.Conexion(conexion_);
    cdb_.ErroresSinMostrar(true);
  }
  void TearDown() override {
    cdb_.Conexion(QSqlDatabase());
    conexion_ = QSqlDatabase();
    estacion_.Cerrar(db());
    PruebaConEsquema::TearDown();
  }
  const clsSQLSyntaxEngine& sx() const { return cdb_.Sintaxis(); }
  void sql(const QString& s) {
    QSqlQuery q(conexion_);
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  qint64 numero(const QString& s) {
    QSqlQuery q(conexion_);
    EXPECT_TRUE(q.exec(s) && q.next()) << s.toStdString() << ": " << q.lastError().text().toStdString();
    return q.value(0).toLongLong();
  }
  qint64 abiertos(const QString& sede = kSede) {
    return numero(QStringLiteral("SELECT COUNT(*) FROM LoteTransporteSubida WHERE idSedeCompania = '%1' AND Cerrado = 0")
                      .arg(sede));
  }
  qint64 venta(QVariant lote = {}) {
    QSqlQuery q(conexion_);
    q.prepare(QStringLiteral("INSERT INTO Ventas (idLoteTransporte) VALUES (?)"));
    q.addBindValue(lote);
    EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
    return q.lastInsertId().toLongLong();
  }
  qint64 loteDeVenta(qint64 id) {
    return numero(QStringLiteral("SELECT COALESCE(idLoteTransporte, 0) FROM Ventas WHERE idVenta = %1").arg(id));
  }

  EstacionDiaria estacion_;
  QSqlDatabase conexion_;
  clsDB cdb_;
};

TEST_P(LotesTransporte, AbrirYObtenerElLoteDeUnaSede) {
  // The first look-up of a new pair opens its first lot, open and
  // unprocessed by the table's own defaults.
  const qint32 primero = LoteTransporte::ObtenerLoteAbierto(cdb_, sx(), kCia, kSede);
  ASSERT_GE(primero, 1);
  EXPECT_EQ(LoteTransporte::ObtenerLoteAbierto(cdb_, sx(), kCia, kSede), primero);
  EXPECT_EQ(numero(QStringLiteral("SELECT Cerrado + Procesado FROM LoteTransporteSubida WHERE idLoteTransporte = %1")
                       .arg(primero)),
            0);
  // The next lot closes the open one with its closing time; numbers grow.
  const qint32 segundo = LoteTransporte::AbrirNuevoLote(cdb_, sx(), kCia, kSede);
  EXPECT_GT(segundo, primero);
  EXPECT_EQ(LoteTransporte::ObtenerLoteAbierto(cdb_, sx(), kCia, kSede), segundo);
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM LoteTransporteSubida WHERE idLoteTransporte = %1 AND "
                                  "Cerrado = 1 AND FechaCierre IS NOT NULL")
                       .arg(primero)),
            1);
  EXPECT_EQ(abiertos(), 1);
  // Another site's lots are its own; a pair without a lot simply gets one.
  const qint32 otra = LoteTransporte::AbrirNuevoLote(cdb_, sx(), kCia, QStringLiteral("S2"));
  EXPECT_GT(otra, segundo);
  EXPECT_EQ(LoteTransporte::ObtenerLoteAbierto(cdb_, sx(), kCia, kSede), segundo);
  EXPECT_EQ(abiertos(QStringLiteral("S2")), 1);
  // Codes are literals, never SQL.
  const QString rara = QStringLiteral("O'B");
  EXPECT_GE(LoteTransporte::ObtenerLoteAbierto(cdb_, sx(), kCia, rara), 1);
  EXPECT_EQ(abiertos(), 1);
}

TEST_P(LotesTransporte, UnaConsultaFallidaNoCierraNada) {
  const qint32 lote = LoteTransporte::ObtenerLoteAbierto(cdb_, sx(), kCia, kSede);
  ASSERT_GE(lote, 1);
  // The other engine's text cannot run here: the look-up fails, and the
  // close, which could, never runs.
  const clsSQLSyntaxEngine otro(motor() == MotorPrueba::MariaDB ? esSQL_MS : esSQL_MySQL);
  EXPECT_EQ(LoteTransporte::ObtenerLoteAbierto(cdb_, otro, kCia, kSede), -1);
  EXPECT_FALSE(LoteTransporte::MarcarLoteTabla(QStringLiteral("Ventas"), QStringLiteral("1 = 1"), cdb_, otro, kCia,
                                               kSede));
  EXPECT_EQ(LoteTransporte::ObtenerLoteAbierto(cdb_, sx(), kCia, kSede), lote);
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM LoteTransporteSubida")), 1);
  EXPECT_EQ(cdb_.NivelTransaccion(), 0);
}

TEST_P(LotesTransporte, MarcarLoteTabla) {
  const qint32 viejo = LoteTransporte::ObtenerLoteAbierto(cdb_, sx(), kCia, kSede);
  const qint64 enViejo = venta(viejo);
  const qint32 lote = LoteTransporte::AbrirNuevoLote(cdb_, sx(), kCia, kSede);
  const qint64 enAbierto = venta(lote);
  const qint64 sinLote = venta();
  struct Caso {
    const char* nombre;
    QString condicion;
    bool resultado;
    qint64 id;
    qint64 loteFinal;
  };
  const QList<Caso> casos = {
      {"empty condition writes nothing", QStringLiteral("  "), false, sinLote, 0},
      {"no row matches", QStringLiteral("idVenta = -5"), true, sinLote, 0},
      {"an unstamped row", QStringLiteral("idVenta = %1").arg(sinLote), true, sinLote, lote},
      {"a row of a closed lot moves", QStringLiteral("idVenta = %1").arg(enViejo), true, enViejo, lote},
      {"a row of the open lot stays", QStringLiteral("idVenta = %1").arg(enAbierto), true, enAbierto, lote},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(LoteTransporte::MarcarLoteTabla(QStringLiteral("Ventas"), c.condicion, cdb_, sx(), kCia, kSede),
              c.resultado);
    EXPECT_EQ(loteDeVenta(c.id), c.loteFinal);
  }
  EXPECT_EQ(abiertos(), 1);
  EXPECT_EQ(cdb_.NivelTransaccion(), 0);
}

TEST_P(LotesTransporte, AsignarLoteRegistroYFiltro) {
  const qint64 id = venta();
  clsRecordset rs;
  ASSERT_TRUE(cdb_.AbrirRs(rs, QStringLiteral("SELECT idVenta, idLoteTransporte FROM Ventas WHERE idVenta = %1").arg(id)));
  ASSERT_TRUE(LoteTransporte::AsignarLoteRegistro(rs, cdb_, sx(), kCia, kSede));
  const qint32 lote = LoteTransporte::ObtenerLoteAbierto(cdb_, sx(), kCia, kSede);
  EXPECT_EQ(rs.Valor(QStringLiteral("idLoteTransporte")).toInt(), lote);

  EXPECT_EQ(LoteTransporte::FiltroLote(QStringLiteral("JornadaCaja"), 7),
            QStringLiteral(" ( JornadaCaja.idLoteTransporte = 7 ) "));
  sql(QStringLiteral("UPDATE Ventas SET idLoteTransporte = %1 WHERE idVenta = %2").arg(lote).arg(id));
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM Ventas V WHERE") + LoteTransporte::FiltroLote("V", lote) +
                   QStringLiteral("AND V.idVenta = %1").arg(id)),
            1);
}

// The session's company and branch: their lot, not another site's.
class SesionEnSede : public ServiciosSeguridad {
 public:
  QString CodigoCompania() const override { return kCia; }
  QString SedeCompania() const override { return QStringLiteral("S7"); }
};

TEST_P(LotesTransporte, AsignarLoteRegistroActualTomaLaSedeDeLaSesion) {
  const qint32 otra = LoteTransporte::ObtenerLoteAbierto(cdb_, sx(), kCia, kSede);
  SesionEnSede sesion;
  PrestarServicio<ServiciosSeguridad>(&sesion);
  const qint64 id = venta();
  clsRecordset rs;
  ASSERT_TRUE(cdb_.AbrirRs(rs, QStringLiteral("SELECT idVenta, idLoteTransporte FROM Ventas WHERE idVenta = %1").arg(id)));
  EXPECT_TRUE(LoteTransporte::AsignarLoteRegistroActual(rs, cdb_, sx()));
  RegistroServicios::Retirar<ServiciosSeguridad>();
  EXPECT_EQ(rs.Valor(QStringLiteral("idLoteTransporte")).toInt(),
            LoteTransporte::ObtenerLoteAbierto(cdb_, sx(), kCia, QStringLiteral("S7")));
  EXPECT_NE(rs.Valor(QStringLiteral("idLoteTransporte")).toInt(), otra);
}

TEST_P(LotesTransporte, UnLoteAbiertoEnUnaTransaccionDeshechaSeVaConElla) {
  const qint32 antes = LoteTransporte::ObtenerLoteAbierto(cdb_, sx(), kCia, kSede);
  ASSERT_TRUE(cdb_.vBeginTrans());
  const qint32 dentro = LoteTransporte::AbrirNuevoLote(cdb_, sx(), kCia, kSede);
  EXPECT_GT(dentro, antes);
  EXPECT_EQ(cdb_.NivelTransaccion(), 1);
  cdb_.vRollBackTrans();
  EXPECT_EQ(LoteTransporte::ObtenerLoteAbierto(cdb_, sx(), kCia, kSede), antes);
  EXPECT_EQ(abiertos(), 1);
}

// Station A posts a sale inside its transaction, reading its lot first and
// holding it a while; station B closes the lot meanwhile and reads what it
// holds. Whatever the timing, nothing enters the closed lot after B read it:
// A's sale is either in it before the close or in the next lot.
TEST_P(LotesTransporte, UnaVentaEnCursoRetieneElCierreDeSuLote) {
  ASSERT_GE(LoteTransporte::ObtenerLoteAbierto(cdb_, sx(), kCia, kSede), 1);
  for (int vuelta = 0; vuelta < 8; ++vuelta) {
    SCOPED_TRACE(vuelta);
    std::atomic<qint64> idVenta{0};
    std::atomic<qint32> cerrado{0};
    std::atomic<qint64> ventasAlCerrar{-1};
    std::barrier juntos(2);
    const auto enHilo = [&](int i) {
      QString nombre, error;
      {
        QSqlDatabase q;
        if (!estacion_.Conectar(q, nombre, error)) {
          ADD_FAILURE() << error.toStdString();
          juntos.arrive_and_drop();
          return;
        }
        clsDB db;
        db.Conexion(q);
        db.ErroresSinMostrar(true);
        const clsSQLSyntaxEngine& s = db.Sintaxis();
        juntos.arrive_and_wait();
        if (i == 0) {
          const auto r = db.EjecutarTransaccion([&] {
            const qint32 lote = LoteTransporte::ObtenerLoteAbierto(db, s, kCia, kSede);
            if (lote < 1) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5 * (vuelta % 4)));
            if (!db.EjecutarSQLParam(QStringLiteral("INSERT INTO Ventas (idLoteTransporte) VALUES (?)"), nullptr,
                                     {lote}, {.avisarError = false}))
              return false;
            idVenta = db.UltimoIdInsertado();
            std::this_thread::sleep_for(std::chrono::milliseconds(10 * (vuelta % 3)));
            return true;
          });
          if (r != clsDB::FinTransaccion::Confirmada) idVenta = -1;
        } else {
          std::this_thread::sleep_for(std::chrono::milliseconds(4 * vuelta));
          const qint32 viejo = LoteTransporte::LeerLoteAbierto(db, s, kCia, kSede);
          if (LoteTransporte::AbrirNuevoLote(db, s, kCia, kSede) > 0) {
            cerrado = viejo;
            // What the upload reads of the closed lot, just after the close.
            clsRecordset rs;
            if (db.AbrirRs(rs, QStringLiteral("SELECT COUNT(*) FROM Ventas WHERE idLoteTransporte = %1").arg(viejo)))
              ventasAlCerrar = rs.Valor(0).toLongLong();
          }
        }
        db.Conexion(QSqlDatabase());
        q.close();
      }
      QSqlDatabase::removeDatabase(nombre);
    };
    std::thread a(enHilo, 0), b(enHilo, 1);
    a.join();
    b.join();
    ASSERT_GT(idVenta.load(), 0);
    ASSERT_GT(cerrado.load(), 0);
    // Nothing reached the closed lot after B read it.
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM Ventas WHERE idLoteTransporte = %1").arg(cerrado.load())),
              ventasAlCerrar.load());
    EXPECT_GE(loteDeVenta(idVenta), cerrado.load());
    EXPECT_EQ(abiertos(), 1);
  }
}

VELMORA_EN_CADA_MOTOR(LotesTransporte);

}  // namespace
