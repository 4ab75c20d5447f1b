// The lot upload on each engine against a stand-in service: lots oldest
// first, a failing lot that ends every attempt, lots the service already
// holds, the master tables of the first accepted lot, the claim that marks a
// lot once, and a lot whose upload is killed before its mark: sent again,
// never lost. A posting station and an uploading station at once: every
// committed sale reaches the service once.
#include <gtest/gtest.h>

#include <QMap>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>
#include <barrier>
#include <chrono>
#include <thread>

#include "CanalDePrueba.h"
#include "EsquemaDePrueba.h"
#include "EstacionDiaria.h"
#include "EstacionMatable.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "intercambio/LoteTransporte.h"
#include "intercambio/SubidaLotes.h"

namespace {

const QString kCia = QStringLiteral("DEF");
const QString kSede = QStringLiteral("S1");
const QString kDisponible = QStringLiteral("ACL_LoteDisponible_Inventario");
const QString kSubir = QStringLiteral("ACL_SubirLote_Inventario");

// The sales of a lot, as its content would carry them.
QList<qint64> ventasDelLote(clsDB& db, qint32 lote, bool* ok) {
  QList<qint64> r;
  clsRecordset rs;
  *ok = db.AbrirRs(rs, QStringLiteral("SELECT idVenta FROM Ventas V WHERE") + LoteTransporte::FiltroLote("V", lote) +
                           QStringLiteral("ORDER BY idVenta"),
                   {.soloAvance = true, .avisarError = false});
  if (*ok)
    for (; !rs.Eof(); rs.MoveNext()) r << rs.Valor(0).toLongLong();
  return r;
}

class SubidaDeLotes : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    QString error;
    ASSERT_TRUE(estacion_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("subida"), conexion_, error))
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
  qint64 numero(const QString& s) {
    QSqlQuery q(conexion_);
    EXPECT_TRUE(q.exec(s) && q.next()) << s.toStdString() << ": " << q.lastError().text().toStdString();
    return q.value(0).toLongLong();
  }
  // `n` closed lots of one sale each; their numbers.
  QList<qint32> lotesCerrados(int n) {
    QList<qint32> r;
    for (int i = 0; i < n; ++i) {
      const qint32 lote = LoteTransporte::ObtenerLoteAbierto(cdb_, cdb_.Sintaxis(), kCia, kSede);
      cdb_.EjecutarSQLParam(QStringLiteral("INSERT INTO Ventas (idLoteTransporte) VALUES (?)"), nullptr, {lote});
      r << lote;
      LoteTransporte::AbrirNuevoLote(cdb_, cdb_.Sintaxis(), kCia, kSede);
    }
    return r;
  }
  bool procesado(qint32 lote) {
    return numero(QStringLiteral("SELECT Procesado FROM LoteTransporteSubida WHERE idLoteTransporte = %1").arg(lote)) ==
           1;
  }
  // An upload whose content is the lot's sales, collected per lot.
  std::unique_ptr<SubidaLotes> subida(clsDB& db, CanalDePrueba& canal, QMap<qint32, QList<qint64>>* contenido = nullptr,
                                      std::function<bool(qint32)> contenidoFalla = {},
                                      QList<bool>* maestros = nullptr) {
    auto s = std::make_unique<SubidaLotes>(db, db.Sintaxis(), canal, [&db, contenido, contenidoFalla, maestros](
                                                                            DocumentoSolicitud& solicitud,
                                                                            qint32 lote, bool conMaestros) {
      if (maestros) *maestros << conMaestros;
      if (contenidoFalla && contenidoFalla(lote)) return false;
      bool ok = false;
      const QList<qint64> v = ventasDelLote(db, lote, &ok);
      if (ok && contenido) (*contenido)[lote] = v;
      // What the content writes is what the canal posts.
      solicitud.AgregarValor(solicitud.Contenido(), QStringLiteral("ventasDelLote"), qint64(v.size()));
      return ok;
    });
    s->EstablecerCompania(kCia, kSede);
    SubidaLotes* p = s.get();
    canal.marcarEnviado = [p](qint32 lote) { return p->MarcarLoteEnviadoPorServidor(lote); };
    return s;
  }

  EstacionDiaria estacion_;
  QSqlDatabase conexion_;
  clsDB cdb_;
};

TEST_P(SubidaDeLotes, SinLotesCerradosNoSeEnviaNada) {
  // The open lot never travels, even with documents in it.
  const qint32 abierto = LoteTransporte::ObtenerLoteAbierto(cdb_, cdb_.Sintaxis(), kCia, kSede);
  cdb_.EjecutarSQLParam(QStringLiteral("INSERT INTO Ventas (idLoteTransporte) VALUES (?)"), nullptr, {abierto});
  CanalDePrueba canal;
  auto s = subida(cdb_, canal);
  EXPECT_TRUE(s->SubirLotes());
  EXPECT_TRUE(canal.envios.isEmpty());
  EXPECT_FALSE(procesado(abierto));
}

TEST_P(SubidaDeLotes, LosLotesSeEnvianDelMasViejoAlMasNuevo) {
  const QList<qint32> lotes = lotesCerrados(2);
  CanalDePrueba canal;
  QMap<qint32, QList<qint64>> contenido;
  auto s = subida(cdb_, canal, &contenido);
  EXPECT_FALSE(s->DatosMaestrosEnviados());
  EXPECT_TRUE(s->SubirLotes());
  EXPECT_TRUE(s->DatosMaestrosEnviados());
  // Each lot: its availability question, then its content; later attempts
  // find nothing more to do.
  ASSERT_EQ(canal.envios.size(), 4);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(canal.envios[2 * i].funcion, kDisponible);
    EXPECT_EQ(canal.envios[2 * i].etiqueta, QStringLiteral("Verificar si se envió lote %1").arg(lotes[i]));
    EXPECT_EQ(canal.envios[2 * i + 1].funcion, kSubir);
    EXPECT_EQ(canal.envios[2 * i + 1].lote, lotes[i]);
    EXPECT_EQ(canal.envios[2 * i + 1].etiqueta, QStringLiteral("Reportar Inventario Lote %1").arg(lotes[i]));
    EXPECT_TRUE(procesado(lotes[i]));
    EXPECT_EQ(contenido[lotes[i]].size(), 1);
    EXPECT_TRUE(canal.envios[2 * i + 1].documento.contains("<ventasDelLote>1</ventasDelLote>"))
        << canal.envios[2 * i + 1].documento.toStdString();
    EXPECT_FALSE(canal.envios[2 * i].documento.contains("ventasDelLote"));
  }
  // Both delivered in one attempt: one start, each its own end.
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(DISTINCT FechaInicioProceso) FROM LoteTransporteSubida WHERE "
                                  "Procesado = 1 AND FechaFinProceso IS NOT NULL")),
            1);
  EXPECT_EQ(canal.cambios, (QList<qint32>{lotes[0], 0, lotes[1], 0}));
  EXPECT_TRUE(canal.log.contains(QStringLiteral("Lote #%1 transmitido OK").arg(lotes[1])));
  EXPECT_TRUE(canal.log.contains(QStringLiteral("Preparar datos Lote %1 Favor espere...").arg(lotes[0])));
}

TEST_P(SubidaDeLotes, UnLoteQueFallaDetieneCadaIntentoYLaSubidaDaFalso) {
  const QList<qint32> lotes = lotesCerrados(3);
  struct Caso {
    const char* nombre;
    bool fallaPost;  // the content post fails, else the content itself
  };
  for (const Caso& c : {Caso{"post fails", true}, Caso{"content fails", false}}) {
    SCOPED_TRACE(c.nombre);
    cdb_.EjecutarSQL(QStringLiteral("UPDATE LoteTransporteSubida SET Procesado = 0"));
    CanalDePrueba canal;
    if (c.fallaPost) canal.antesDeResponder = [&](const QString& f, qint32 l) {
      if (f == kSubir && l == lotes[1]) canal.lotesQueFallan.insert(l);
      else canal.lotesQueFallan.remove(l);
    };
    auto s = subida(cdb_, canal, nullptr, [&](qint32 l) { return !c.fallaPost && l == lotes[1]; });
    EXPECT_FALSE(s->SubirLotes());
    EXPECT_TRUE(procesado(lotes[0]));
    EXPECT_FALSE(procesado(lotes[1]));
    EXPECT_FALSE(procesado(lotes[2]));
    QStringList abortos;
    for (const QString& l : canal.log)
      if (l.startsWith(QStringLiteral("Subida de lotes abortada"))) abortos << l;
    ASSERT_EQ(abortos.size(), SubidaLotes::kIntentos);
    EXPECT_EQ(abortos.first(), QStringLiteral("Subida de lotes abortada ( Intento 1)"));
    EXPECT_EQ(abortos.last(), QStringLiteral("Subida de lotes abortada ( Intento 20)"));
    EXPECT_TRUE(canal.log.contains(QStringLiteral("ERROR en trasmisión del Lote #%1").arg(lotes[1])));
    for (const auto& e : canal.envios) EXPECT_NE(e.lote, lotes[2]);
    EXPECT_EQ(canal.EnviosDe(kSubir), c.fallaPost ? 1 + SubidaLotes::kIntentos : 1);
  }
}

// A service that does not answer at all is given more time after each
// attempt and, after a few attempts, the upload stops with one line that
// says what to check; one that comes back during a pause gets the lot; one
// that answers to refuse is tried again at once.
TEST_P(SubidaDeLotes, SinRespuestaLosIntentosEsperanCadaVezMasYTerminanConUnSoloMensaje) {
  const QList<qint32> lotes = lotesCerrados(2);
  const auto aviso = [](const CanalDePrueba& canal) {
    QStringList r;
    for (const QString& l : canal.log)
      if (l.startsWith(QStringLiteral("El servicio VelmoraCloud en "))) r << l;
    return r;
  };
  {
    SCOPED_TRACE("the service stays away");
    CanalDePrueba canal;
    canal.mudo = true;
    canal.lotesQueFallan.insert(lotes[0]);
    auto s = subida(cdb_, canal);
    EXPECT_FALSE(s->SubirLotes());
    EXPECT_TRUE(s->SinConexion());
    EXPECT_EQ(canal.pausas, (QList<int>{2000, 4000, 8000, 16000}));
    EXPECT_EQ(canal.EnviosDe(kDisponible), SubidaLotes::kIntentosSinRespuesta);
    const QStringList a = aviso(canal);
    ASSERT_EQ(a.size(), 1) << canal.log.join(u'\n').toStdString();
    EXPECT_TRUE(a[0].contains(QStringLiteral("https://nube.example:8443"))) << a[0].toStdString();
    EXPECT_TRUE(a[0].contains(QStringLiteral("la dirección y el puerto"))) << a[0].toStdString();
    EXPECT_FALSE(procesado(lotes[0]));
    EXPECT_FALSE(procesado(lotes[1]));
  }
  {
    SCOPED_TRACE("the service comes back during the second pause");
    CanalDePrueba canal;
    canal.mudo = true;
    canal.lotesQueFallan.insert(lotes[0]);
    canal.alEsperar = [&](int) {
      if (canal.pausas.size() == 2) canal.lotesQueFallan.clear();
    };
    auto s = subida(cdb_, canal);
    EXPECT_TRUE(s->SubirLotes());
    EXPECT_FALSE(s->SinConexion());
    EXPECT_EQ(canal.pausas, (QList<int>{2000, 4000}));
    EXPECT_TRUE(aviso(canal).isEmpty());
    EXPECT_EQ(s->LotesEnviados(), 2);
    EXPECT_TRUE(procesado(lotes[0]));
    EXPECT_TRUE(procesado(lotes[1]));
  }
  {
    SCOPED_TRACE("a service that answers to refuse");
    cdb_.EjecutarSQL(QStringLiteral("UPDATE LoteTransporteSubida SET Procesado = 0"));
    CanalDePrueba canal;
    canal.lotesQueFallan.insert(lotes[0]);
    auto s = subida(cdb_, canal);
    EXPECT_FALSE(s->SubirLotes());
    EXPECT_FALSE(s->SinConexion());
    EXPECT_TRUE(canal.pausas.isEmpty());
    EXPECT_EQ(canal.EnviosDe(kDisponible), SubidaLotes::kIntentos);
    EXPECT_TRUE(aviso(canal).isEmpty());
  }
}

// The master tables travel with each lot request until one is accepted,
// and again once the company is set anew.
TEST_P(SubidaDeLotes, LosMaestrosViajanHastaQueElServicioAceptaUnLote) {
  const QList<qint32> lotes = lotesCerrados(3);
  CanalDePrueba canal;
  bool primeraVez = true;
  canal.antesDeResponder = [&](const QString& f, qint32 l) {
    // The first lot's first post fails.
    if (f == kSubir && l == lotes[0] && primeraVez) {
      primeraVez = false;
      canal.lotesQueFallan.insert(l);
    } else {
      canal.lotesQueFallan.remove(l);
    }
  };
  QList<bool> maestros;
  auto s = subida(cdb_, canal, nullptr, {}, &maestros);
  EXPECT_TRUE(s->SubirLotes());
  EXPECT_EQ(maestros, (QList<bool>{true, true, false, false}));
  s->EstablecerCompania(kCia, kSede);
  EXPECT_FALSE(s->DatosMaestrosEnviados());
}

TEST_P(SubidaDeLotes, UnLoteQueElServicioYaTieneSoloSeMarca) {
  const QList<qint32> lotes = lotesCerrados(1);
  CanalDePrueba canal;
  canal.recibidos.insert(lotes[0]);
  auto s = subida(cdb_, canal);
  EXPECT_TRUE(s->SubirLotes());
  EXPECT_EQ(canal.EnviosDe(kSubir), 0);
  EXPECT_TRUE(procesado(lotes[0]));
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM LoteTransporteSubida WHERE idLoteTransporte = %1 AND "
                                  "FechaInicioProceso IS NULL AND FechaFinProceso IS NOT NULL")
                       .arg(lotes[0])),
            1);
  EXPECT_TRUE(canal.log.contains(QStringLiteral("Servidor reporta que el lote %1 ya fue enviado").arg(lotes[0])));
  EXPECT_FALSE(s->DatosMaestrosEnviados());
}

TEST_P(SubidaDeLotes, ElServicioMarcaSoloElLotePedidoDeSuCompaniaYSede) {
  const QList<qint32> lotes = lotesCerrados(2);
  // Another site's closed lot.
  const qint32 ajeno = LoteTransporte::ObtenerLoteAbierto(cdb_, cdb_.Sintaxis(), kCia, QStringLiteral("S9"));
  LoteTransporte::AbrirNuevoLote(cdb_, cdb_.Sintaxis(), kCia, QStringLiteral("S9"));
  CanalDePrueba canal;
  auto s = subida(cdb_, canal);
  EXPECT_TRUE(s->MarcarLoteEnviadoPorServidor(lotes[1]));
  EXPECT_TRUE(s->MarcarLoteEnviadoPorServidor(ajeno));
  EXPECT_FALSE(procesado(lotes[0]));
  EXPECT_TRUE(procesado(lotes[1]));
  EXPECT_FALSE(procesado(ajeno));
}

// A lot marked by another uploader in the meantime is not marked again: its
// delivery times stay those of the one that won.
TEST_P(SubidaDeLotes, ElMarcadoDeUnLoteLoGanaUnaSolaSubida) {
  const QList<qint32> lotes = lotesCerrados(1);
  CanalDePrueba canal;
  canal.antesDeResponder = [&](const QString& f, qint32 l) {
    if (f == kSubir)
      cdb_.EjecutarSQLParam(QStringLiteral("UPDATE LoteTransporteSubida SET Procesado = 1, FechaFinProceso = NULL "
                                           "WHERE idLoteTransporte = ?"),
                            nullptr, {l});
  };
  auto s = subida(cdb_, canal);
  EXPECT_TRUE(s->SubirLotes());
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM LoteTransporteSubida WHERE idLoteTransporte = %1 AND "
                                  "FechaFinProceso IS NULL")
                       .arg(lotes[0])),
            1);
}

// The uploading station is killed after it closed the lot, at each step up
// to the mark: the lot is still unprocessed and the next upload delivers it
// with its sale.
TEST_P(SubidaDeLotes, UnaSubidaMatadaAntesDeMarcarReenviaElLote) {
  enum Punto { TrasCerrar, TrasPreguntar, TrasEnviar };
  for (const Punto donde : {TrasCerrar, TrasPreguntar, TrasEnviar}) {
    SCOPED_TRACE(static_cast<int>(donde));
    const qint32 lote = LoteTransporte::ObtenerLoteAbierto(cdb_, cdb_.Sintaxis(), kCia, kSede);
    ASSERT_TRUE(cdb_.EjecutarSQLParam(QStringLiteral("INSERT INTO Ventas (idLoteTransporte) VALUES (?)"), nullptr,
                                      {lote}));
    const qint64 id = cdb_.UltimoIdInsertado();
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      db.ErroresSinMostrar(true);
      if (LoteTransporte::AbrirNuevoLote(db, db.Sintaxis(), kCia, kSede) < 1) return;
      if (donde == TrasCerrar) detenerse();
      CanalDePrueba canal;
      canal.antesDeResponder = [&](const QString& f, qint32) {
        if ((donde == TrasPreguntar && f == kDisponible) || (donde == TrasEnviar && f == kSubir)) detenerse();
      };
      SubidaLotes s(db, db.Sintaxis(), canal, [](DocumentoSolicitud&, qint32, bool) { return true; });
      s.EstablecerCompania(kCia, kSede);
      s.SubirLotes();
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    EXPECT_FALSE(procesado(lote));
    CanalDePrueba canal;
    QMap<qint32, QList<qint64>> contenido;
    auto s = subida(cdb_, canal, &contenido);
    EXPECT_TRUE(s->SubirLotes());
    EXPECT_TRUE(procesado(lote));
    EXPECT_EQ(contenido.value(lote), QList<qint64>{id});
  }
}

// Station A posts sales one after another, each in its own transaction that
// reads the lot and holds it a while; station B closes the lot and uploads,
// again and again. At the end every committed sale has reached the service
// exactly once.
TEST_P(SubidaDeLotes, VentasYSubidasALaVezLleganUnaVezCadaUna) {
  ASSERT_GE(LoteTransporte::ObtenerLoteAbierto(cdb_, cdb_.Sintaxis(), kCia, kSede), 1);
  constexpr int kVentas = 24;
  QList<qint64> confirmadas;
  CanalDePrueba canal;
  QMap<qint32, QList<qint64>> contenido;
  std::atomic<bool> fin{false};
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
      juntos.arrive_and_wait();
      if (i == 0) {
        for (int v = 0; v < kVentas; ++v) {
          qint64 id = 0;
          const auto r = db.EjecutarTransaccion([&] {
            const qint32 lote = LoteTransporte::ObtenerLoteAbierto(db, db.Sintaxis(), kCia, kSede);
            if (lote < 1) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(v % 5));
            if (!db.EjecutarSQLParam(QStringLiteral("INSERT INTO Ventas (idLoteTransporte) VALUES (?)"), nullptr,
                                     {lote}, {.avisarError = false}))
              return false;
            id = db.UltimoIdInsertado();
            std::this_thread::sleep_for(std::chrono::milliseconds(3 * (v % 4)));
            return true;
          });
          if (r == clsDB::FinTransaccion::Confirmada) confirmadas << id;
        }
        fin = true;
      } else {
        auto s = subida(db, canal, &contenido);
        for (int vuelta = 0; !fin.load() && vuelta < 200; ++vuelta) {
          LoteTransporte::AbrirNuevoLote(db, db.Sintaxis(), kCia, kSede);
          s->SubirLotes();
          std::this_thread::sleep_for(std::chrono::milliseconds(vuelta % 7));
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
  // The last lot goes out with the next transmission.
  LoteTransporte::AbrirNuevoLote(cdb_, cdb_.Sintaxis(), kCia, kSede);
  auto s = subida(cdb_, canal, &contenido);
  EXPECT_TRUE(s->SubirLotes());
  ASSERT_FALSE(confirmadas.isEmpty());
  QMap<qint64, int> vecesPorVenta;
  for (auto it = contenido.cbegin(); it != contenido.cend(); ++it)
    for (const qint64 id : it.value()) ++vecesPorVenta[id];
  for (const qint64 id : confirmadas) EXPECT_EQ(vecesPorVenta.value(id), 1) << "sale " << id;
  EXPECT_EQ(vecesPorVenta.size(), confirmadas.size());
}

VELMORA_EN_CADA_MOTOR(SubidaDeLotes);

}  // namespace
