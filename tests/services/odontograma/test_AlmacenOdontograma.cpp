// The chart's versions on each engine: the one query that loads a version
// with its states, the latest and historic versions, and a save as one
// transaction (a failure after the old sections were removed keeps the
// version as it was; two stations saving one version leave the sections of
// one of them, never both).
#include <gtest/gtest.h>

#include <QSqlQuery>

#include <atomic>
#include <thread>

#include "EstacionEnHilo.h"
#include "PruebaOdontograma.h"
#include "clinica/EstadosOdontograma.h"

namespace {

// Checks the store of dental chart versions by writing rows through the administrator's
// connection, running the store over the workstation's db_, and reading the tables back through
// the first. A version is one header row plus one row for each marked section; a save with number
// 0 makes a version, another number replaces the sections of an existing one. The load and
// latest-version tests start from rows inserted directly, while the save tests look at what the
// tables hold afterwards. Failures are forced by a trigger, and the two-station test saves from
// two threads with a connection each.
class AlmacenDeOdontogramas : public PruebaOdontograma {};

TEST_P(AlmacenDeOdontogramas, CargaLasPiezasConSusEstadosEnUnaConsulta) {
  version(7, QStringLiteral("2026-03-01 10:00:00"));
  pieza(7, 16, 4, QStringLiteral("Obturado"), QStringLiteral("línea 1\r\nlínea 2"));
  pieza(7, 21, 0, QStringLiteral("Corona"));
  pieza(7, 36, -1, QStringLiteral("Cariado"));
  pieza(7, 48, 2, QStringLiteral("Retirado"));  // its state left the catalogue
  std::vector<PiezaOdontograma> p;
  // Reset after the set-up, so the count of 1 belongs to Cargar() alone; a lookup of the state for
  // each section would raise it.
  db_.ReiniciarSentenciasEnviadas();
  ASSERT_TRUE(AlmacenOdontograma(db_).Cargar(7, p));
  EXPECT_EQ(db_.SentenciasEnviadas(), 1);
  ASSERT_EQ(p.size(), 3U);
  std::sort(p.begin(), p.end(), [](const auto& a, const auto& b) { return a.idPieza < b.idPieza; });
  EXPECT_EQ(p[0].idPieza, 16);
  EXPECT_EQ(p[0].idSeccion, 4);
  EXPECT_EQ(p[0].Color, QStringLiteral("0000cc"));
  EXPECT_EQ(p[0].Borde, QStringLiteral("000080"));
  EXPECT_FALSE(p[0].PiezaCompleta);
  EXPECT_EQ(p[0].Anotaciones, QStringLiteral("línea 1\r\nlínea 2"));
  EXPECT_TRUE(p[1].PiezaCompleta);
  EXPECT_EQ(p[1].Trazo, QLatin1String(kTrazoCorona));
  EXPECT_TRUE(p[1].Borde.isEmpty());
  EXPECT_EQ(p[2].idSeccion, -1);
  std::vector<PiezaOdontograma> ninguna;
  ASSERT_TRUE(AlmacenOdontograma(db_).Cargar(99, ninguna));
  EXPECT_TRUE(ninguna.empty());
}

TEST_P(AlmacenDeOdontogramas, UltimaVersionEHistoricas) {
  AlmacenOdontograma a(db_);
  bool ok = false;
  // 0 stands for no version; ok tells that apart from a query that failed.
  EXPECT_EQ(a.Ultimo(QStringLiteral("CLI1"), QStringLiteral("PAC1"), &ok), 0);
  EXPECT_TRUE(ok);
  version(7, QStringLiteral("2026-03-01 10:00:00"));
  version(9, QStringLiteral("2026-05-02 11:00:00"));
  version(12, QStringLiteral("2026-07-01 08:00:00"), QStringLiteral("PAC2"));
  // Version 12 is newer and has a higher number, but it belongs to PAC2, so the latest for PAC1 is
  // 9.
  EXPECT_EQ(a.Ultimo(QStringLiteral("CLI1"), QStringLiteral("PAC1")), 9);
  EXPECT_EQ(a.Ultimo(QStringLiteral("cli1"), QStringLiteral("pac1")), 9) << "codes compare without case";
  EXPECT_TRUE(a.EsHistorico(QStringLiteral("CLI1"), QStringLiteral("PAC1"), 7));
  EXPECT_FALSE(a.EsHistorico(QStringLiteral("CLI1"), QStringLiteral("PAC1"), 9)) << "another patient's is not";
  QDateTime f;
  ASSERT_TRUE(a.Fecha(7, f));
  EXPECT_EQ(f, QDateTime(QDate(2026, 3, 1), QTime(10, 0)));
  bool historico = false;
  QDateTime g;
  ASSERT_TRUE(a.FechaEHistorico(QStringLiteral("CLI1"), QStringLiteral("PAC1"), 7, g, historico));
  EXPECT_EQ(g, f);
  EXPECT_TRUE(historico);
  ASSERT_TRUE(a.FechaEHistorico(QStringLiteral("CLI1"), QStringLiteral("PAC1"), 9, g, historico));
  EXPECT_FALSE(historico);
  EXPECT_EQ(g, QDateTime(QDate(2026, 5, 2), QTime(11, 0)));
  EXPECT_FALSE(a.FechaEHistorico(QStringLiteral("CLI1"), QStringLiteral("PAC1"), 8, g, historico));
  // Starts as a valid date, so an invalid one afterwards shows that Fecha() resets it when the
  // version is missing.
  QDateTime ninguna = f;
  EXPECT_FALSE(a.Fecha(8, ninguna));
  EXPECT_FALSE(ninguna.isValid());
  std::vector<AlmacenOdontograma::Version> v;
  ASSERT_TRUE(a.Versiones(QStringLiteral("CLI1"), QStringLiteral("PAC1"), v));
  ASSERT_EQ(v.size(), 2U);
  EXPECT_EQ(v[0].idOdontograma, 9);
  EXPECT_EQ(v[1].RealizadoPor, QStringLiteral("ANA"));
  // "mm" is the month here, although in Qt's own formats it means minutes: passed straight to
  // QDateTime::toString(), 1 March at 10:00 would give 01/00/2026.
  EXPECT_EQ(AlmacenOdontograma::Titulo(false, true, f, QStringLiteral("dd/mm/yyyy")),
            QStringLiteral("Odontograma del paciente al 01/03/2026"));
  EXPECT_EQ(AlmacenOdontograma::Titulo(false, false, f, {}), QStringLiteral("Odontograma actual del paciente"));
  EXPECT_EQ(AlmacenOdontograma::Titulo(true, false, f, {}), QStringLiteral("Nuevo Odontograma"));
}

TEST_P(AlmacenDeOdontogramas, GuardaUnaVersionNuevaYLaSobrescribe) {
  AlmacenOdontograma a(db_);
  qint32 numero = 0;
  auto d = datos({{16, 4, QStringLiteral("Obturado"), QStringLiteral("Cara oclusal"), QString()},
                  {21, 5, QStringLiteral("Corona"), QStringLiteral("Toda la pieza"),
                   QString(AlmacenOdontograma::kLargoAnotaciones + 20, u'x')}});
  ASSERT_EQ(a.Guardar(d, numero), AlmacenOdontograma::Resultado::Hecho);
  ASSERT_GT(numero, 0);
  EXPECT_EQ(valor(QStringLiteral("SELECT RealizadoPor FROM tlvOdontograma WHERE idOdontograma = %1").arg(numero)),
            QStringLiteral("LUIS"));
  EXPECT_EQ(valor(QStringLiteral("SELECT FormatoImagen FROM tlvOdontograma WHERE idOdontograma = %1").arg(numero)),
            QStringLiteral("jpg"));
  EXPECT_EQ(valor(QStringLiteral("SELECT Imagen FROM tlvOdontograma WHERE idOdontograma = %1").arg(numero))
                .toByteArray(),
            d.imagen);
  EXPECT_EQ(cuenta(QStringLiteral("SELECT TieneImagen FROM tlvOdontograma WHERE idOdontograma = %1").arg(numero)), 1);
  QDateTime f;
  ASSERT_TRUE(a.Fecha(numero, f));
  EXPECT_EQ(f, d.ahora);
  // The set sorts by tooth first, so begin() is tooth 16 and rbegin() tooth 21, the one with the
  // text 20 characters too long.
  const auto escritas = piezas(numero);
  ASSERT_EQ(escritas.size(), 2U);
  EXPECT_EQ(std::get<3>(*escritas.rbegin()).size(), AlmacenOdontograma::kLargoAnotaciones)
      << "an annotation is cut to its column";
  EXPECT_TRUE(std::get<3>(*escritas.begin()).isEmpty());
  // piezas() turns NULL into an empty text, so this count is needed to show that a missing
  // annotation is stored as NULL.
  EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM tlvOdontogramaPiezas WHERE Anotaciones IS NULL")), 1);

  // Overwriting: the same version, the sections replaced; without a picture
  // the four picture columns say so.
  const qint32 antes = numero;
  auto otra = datos({{36, 2, QStringLiteral("Cariado"), QStringLiteral("Vestibular"), QStringLiteral("ojo")}});
  otra.imagen.clear();
  otra.usuario = QStringLiteral("maria");
  ASSERT_EQ(a.Guardar(otra, numero), AlmacenOdontograma::Resultado::Hecho);
  EXPECT_EQ(numero, antes);
  EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM tlvOdontograma")), 1);
  EXPECT_EQ(piezas(numero), (std::set<Fila>{{36, 2, QStringLiteral("Cariado"), QStringLiteral("ojo")}}));
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT RealizadoPor, ModificadoPor, TieneImagen, ImagenComprimida, FormatoImagen, "
                                    "Imagen FROM tlvOdontograma")) &&
              q.next());
  EXPECT_EQ(q.value(0).toString(), QStringLiteral("LUIS"));
  EXPECT_EQ(q.value(1).toString(), QStringLiteral("MARIA"));
  EXPECT_EQ(q.value(2).toInt(), 0);
  EXPECT_EQ(q.value(3).toInt(), 0);
  EXPECT_TRUE(q.value(4).isNull());
  EXPECT_TRUE(q.value(5).isNull());

  // Another patient's version is never overwritten.
  qint32 ajena = numero;
  // The number exists but under PAC1, so the match has to include the patient. The list is empty
  // on purpose: had the save gone ahead, it would have removed the section counted below.
  EXPECT_EQ(a.Guardar(datos({}, QStringLiteral("PAC2")), ajena), AlmacenOdontograma::Resultado::SinVersion);
  EXPECT_EQ(ajena, numero);
  qint32 borrada = 4242;
  EXPECT_EQ(a.Guardar(datos({}), borrada), AlmacenOdontograma::Resultado::SinVersion);
  EXPECT_EQ(borrada, 4242);
  EXPECT_EQ(piezas(numero).size(), 1U);
}

TEST_P(AlmacenDeOdontogramas, UnaFallaDespuesDelBorradoDejaLaVersionComoEstaba) {
  version(7, QStringLiteral("2026-03-01 10:00:00"));
  pieza(7, 16, 4, QStringLiteral("Obturado"), QStringLiteral("nota"));
  pieza(7, 21, 5, QStringLiteral("Corona"));
  // From here inserts with state FALLA are refused by the database itself; sections with other
  // states still go in, which lets a save fail halfway.
  fallarConEstado();
  const auto antes = piezas(7);
  AlmacenOdontograma a(db_);
  // The second insert fails: the removal of the old sections, the first
  // insert and the header's new picture are all undone.
  qint32 numero = 7;
  EXPECT_EQ(a.Guardar(datos({{11, 0, QStringLiteral("Cariado"), QStringLiteral("Labial"), QString()},
                             {12, 0, QStringLiteral("FALLA"), QStringLiteral("Labial"), QString()}}),
                      numero),
            AlmacenOdontograma::Resultado::Fallido);
  EXPECT_EQ(numero, 7);
  EXPECT_EQ(piezas(7), antes);
  // datos() carries a picture, so a header update that survived would have left 1 here and a user
  // name in ModificadoPor.
  EXPECT_EQ(cuenta(QStringLiteral("SELECT TieneImagen FROM tlvOdontograma WHERE idOdontograma = 7")), 0);
  EXPECT_TRUE(valor(QStringLiteral("SELECT ModificadoPor FROM tlvOdontograma WHERE idOdontograma = 7")).isNull());
  // A new version that fails is not made at all.
  qint32 nueva = 0;
  EXPECT_EQ(a.Guardar(datos({{12, 0, QStringLiteral("FALLA"), QStringLiteral("Labial"), QString()}}), nueva),
            AlmacenOdontograma::Resultado::Fallido);
  // The caller's number stays 0, so a second try asks for a new version again and not for one that
  // was rolled back.
  EXPECT_EQ(nueva, 0);
  EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM tlvOdontograma")), 1);
  EXPECT_EQ(a.Ultimo(QStringLiteral("CLI1"), QStringLiteral("PAC1")), 7);
  // A level above 0 would mean the failed save left its transaction open on this connection, and
  // later work would join it.
  EXPECT_EQ(db_.NivelTransaccion(), 0);
}

TEST_P(AlmacenDeOdontogramas, DosEstacionesGuardandoLaMismaVersion) {
  version(9, QStringLiteral("2026-05-02 11:00:00"));
  // Both lists mark tooth 16, section 4, with different states, and differ in size (3 and 2), so
  // leftovers of one save among those of the other would match neither.
  const std::vector<PiezaMarcada> de[2] = {
      {{16, 4, QStringLiteral("Obturado"), QStringLiteral("Cara oclusal"), QString()},
       {17, 4, QStringLiteral("Obturado"), QStringLiteral("Cara oclusal"), QString()},
       {18, 5, QStringLiteral("Ausente"), QStringLiteral("Toda la pieza"), QString()}},
      {{16, 4, QStringLiteral("Cariado"), QStringLiteral("Cara oclusal"), QStringLiteral("B")},
       {36, 1, QStringLiteral("Cariado"), QStringLiteral("Distal"), QString()}},
  };
  std::atomic<int> hechos{0};
  const auto estacion = [&](int i) {
    // Qt allows a database connection to be used only in the thread that made it, so each thread
    // opens its own.
    EnConexionPropia(
        [&](QSqlDatabase& c) {
          QString nombre, error;
          return estacion_.Conectar(c, nombre, error);
        },
        [&](clsDB& db) {
          AlmacenOdontograma a(db);
          for (int vez = 0; vez < 8; ++vez) {
            qint32 numero = 9;
            // A save may lose against the other station, so only successes are counted, and
            // atomically, as both threads add to it.
            if (a.Guardar(datos(de[i]), numero) == AlmacenOdontograma::Resultado::Hecho) ++hechos;
          }
        });
  };
  std::thread uno(estacion, 0), dos(estacion, 1);
  uno.join();
  dos.join();
  // Version 9 starts without sections, so without one successful save there would be nothing to
  // compare.
  EXPECT_GT(hechos.load(), 0);
  // Whatever the order, the version holds one station's sections exactly.
  std::set<Fila> esperadas[2];
  // An empty annotation is NULL in the table and a null QString here; Qt treats null and empty as
  // equal, so the sets still match.
  for (int i = 0; i < 2; ++i)
    for (const PiezaMarcada& p : de[i]) esperadas[i].insert({p.idPieza, p.idSeccion, p.idEstado, p.Anotaciones});
  const auto quedan = piezas(9);
  EXPECT_TRUE(quedan == esperadas[0] || quedan == esperadas[1]) << "sections: " << quedan.size();
  EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM tlvOdontograma")), 1);
}

TEST_P(AlmacenDeOdontogramas, CatalogoDeEstados) {
  EstadosOdontograma e(db_);
  QStringList n;
  ASSERT_TRUE(e.Nombres(n));
  // By MRU alone Ausente (9) would lead; the two Sistema states, with 5 and 3, come before the
  // other two, with 9 and 1.
  EXPECT_EQ(n, (QStringList{QStringLiteral("Cariado"), QStringLiteral("Obturado"), QStringLiteral("Ausente"),
                            QStringLiteral("Corona")}));
  const EstadosOdontograma::Datos o = e.DatosEstado(QStringLiteral("Obturado"));
  EXPECT_EQ(o.Color, QStringLiteral("0000cc"));
  EXPECT_EQ(o.Borde, QStringLiteral("000080"));
  EXPECT_FALSE(o.PiezaCompleta);
  const EstadosOdontograma::Datos c = e.DatosEstado(QStringLiteral("corona"));
  EXPECT_TRUE(c.PiezaCompleta);
  EXPECT_EQ(c.Trazo, QLatin1String(kTrazoCorona));
  // The quotes must reach the query as part of a value. Pasted into the SQL text, the condition
  // would hold for each row and some state's colour would come back.
  EXPECT_TRUE(e.DatosEstado(QStringLiteral("Nada' OR '1'='1")).Color.isEmpty());
  EXPECT_TRUE(e.DatosEstado(QString()).Color.isEmpty());
}

VELMORA_EN_CADA_MOTOR(AlmacenDeOdontogramas);

}  // namespace
