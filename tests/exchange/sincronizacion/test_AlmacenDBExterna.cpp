// The external databases' rows: one marked row at most whoever writes, the
// connection strings sealed in this program's form, and the update block
// that brings the table to a database made before it.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <atomic>
#include <thread>

#include "BloqueActualizacionEsquema.h"
#include "EjecutorAccionesSQL.h"
#include "PruebaDBExterna.h"
#include "UbicacionScripts.h"
#include "cifrado/clsEncriptor.h"
#include "nucleo/CadenaDBExterna.h"
#include "sincronizacion/AlmacenDBExterna.h"
#include "sincronizacion/ConexionDBExterna.h"

namespace {

const QString kServidor =
    QStringLiteral("Provider=QMYSQL;Server=sucursal1;Port=3307;Database=velmora_sur;User ID=velmora;Password=x");

class AlmacenDBExternaPrueba : public PruebaDBExterna {
 protected:
  DatosDBExterna datos(const char* id, bool act = false, const QString& cadena = kServidor) {
    DatosDBExterna d;
    d.idDBExterna = QString::fromUtf8(id);
    d.Descripcion = QStringLiteral(" sucursal sur ");
    d.CadenaConexion = cadena;
    d.Act = act;
    return d;
  }
};

TEST_P(AlmacenDBExternaPrueba, MarcarUnaFilaDejaSoloEsaMarcada) {
  AlmacenDBExterna a(estacionDB_);
  for (const char* id : {"A", "B", "C"}) ASSERT_TRUE(a.Guardar(datos(id), true)) << a.UltimoError().toStdString();
  struct Caso {
    const char* codigo;
    bool activa;
    QStringList despues;
  };
  const Caso casos[] = {
      {"B", true, {"B"}},   // the first mark
      {"C", true, {"C"}},   // moves it: the other row is cleared in the same step
      {"C", true, {"C"}},   // marking the marked row again changes nothing
      {"A", false, {"C"}},  // clearing another row leaves the marked one
      {"C", false, {}},     // clearing the marked one leaves none
      {"A", true, {"A"}},
  };
  for (const Caso& c : casos) {
    ASSERT_TRUE(a.MarcarActiva(QString::fromUtf8(c.codigo), c.activa)) << c.codigo;
    EXPECT_EQ(activas(), c.despues) << c.codigo << " " << c.activa;
  }
}

TEST_P(AlmacenDBExternaPrueba, ElIndiceUnicoRechazaUnaSegundaFilaMarcada) {
  fila("A", true);
  EXPECT_FALSE(intentar(QStringLiteral("INSERT INTO DBExterna (idDBExterna, Descripcion, Act) VALUES ('B', 'X', 1)")));
  fila("B");
  EXPECT_FALSE(intentar(QStringLiteral("UPDATE DBExterna SET Act = 1 WHERE idDBExterna = 'B'")));
  // Unmarked rows are any number.
  fila("C");
  EXPECT_EQ(activas(), QStringList{"A"});
  EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM DBExterna WHERE Act = 0")), QStringList{"2"});
}

TEST_P(AlmacenDBExternaPrueba, DosEstacionesMarcandoFilasDistintasDejanUnaMarcada) {
  for (const char* id : {"A", "B"}) fila(id);
  std::atomic<int> fallos{0};
  auto marcar = [&](const QString& codigo) {
    QSqlDatabase q;
    QString nombre, error;
    if (!estacion_.Conectar(q, nombre, error)) {
      ++fallos;
      return;
    }
    {
      clsDB db;
      db.Conexion(q);
      db.ErroresSinMostrar(true);
      AlmacenDBExterna a(db);
      for (int i = 0; i < 25; ++i)
        if (!a.MarcarActiva(codigo, true)) ++fallos;
      db.Conexion(QSqlDatabase());
    }
    q.close();
    q = QSqlDatabase();
    QSqlDatabase::removeDatabase(nombre);
  };
  std::thread uno(marcar, QStringLiteral("A"));
  std::thread otro(marcar, QStringLiteral("B"));
  uno.join();
  otro.join();
  EXPECT_EQ(fallos.load(), 0);
  EXPECT_EQ(activas().size(), 1);
}

TEST_P(AlmacenDBExternaPrueba, GuardarSellaLaCadenaYLaLeeDeVuelta) {
  const QString embebida = QStringLiteral("Provider=QSQLITE;Data Source=/srv/velmora/sucursal.db");
  AlmacenDBExterna a(estacionDB_);
  struct Caso {
    const char* id;
    QString cadena;
  };
  for (const Caso& c : {Caso{"SUR", kServidor}, Caso{"NORTE", embebida}}) {
    ASSERT_TRUE(a.Guardar(datos(c.id, true, c.cadena), true)) << a.UltimoError().toStdString();
    const QStringList guardada =
        filas(QStringLiteral("SELECT CadenaConexion FROM DBExterna WHERE idDBExterna = '%1'").arg(c.id));
    ASSERT_EQ(guardada.size(), 1);
    // Sealed: neither the password nor the host is in the table.
    EXPECT_TRUE(guardada[0].startsWith(QStringLiteral("vsb1:")));
    EXPECT_FALSE(guardada[0].contains(QStringLiteral("sucursal")));
    DatosDBExterna d;
    ASSERT_EQ(a.Leer(QString::fromUtf8(c.id), false, d), LecturaFicha::Leido);
    EXPECT_EQ(d.Estado, ConexionDBExterna::Estado::Abierta);
    EXPECT_EQ(d.CadenaConexion, c.cadena);
    EXPECT_EQ(d.Descripcion, QStringLiteral("SUCURSAL SUR"));
    EXPECT_TRUE(d.Act);
  }
  // The second save marked NORTE and so cleared SUR.
  EXPECT_EQ(activas(), QStringList{"NORTE"});
  // Updating keeps one row and may clear the mark.
  ASSERT_TRUE(a.Guardar(datos("NORTE", false, embebida), false));
  EXPECT_EQ(activas(), QStringList());
  EXPECT_FALSE(a.Guardar(datos("NADA"), false)) << "no row to update";
}

TEST_P(AlmacenDBExternaPrueba, LasCadenasQueNoSonDeEsteProgramaNoSeAbrenNiSeGuardan) {
  const QString oledb =
      QStringLiteral("Provider=sqloledb;User Id=velmora;Data Source=servidor\\VELMORASYSTEMS;Persist Security Info=True;");
  // The older cipher still opens, and what it holds decides.
  QString vieja = clsEncriptor().Encrypt(oledb);
  QString viejaPropia = clsEncriptor().Encrypt(kServidor);
  fila("OLEDB", false, CadenaDBExterna::Sellar(oledb));
  fila("VIEJA", false, vieja);
  fila("VIEJAP", false, viejaPropia);
  fila("ROTA", false, QStringLiteral("vsb1:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"));
  fila("VACIA");
  struct Caso {
    const char* id;
    ConexionDBExterna::Estado estado;
  };
  const Caso casos[] = {{"OLEDB", ConexionDBExterna::Estado::Ajena},
                        {"VIEJA", ConexionDBExterna::Estado::Ajena},
                        {"VIEJAP", ConexionDBExterna::Estado::Abierta},
                        {"ROTA", ConexionDBExterna::Estado::Cerrada},
                        {"VACIA", ConexionDBExterna::Estado::Vacia}};
  AlmacenDBExterna a(estacionDB_);
  for (const Caso& c : casos) {
    DatosDBExterna d;
    ASSERT_EQ(a.Leer(QString::fromUtf8(c.id), false, d), LecturaFicha::Leido) << c.id;
    EXPECT_EQ(d.Estado, c.estado) << c.id;
    if (c.estado != ConexionDBExterna::Estado::Abierta) {
      EXPECT_TRUE(d.CadenaConexion.isEmpty()) << c.id;
    }
  }
  EXPECT_FALSE(a.Guardar(datos("OTRA", false, oledb), true));
  EXPECT_EQ(a.UltimoError(), ConexionDBExterna::MensajeCadenaAjena());
  EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM DBExterna WHERE idDBExterna = 'OTRA'")), QStringList{"0"});
}

TEST_P(AlmacenDBExternaPrueba, EliminarRechazaElPredeterminadoEnCualquierEscritura) {
  for (const char* id : {"DEF", "SUR"}) fila(id);
  AlmacenDBExterna a(estacionDB_);
  EXPECT_EQ(a.Eliminar(QStringLiteral("def")), AlmacenDBExterna::Eliminacion::Predeterminado);
  EXPECT_EQ(a.Eliminar(QStringLiteral("DEF")), AlmacenDBExterna::Eliminacion::Predeterminado);
  EXPECT_EQ(a.Eliminar(QStringLiteral("SUR")), AlmacenDBExterna::Eliminacion::Eliminado);
  EXPECT_EQ(a.Eliminar(QStringLiteral("SUR")), AlmacenDBExterna::Eliminacion::NoExiste);
  EXPECT_EQ(filas(QStringLiteral("SELECT idDBExterna FROM DBExterna")), QStringList{"DEF"});
}

TEST_P(AlmacenDBExternaPrueba, ElBloqueDeActualizacionTraeLaTablaConSuRegla) {
  // A table kept from before: without the update flag's rule.
  sql(QStringLiteral("DROP TABLE DBExterna"));
  sql(QStringLiteral("CREATE TABLE DBExterna (idDBExterna VARCHAR(12) NOT NULL PRIMARY KEY, Descripcion "
                     "VARCHAR(100), CadenaConexion TEXT, Act INT NOT NULL DEFAULT 0)"));
  for (const char* id : {"B", "A", "C"}) fila(id, std::string(id) != "C");
  ASSERT_TRUE(EjecutarBloqueDosVeces(75, db(), motor()));
  // The first of the marked rows keeps the mark; a second one is refused.
  EXPECT_EQ(activas(), QStringList{"A"});
  EXPECT_FALSE(intentar(QStringLiteral("UPDATE DBExterna SET Act = 1 WHERE idDBExterna = 'C'")));
  // And on a database without the table the block makes it.
  sql(QStringLiteral("DROP TABLE DBExterna"));
  ASSERT_TRUE(EjecutarBloqueDosVeces(75, db(), motor()));
  fila("A", true);
  EXPECT_FALSE(intentar(QStringLiteral("INSERT INTO DBExterna (idDBExterna, Act) VALUES ('B', 1)")));
}

VELMORA_EN_CADA_MOTOR(AlmacenDBExternaPrueba);

}  // namespace
