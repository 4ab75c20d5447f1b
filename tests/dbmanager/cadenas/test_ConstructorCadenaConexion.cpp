/*
 * Checks how server data, database files and typed addresses turn into connection strings and
 * back. The server tests start from datosValidos, change what they need, build a string and read
 * it again with CadenaConexion or LeerServidor. Refused input must return false and leave the
 * caller's output as it was. No database is opened, so these tests need no engine.
 */
#include <gtest/gtest.h>

#include "CadenaConexion.h"
#include "ConstructorCadenaConexion.h"

namespace {

// Every field but Socket is filled with an accepted value, so a case that spoils one field is
// refused for that field alone.
DatosServidorSQL datosValidos() {
  DatosServidorSQL d;
  d.Servidor = QStringLiteral("caja1.local");
  d.Puerto = 3307;
  d.Login = QStringLiteral("velmora");
  d.Clave = QStringLiteral("x");
  d.BaseDatos = QStringLiteral("velmora");
  return d;
}

TEST(CadenaServidor, LosValoresVuelvenIgualesAunConComillasYPuntoYComa) {
  DatosServidorSQL d = datosValidos();
  // Each character here means something to a connection string, and the outer spaces are easily
  // trimmed. Split at the bare semicolon, the rest would read as a key of its own with the value
  // after the equals sign, which the check on contiene below rules out.
  d.Clave = QStringLiteral(" a;b\"c'd\\e=f ");
  QString cadena;
  ASSERT_TRUE(ConstructorCadenaConexion::Servidor(d, cadena));
  const DatosServidorSQL leido = ConstructorCadenaConexion::LeerServidor(cadena);
  EXPECT_EQ(leido.Servidor, d.Servidor);
  EXPECT_EQ(leido.Puerto, d.Puerto);
  EXPECT_EQ(leido.Login, d.Login);
  EXPECT_EQ(leido.Clave, d.Clave);
  EXPECT_EQ(leido.BaseDatos, d.BaseDatos);
  // The password cannot add a key of its own.
  EXPECT_FALSE(CadenaConexion::leer(cadena).contiene(QStringLiteral("b\"c'd\\e")));
  EXPECT_EQ(CadenaConexion::leer(cadena).proveedor(), QStringLiteral("QMYSQL"));
  EXPECT_FALSE(ConstructorCadenaConexion::EsEmbebida(cadena));
}

TEST(CadenaServidor, NadaSeInventaNiSeAceptaLoQueCambiaríaLaSentencia) {
  struct Caso {
    const char* nombre;
    void (*cambiar)(DatosServidorSQL&);
  };
  // The lambdas capture nothing, so they convert to the plain function pointer in Caso.
  const Caso casos[] = {
      {"sin login (nunca un usuario por defecto)", [](DatosServidorSQL& d) { d.Login.clear(); }},
      {"sin contraseña (nunca vacía)", [](DatosServidorSQL& d) { d.Clave.clear(); }},
      {"login con comilla", [](DatosServidorSQL& d) { d.Login = QStringLiteral("caja'@'%"); }},
      {"login con espacio", [](DatosServidorSQL& d) { d.Login = QStringLiteral("caja uno"); }},
      {"servidor con punto y coma", [](DatosServidorSQL& d) { d.Servidor = QStringLiteral("caja1;Database=mysql"); }},
      {"servidor vacío", [](DatosServidorSQL& d) { d.Servidor.clear(); }},
      {"base con acento grave", [](DatosServidorSQL& d) { d.BaseDatos = QStringLiteral("velmora`; DROP"); }},
      {"base con punto", [](DatosServidorSQL& d) { d.BaseDatos = QStringLiteral("mysql.user"); }},
      {"puerto cero", [](DatosServidorSQL& d) { d.Puerto = 0; }},
  };
  for (const Caso& c : casos) {
    DatosServidorSQL d = datosValidos();
    c.cambiar(d);
    // A known text instead of an empty one shows that a refusal does not even clear the output.
    QString cadena = QStringLiteral("sin tocar");
    QString error;
    EXPECT_FALSE(ConstructorCadenaConexion::Servidor(d, cadena, &error)) << c.nombre;
    EXPECT_FALSE(error.isEmpty()) << c.nombre;
    EXPECT_EQ(cadena, QStringLiteral("sin tocar")) << c.nombre;
  }
}

TEST(CadenaServidor, ElSocketReemplazaServidorYPuerto) {
  DatosServidorSQL d = datosValidos();
  // An empty server is refused in the table above. With a socket it is accepted, and the port
  // still set in d does no harm.
  d.Servidor.clear();
  d.Socket = QStringLiteral("/run/mysqld/mysqld.sock");
  QString cadena;
  ASSERT_TRUE(ConstructorCadenaConexion::Servidor(d, cadena));
  const CadenaConexion c = CadenaConexion::leer(cadena);
  EXPECT_EQ(c.valor(QStringLiteral("Socket")), d.Socket);
  EXPECT_FALSE(c.contiene(QStringLiteral("Server")));
}

TEST(CadenaServidor, OtroCatalogoReemplazaAlAnteriorSinDuplicarlo) {
  QString r;
  // The input names the catalogue with the older key, Initial Catalog. The result must hold the
  // new name under Database only, since two keys for one thing would leave the choice to the
  // reader.
  ASSERT_TRUE(ConstructorCadenaConexion::ConCatalogo(
      QStringLiteral("Provider=QMYSQL;Server=a;Initial Catalog=vieja;User ID=u;Password=p"), QStringLiteral("nueva"), r));
  const CadenaConexion c = CadenaConexion::leer(r);
  EXPECT_EQ(c.valor(QStringLiteral("Database")), QStringLiteral("nueva"));
  EXPECT_FALSE(c.contiene(QStringLiteral("Initial Catalog")));
  EXPECT_EQ(ConstructorCadenaConexion::LeerServidor(r).BaseDatos, QStringLiteral("nueva"));
  // The same variable is both source and output here, and a name with a space is refused.
  EXPECT_FALSE(ConstructorCadenaConexion::ConCatalogo(r, QStringLiteral("a b"), r));
}

TEST(CadenaEmbebida, UnaRutaConPuntoYComaSigueSiendoUnArchivo) {
  // The semicolon in the folder name must not end the Data Source value, or the path would be cut
  // at /datos/tienda.
  const QString archivo = QStringLiteral("/datos/tienda;uno/Velmora.db");
  const QString cadena = ConstructorCadenaConexion::Embebida(archivo);
  EXPECT_TRUE(ConstructorCadenaConexion::EsEmbebida(cadena));
  EXPECT_EQ(CadenaConexion::leer(cadena).valor(QStringLiteral("Data Source")), archivo);
}

TEST(DireccionServidor, ComoLaEscribeUnaPersona) {
  struct Caso {
    const char* texto;
    bool valida;
    const char* host;
    quint16 puerto;
  };
  // A missing port becomes 3306. Brackets are what separate an IPv6 host from its port, so without
  // them the whole text is the host. The port 70000 is over the 65535 a quint16 holds and must be
  // refused, not wrapped to 4464.
  const Caso casos[] = {
      {"servidor", true, "servidor", 3306},
      {" servidor.tienda.local ", true, "servidor.tienda.local", 3306},
      {"192.168.1.10:3307", true, "192.168.1.10", 3307},
      {"[fe80::1]:3310", true, "fe80::1", 3310},
      {"::1", true, "::1", 3306},
      {"servidor:0", false, "", 0},
      {"servidor:70000", false, "", 0},
      {"servidor:abc", false, "", 0},
      {"servidor;Database=mysql", false, "", 0},
      {"-servidor", false, "", 0},
      {"", false, "", 0},
      {"[fe80::1", false, "", 0},
  };
  for (const Caso& c : casos) {
    // These starting values differ from every expected result, so an output that was never written
    // is noticed.
    QString host = QStringLiteral("previo");
    quint16 puerto = 1;
    const bool ok = ConstructorCadenaConexion::LeerDireccion(QString::fromUtf8(c.texto), host, puerto);
    EXPECT_EQ(ok, c.valida) << c.texto;
    if (!c.valida) {
      EXPECT_EQ(host, QStringLiteral("previo")) << c.texto;
      continue;
    }
    EXPECT_EQ(host, QString::fromUtf8(c.host)) << c.texto;
    EXPECT_EQ(puerto, c.puerto) << c.texto;
    QString h2;
    quint16 p2 = 0;
    // What TextoDireccion writes must read back as the same host and port. For an IPv6 host with
    // port 3310 this fails if the text loses the boundary between the two.
    ASSERT_TRUE(ConstructorCadenaConexion::LeerDireccion(ConstructorCadenaConexion::TextoDireccion(host, puerto), h2, p2))
        << c.texto;
    EXPECT_EQ(h2, host) << c.texto;
    EXPECT_EQ(p2, puerto) << c.texto;
  }
}

}  // namespace
