// First start on a fresh machine: the embedded database is created from the
// shipped scripts and opened without a question of its own, then given its
// identity, this workstation and the calendar. A second start reuses it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>

#include "CadenaConexion.h"
#include "ConexionTemporal.h"
#include "CuentaDiaria.h"
#include "EntornoTemporal.h"
#include "IFuenteConexion.h"
#include "ReconocimientoBaseDatos.h"
#include "ServidorMariaDB.h"
#include "UbicacionScripts.h"
#include "MensajesGuionados.h"
#include "arranque/ServiciosBaseDatos.h"
#include "calendario/Dias.h"
#include "clsZelVuzazir.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "entorno/EntornoVelmora.h"
#include "estacion/InstanciaDB.h"

namespace {
int contar(clsDB& db, const QString& sql) {
  clsRecordset rs;
  if (!db.AbrirRs(rs, sql) || rs.Eof()) return -1;
  return rs.Entero(QStringLiteral("n"));
}
}  // namespace

class PrimerArranque : public PruebaConEntorno {
 protected:
  void TearDown() override { InstanciaDB::OlvidarInstanciaDB(); }
  MensajesGuionados mensajes;
  clsZelVuzazir zel;
};

TEST_F(PrimerArranque, FreshMachineGetsAWorkingEmbeddedDatabase) {
  QString instancia;
  {
    ServiciosBaseDatos s(zel);
    ASSERT_TRUE(s.Iniciar());
    for (const char* tabla : {"Valores", "EstacionesDeTrabajo", "InstanciaDB", "ecDias", "CambiosDB",
                              "rptTemporal_TextoPlano", "FTSBorrar"})
      EXPECT_GE(contar(s.db(), QStringLiteral("SELECT COUNT(*) AS n FROM %1").arg(QLatin1String(tabla))), 0)
          << tabla;
    EXPECT_EQ(contar(s.db(), QStringLiteral("SELECT COUNT(*) AS n FROM ecDias")), Dias::kFilas);
    EXPECT_EQ(contar(s.db(), QStringLiteral("SELECT COUNT(*) AS n FROM InstanciaDB")), 1);
    EXPECT_EQ(contar(s.db(), QStringLiteral("SELECT COUNT(*) AS n FROM EstacionesDeTrabajo")), 1);
    instancia = InstanciaDB::ObtenerInstanciaDB(s.db());
    EXPECT_EQ(instancia.size(), 38);
  }
  EXPECT_TRUE(QFile::exists(EntornoVelmora::carpetaDatosComun() + QStringLiteral("/Velmora.db")));
  // Only the calendar's notice before it fills itself was shown.
  for (const auto& p : mensajes.preguntas()) EXPECT_FALSE(p.estilo & vb::Critical) << p.texto.toStdString();

  InstanciaDB::OlvidarInstanciaDB();
  mensajes.limpiar();
  ServiciosBaseDatos otra(zel);
  ASSERT_TRUE(otra.Iniciar());
  EXPECT_EQ(InstanciaDB::ObtenerInstanciaDB(otra.db()), instancia);
  EXPECT_EQ(contar(otra.db(), QStringLiteral("SELECT COUNT(*) AS n FROM EstacionesDeTrabajo")), 1);
  EXPECT_TRUE(mensajes.preguntas().empty());
}

namespace {
// The connections file's place: one connection string.
class FuenteFija : public IFuenteConexion {
 public:
  explicit FuenteFija(QString cadena) : cadena_(std::move(cadena)) {}
  void DatosCompania(const QString&, const QString&, bool, const QString&) override {}
  bool ConexionActual(QString& Nombre, QString& Cadena, QString& Catalogo, bool& remota, bool, int,
                      int& puntero) override {
    Nombre = QStringLiteral("Tienda");
    Cadena = cadena_;
    Catalogo.clear();
    remota = false;
    puntero = 1;
    return true;
  }

 private:
  QString cadena_;
};
}  // namespace

// A till's every-day start on the shop's server, under the daily login the
// server set-up makes (rows only, no schema rights): nothing of the start
// needs more, so it starts without an error and without a refused statement.
TEST_F(PrimerArranque, ADailyStartOnAServerUnderTheDailyLoginNeedsNoSchemaRights) {
  VELMORA_REQUIERE_MARIADB();
  auto& servidor = ServidorMariaDB::compartido();
  QString error;
  const QString base = servidor.crearBaseDeDatos(&error);
  ASSERT_FALSE(base.isEmpty()) << error.toStdString();
  CadenaConexion raiz;
  raiz.establecer(QStringLiteral("Provider"), QStringLiteral("QMYSQL"));
  raiz.establecer(QStringLiteral("Socket"), servidor.socket());
  raiz.establecer(QStringLiteral("User ID"), servidor.usuario());
  const QString login = QStringLiteral("caja_diaria_") + QString::number(QCoreApplication::applicationPid());
  {
    ConexionTemporal admin(QStringLiteral("prueba_admin"));
    ASSERT_TRUE(admin.Abrir(raiz.texto(), QString()));
    mensajes.responder(vb::Yes);
    ASSERT_TRUE(ReconocimientoBaseDatos::Preparar(admin.db(), base, UbicacionScripts::Carpeta(), nullptr, &error))
        << error.toStdString();
    ASSERT_TRUE(CuentaDiaria::Crear(admin.db(), base, login, QStringLiteral("clave"), QStringLiteral("localhost"), &error))
        << error.toStdString();
  }
  mensajes.limpiar();
  CadenaConexion diaria = raiz;
  diaria.establecer(QStringLiteral("User ID"), login);
  diaria.establecer(QStringLiteral("Password"), QStringLiteral("clave"));
  diaria.establecer(QStringLiteral("Database"), base);
  FuenteFija fuente(diaria.texto());
  for (int arranque = 0; arranque < 2; ++arranque) {
    SCOPED_TRACE(arranque);
    InstanciaDB::OlvidarInstanciaDB();
    ServiciosBaseDatos s(zel, &fuente);
    EXPECT_TRUE(s.Iniciar());
    for (const auto& p : mensajes.preguntas()) {
      EXPECT_FALSE(p.estilo & vb::Critical) << p.texto.toStdString();
      EXPECT_FALSE(p.texto.contains(QStringLiteral("denied"), Qt::CaseInsensitive)) << p.texto.toStdString();
    }
    EXPECT_FALSE(s.db().UltimoError().text().contains(QStringLiteral("denied"), Qt::CaseInsensitive))
        << s.db().UltimoError().text().toStdString();
    mensajes.limpiar();
  }
  {
    ConexionTemporal admin(QStringLiteral("prueba_admin"));
    ASSERT_TRUE(admin.Abrir(raiz.texto(), QString()));
    QSqlQuery(admin.db()).exec(QStringLiteral("DROP USER IF EXISTS '%1'@'localhost'").arg(login));
  }
  servidor.eliminarBaseDeDatos(base);
}
