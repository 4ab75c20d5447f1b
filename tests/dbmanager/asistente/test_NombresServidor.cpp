// How servers and databases are named in the wizard: what a typed server
// may be, which servers are offered, and which databases a server lists.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "DireccionServidor.h"
#include "EstadoDBCnxManager.h"
#include "ListaConexiones.h"
#include "NombresBaseDeDatos.h"
#include "PruebaConMotor.h"
#include "ServidorLocalDePrueba.h"
#include "ServidorMariaDB.h"
#include "clsInfoServidores.h"

TEST(DireccionServidor, OnlyAHostAndAPortCanBeTyped) {
  struct Caso {
    const char* texto;
    bool valida;
    const char* host;
    int puerto;
    const char* comoSeOfrece;
  };
  const Caso casos[] = {
      {"servidor", true, "servidor", 3306, "servidor"},
      {"  caja-1.tienda.local  ", true, "caja-1.tienda.local", 3306, "caja-1.tienda.local"},
      {"servidor:3307", true, "servidor", 3307, "servidor:3307"},
      {"192.168.1.10:3306", true, "192.168.1.10", 3306, "192.168.1.10"},
      {"[fe80::1]:3307", true, "fe80::1", 3307, "[fe80::1]:3307"},
      {"::1", true, "::1", 3306, "[::1]"},
      {"", false, "", 0, ""},
      {"servidor:", false, "", 0, ""},
      {"servidor:0", false, "", 0, ""},
      {"servidor:65536", false, "", 0, ""},
      {"servidor:33a", false, "", 0, ""},
      {"servidor;Password=x", false, "", 0, ""},
      {"servidor --init-command=x", false, "", 0, ""},
      {"-servidor", false, "", 0, ""},
      {"[fe80::1", false, "", 0, ""},
      {"ser_vidor", false, "", 0, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    const auto d = DireccionServidor::leer(QString::fromUtf8(c.texto));
    ASSERT_EQ(d.has_value(), c.valida);
    if (!d) continue;
    EXPECT_EQ(d->host(), QString::fromUtf8(c.host));
    EXPECT_EQ(d->puerto(), c.puerto);
    EXPECT_EQ(d->texto(), QString::fromUtf8(c.comoSeOfrece));
  }
}

TEST(InfoServidores, ServersUsedBeforeComeFirstOnceEachThenThisComputer) {
  ListaConexiones lista;
  for (const char* cadena : {"Provider=QSQLITE;Data Source=/datos/Velmora.db",
                             "Provider=QMYSQL;Server=principal;Port=3307;Database=a;User ID=x;Password=y",
                             "Provider=QMYSQL;Server=PRINCIPAL;Port=3307;Database=b",
                             "Provider=QMYSQL;Server=localhost;Socket=/run/mysqld/mysqld.sock;Database=c",
                             "Provider=QMYSQL;Server=10.0.0.5;Database=d",
                             "Provider=QMYSQL;Server=\"x;Password=1\";Database=e"}) {
    typeConexion c;
    c.CadenaConexion = QString::fromUtf8(cadena);
    lista.Lista << c;
  }
  clsInfoServidores info;
  EXPECT_EQ(info.ExplicacionTextoSQL().count(QStringLiteral("SVRPRINCIPAL")), 2);
  info.NombreServidorEjemplo.clear();
  const QStringList servidores = info.ActualizarListadoSQLServer(lista);
  ASSERT_GE(servidores.size(), 2);
  EXPECT_EQ(servidores.mid(0, 2), (QStringList{QStringLiteral("principal:3307"), QStringLiteral("10.0.0.5")}));
  if (!clsInfoServidores::ComputerName().isEmpty()) {
    ASSERT_EQ(servidores.size(), 3);
    EXPECT_EQ(servidores.last(), clsInfoServidores::ComputerName());
  }
  const QString ejemplos = info.ExplicacionTextoSQL();
  EXPECT_TRUE(ejemplos.contains(QStringLiteral("Ejemplo: principal:3307")));
  EXPECT_TRUE(ejemplos.contains(QStringLiteral("Ejemplo: 192.168.1.100:3307")));
  for (const QString& linea : ejemplos.split(QStringLiteral("\r\n")))
    if (linea.startsWith(u' ')) {
      EXPECT_TRUE(linea.startsWith(QStringLiteral("     ")) && linea[5] != u' ');
    }
}

TEST(NombresBaseDeDatos, ANewDatabaseIsProposedAndAServerListsItsOwnWithTheProductsChosen) {
  VELMORA_REQUIERE_MARIADB();
  auto& estado = EstadoDBCnxManager::actual();
  const QString productoAntes = estado.NombreProducto, dbAntes = estado.NombreDB;
  estado.NombreProducto = QStringLiteral("Velmora Pro");
  estado.NombreDB = QStringLiteral("VelmoraSystems");
  EXPECT_EQ(NombresBaseDeDatos::NombreBaseDeDatosPredeterminado(), QStringLiteral("VelmoraProSQL"));
  int elegida = -2;
  EXPECT_EQ(NombresBaseDeDatos::LlenarListaBasesDeDatos(0, QSqlDatabase(), &elegida),
            QStringList{QStringLiteral("VelmoraSystemsSQL")});
  EXPECT_EQ(elegida, 0);

  AdministracionDePrueba admin;
  ASSERT_TRUE(admin.exec(QStringLiteral("CREATE DATABASE IF NOT EXISTS VelmoraSystemsSQL")));
  const QStringList lista = NombresBaseDeDatos::LlenarListaBasesDeDatos(1, admin.db(), &elegida);
  for (const char* sistema : {"mysql", "information_schema", "performance_schema", "sys"})
    EXPECT_FALSE(lista.contains(QString::fromUtf8(sistema), Qt::CaseInsensitive)) << sistema;
  ASSERT_GE(elegida, 0);
  EXPECT_EQ(lista[elegida].toLower(), QStringLiteral("velmorasystemssql"));
  admin.exec(QStringLiteral("DROP DATABASE IF EXISTS VelmoraSystemsSQL"));
  estado.NombreProducto = productoAntes;
  estado.NombreDB = dbAntes;
}
