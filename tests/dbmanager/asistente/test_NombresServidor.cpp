// How servers and databases are named in the wizard: which servers are
// offered, and which databases a server lists.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "EstadoDBCnxManager.h"
#include "ListaConexiones.h"
#include "NombresBaseDeDatos.h"
#include "PruebaConMotor.h"
#include "ServidorLocalDePrueba.h"
#include "ServidorMariaDB.h"
#include "clsInfoServidores.h"

// Checks the names the wizard offers without opening any of its pages. Server names are worked out
// from connection strings held in a list, with this computer added at the end; database names come
// from the product's settings or from a live administrator connection. The second test changes
// names in the shared EstadoDBCnxManager and puts them back as its last step.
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
  // Six strings give two names. The SQLite one has no server, PRINCIPAL repeats principal once
  // case is ignored, and neither localhost nor the quoted name holding a semicolon is offered. The
  // port shows only where the string gives one.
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
      // A line that starts with a blank must have exactly five of them: the sixth character may
      // not be another.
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
  // No list position is -2, so the 0 expected below proves that the call wrote its choice.
  int elegida = -2;
  // With 0 as first argument an unopened connection is enough: the only entry is NombreDB plus
  // "SQL". The default name above comes from NombreProducto instead, with its blank removed.
  EXPECT_EQ(NombresBaseDeDatos::LlenarListaBasesDeDatos(0, QSqlDatabase(), &elegida),
            QStringList{QStringLiteral("VelmoraSystemsSQL")});
  EXPECT_EQ(elegida, 0);

  AdministracionDePrueba admin;
  ASSERT_TRUE(admin.exec(QStringLiteral("CREATE DATABASE IF NOT EXISTS VelmoraSystemsSQL")));
  const QStringList lista = NombresBaseDeDatos::LlenarListaBasesDeDatos(1, admin.db(), &elegida);
  for (const char* sistema : {"mysql", "information_schema", "performance_schema", "sys"})
    EXPECT_FALSE(lista.contains(QString::fromUtf8(sistema), Qt::CaseInsensitive)) << sistema;
  ASSERT_GE(elegida, 0);
  // Compared in lower case because a server may fold the names of its databases.
  EXPECT_EQ(lista[elegida].toLower(), QStringLiteral("velmorasystemssql"));
  admin.exec(QStringLiteral("DROP DATABASE IF EXISTS VelmoraSystemsSQL"));
  estado.NombreProducto = productoAntes;
  estado.NombreDB = dbAntes;
}
