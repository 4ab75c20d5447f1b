// The operator price-list posting on a shop's server as the program sets
// it up: the database and its daily login made by the program's own set-up,
// the posting's worker and two stations at once all connected under that
// login, never as the server's root.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include <unistd.h>

#include <atomic>

#include "AperturaConexion.h"
#include "ConfiguracionServidorSQL.h"
#include "CuentaDiaria.h"
#include "EstacionEnHilo.h"
#include "EstadoDBCnxManager.h"
#include "MensajesGuionados.h"
#include "PruebaCatalogo.h"
#include "ServicioPrestado.h"
#include "ServidorMariaDB.h"
#include "TrabajoConexionPropia.h"
#include "UbicacionScripts.h"
#include "clsDB.h"
#include "hojas/HojaCalculo.h"
#include "importar/IVentanaImportar.h"
#include "importar/PosteoPreciosMovilnet.h"
#include "importar/clsIE_PreciosMovilnet.h"

namespace {

using Celda = HojaCalculo::Celda;

// Discards the progress texts: this test judges the posting by its counts and by what the database
// holds.
class Ventana : public IVentanaImportar {
 public:
  void MostrarProgreso(const QString&) override {}
};

HojaCalculo::Resultado hoja() {
  HojaCalculo::Resultado r;
  r.ok = true;
  // Three empty rows take the place of the headings, so the first model lands on the fourth row,
  // where reading starts.
  r.filas.resize(3);
  for (const char* m : {"ZTE F160", "ZTE F300", "ZTE F400"})
    r.filas.push_back({{Celda::Tipo::Texto, QString::fromLatin1(m)},
                       {Celda::Tipo::Texto, QStringLiteral("ZTE")},
                       {Celda::Tipo::Texto, QStringLiteral("CDMA")},
                       {},
                       {Celda::Tipo::Numero, QStringLiteral("1160")},
                       {},
                       {Celda::Tipo::Numero, QStringLiteral("800")}});
  return r;
}

// Builds a database of its own through ConfigurarServidorLocal instead of using the catalogue
// fixture. The admin connection only creates and drops things; the seed rows, the postings and the
// counts go through the connection string that the set-up returned.
class PreciosMovilnetConLogins : public ::testing::Test {
 protected:
  void SetUp() override {
    VELMORA_REQUIERE_MARIADB();
    auto& servidor = ServidorMariaDB::compartido();
    admin_ = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("admin_movilnet"));
    admin_.setUserName(servidor.usuario());
    admin_.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + servidor.socket());
    ASSERT_TRUE(admin_.open()) << admin_.lastError().text().toStdString();
    // The process id in the database and login names keeps two runs on one server from dropping
    // each other's data.
    diaria_.BaseDatos = QStringLiteral("tienda_movilnet_%1").arg(getpid());
    diaria_.Servidor = QStringLiteral("127.0.0.1");
    diaria_.Puerto = servidor.puerto();
    diaria_.Login = QStringLiteral("caja_movilnet_%1").arg(getpid());
    // The password holds a quote and a backslash, so a step that puts it unescaped into an SQL
    // text or a connection string fails here.
    diaria_.Clave = QStringLiteral("Diaria'1\\x");
    EstadoDBCnxManager::actual().NombreProducto = QStringLiteral("Velmora");
    mensajes_.responder(vb::Yes);
    const auto r = ConfiguracionServidorSQL::ConfigurarServidorLocal(admin_, diaria_, QStringLiteral("127.0.0.1"),
                                                                     UbicacionScripts::Carpeta());
    ASSERT_TRUE(r.exito) << r.error.toStdString();
    cadena_ = r.cadena;
    QSqlError e;
    ASSERT_TRUE(AperturaConexion::abrir(principal_, QStringLiteral("movilnet_principal"), cadena_, &e))
        << AperturaConexion::textoError(e).toStdString();
    db_.Conexion(principal_);
    seguridad_.permisos = {454, 455, 456, 20032, 550, 551, 552};
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    // These inserts already run under the daily login. The 0.16 rate is what turns the sheet's
    // 1160 into a stored price of 1000.
    for (const char* s :
         {"INSERT INTO Departamentos (idDepartamento, Descripcion, ClaseDepartamento) VALUES ('CDMA', 'CDMA', 'DEF')",
          "INSERT INTO Departamentos (idDepartamento, Descripcion, ClaseDepartamento) VALUES ('GSM', 'GSM', 'DEF')",
          "INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) "
          "VALUES ('IVA_16.0', 'IVA', 0.16, 'ALICUOTA GENERAL', 0, 1)"})
      ASSERT_TRUE(db_.EjecutarSQL(QString::fromLatin1(s))) << s;
  }

  // GoogleTest runs this even when SetUp stopped early, so each step must cope with connections
  // that were never opened. Both db_ and principal_ let go of their handles before removeDatabase,
  // because Qt expects no copy of a connection to be in use when its name is removed.
  void TearDown() override {
    RegistroServicios::Retirar<ServiciosSeguridad>();
    db_.Conexion(QSqlDatabase());
    principal_.close();
    principal_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("movilnet_principal"));
    if (admin_.isOpen()) {
      QSqlQuery q(admin_);
      q.exec(QStringLiteral("DROP DATABASE IF EXISTS `") + diaria_.BaseDatos + u'`');
      q.exec(QStringLiteral("DROP USER IF EXISTS '") + diaria_.Login + QStringLiteral("'@'127.0.0.1'"));
      // A MariaDB account is a user name plus a host, so the backup login has to be dropped once
      // for each host it may exist under.
      for (const QString& h : CuentaDiaria::HostsRespaldo())
        q.exec(QStringLiteral("DROP USER IF EXISTS '") + CuentaDiaria::LoginRespaldo(diaria_.Login) +
               QStringLiteral("'@'") + h + u'\'');
    }
    admin_.close();
    admin_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("admin_movilnet"));
  }

  // Gives -1 when the query fails or returns no row, so an error cannot pass for a count of zero.
  int contar(const QString& sql) {
    QSqlQuery q(principal_);
    return q.exec(sql) && q.next() ? q.value(0).toInt() : -1;
  }

  EntornoTemporal entorno_;
  MensajesGuionados mensajes_;
  SeguridadConcedida seguridad_;
  QSqlDatabase admin_;
  QSqlDatabase principal_;
  clsDB db_;
  DatosServidorSQL diaria_;
  // Kept from the set-up so that each station thread can open a connection of its own with the
  // same credentials.
  QString cadena_;
};

TEST_F(PreciosMovilnetConLogins, PosteoYDosEstacionesBajoElLoginDiario) {
  QSqlQuery quien(principal_);
  // CURRENT_USER() names the account the server matched, as user@host, hence the comparison by
  // prefix.
  ASSERT_TRUE(quien.exec(QStringLiteral("SELECT CURRENT_USER()")) && quien.next());
  EXPECT_TRUE(quien.value(0).toString().startsWith(diaria_.Login)) << quien.value(0).toString().toStdString();

  // The review's posting: its worker opens its own connection as the login.
  ASSERT_FALSE(TrabajoConexionPropia::CadenaPara(db_).isEmpty());
  {
    clsIE_PreciosMovilnet imp(db_);
    imp.CargarHoja(hoja());
    ASSERT_TRUE(imp.Asociar(0));
    Ventana v;
    ASSERT_TRUE(imp.Iniciar(v)) << mensajes_.ultima().texto.toStdString();
    EXPECT_EQ(imp.NuevosPosteados(), 3);
  }
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Items WHERE MD5OrigenImportar IS NOT NULL")), 3);
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Precios WHERE idItem IN ('TZTF160', 'TZTF300', 'TZTF400')")),
            3);

  // Two stations post the same new rows at once under the login, each
  // naming the items its own way: one posting commits, the other is undone.
  ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("DELETE FROM Items WHERE MD5OrigenImportar IS NOT NULL")));
  // Matched afresh after the delete, so the rows handed to the stations carry no link to the items
  // just removed.
  clsIE_PreciosMovilnet imp(db_);
  imp.CargarHoja(hoja());
  ASSERT_TRUE(imp.Asociar(0));
  QVector<typeRenglonMovilnet> filas;
  for (int n = 1; n <= imp.NumeroRenglones(); ++n) filas << imp.Fila(n);
  QVector<typeRenglonMovilnet> otras = filas;
  // TZTF160 becomes TZTF160B while ClaveOrigen stays the same, so the two stations can collide on
  // the origin key but not on the item code.
  for (auto& r : otras) r.CodigoItem += QStringLiteral("B");
  PosteoPreciosMovilnet::Parametros p;
  p.inventario = QStringLiteral("DEF");
  // Atomic because both station threads increment them.
  std::atomic<int> confirmadas{0}, abiertas{0};
  EnHilosALaVez(2, [&](int i) {
    // The first callback opens the connection and the second works on it, both inside the
    // station's thread: a QSqlDatabase may only be used by the thread that created it.
    EnConexionPropia(
        [&, i](QSqlDatabase& c) {
          QSqlError e;
          const bool ok = AperturaConexion::abrir(c, QStringLiteral("movilnet_estacion_%1").arg(i), cadena_, &e);
          if (ok) ++abiertas;
          return ok;
        },
        [&, i](clsDB& db) {
          // One of the two postings is expected to fail, and its error must not be shown as a
          // message.
          db.ErroresSinMostrar(true);
          PosteoPreciosMovilnet posteo(db, p);
          if (posteo.Ejecutar(i == 0 ? filas : otras)) ++confirmadas;
        });
  });
  // Checked before the commits are counted: a single commit would prove nothing if the other
  // station had never connected.
  ASSERT_EQ(abiertas.load(), 2);
  EXPECT_EQ(confirmadas.load(), 1);
  for (const auto& r : filas)
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Items WHERE MD5OrigenImportar = '") + r.ClaveOrigen +
                     QStringLiteral("'")),
              1);
  // Together with one item per key, a total of three shows that the losing station left none of
  // its "B" items behind.
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Items WHERE MD5OrigenImportar IS NOT NULL")), 3);
}

}  // namespace
