// The connection strings of the external databases: built from the card's
// fields in this program's form only, and opened back from what is stored.
#include <gtest/gtest.h>

#include "EntornoTemporal.h"
#include "nucleo/CadenaDBExterna.h"
#include "sincronizacion/ConexionDBExterna.h"

namespace {

// Only the server half is filled in; Embebida and Archivo keep their defaults, and the round trip
// below compares those two as well.
ParametrosConexionExterna servidor(const char* host, quint16 puerto, const char* base, const char* login,
                                   const char* clave) {
  ParametrosConexionExterna p;
  p.Servidor.Servidor = QString::fromUtf8(host);
  p.Servidor.Puerto = puerto;
  p.Servidor.BaseDatos = QString::fromUtf8(base);
  p.Servidor.Login = QString::fromUtf8(login);
  p.Servidor.Clave = QString::fromUtf8(clave);
  return p;
}

TEST(ConexionDBExterna, LasDosFormasVanSelladasYVuelven) {
  ParametrosConexionExterna archivo;
  archivo.Embebida = true;
  // The path holds a semicolon and a space. Since the semicolon also separates the pairs of a
  // connection string, the path comes back whole only if Construir protects it and Leer undoes
  // that. The password of the first server case does the same with a semicolon, an equals sign and
  // double quotes.
  archivo.Archivo = QStringLiteral("/srv/velmora/sucursal; norte.db");
  const ParametrosConexionExterna casos[] = {
      archivo,
      servidor("sucursal1", 3306, "velmora_sur", "velmora", "cl;ave=\"rara\""),
      servidor("10.0.0.7", 3307, "velmora", "caja.norte", "x"),
  };
  for (const ParametrosConexionExterna& p : casos) {
    QString cadena, error;
    ASSERT_TRUE(ConexionDBExterna::Construir(p, cadena, &error)) << error.toStdString();
    const QString guardada = ConexionDBExterna::Guardar(cadena);
    // The word is in the path of the file case and in the database name of both server cases, so a
    // string stored in the clear would show it.
    EXPECT_FALSE(guardada.contains(QStringLiteral("velmora")));
    QString abierta;
    ASSERT_EQ(ConexionDBExterna::Abrir(guardada, abierta), ConexionDBExterna::Estado::Abierta);
    EXPECT_EQ(abierta, cadena);
    const ParametrosConexionExterna leidos = ConexionDBExterna::Leer(abierta);
    EXPECT_EQ(leidos.Embebida, p.Embebida);
    EXPECT_EQ(leidos.Archivo, p.Archivo);
    // The server fields mean something only in the server form; for a file, the path and the flag
    // above are the whole connection.
    if (!p.Embebida) {
      EXPECT_EQ(leidos.Servidor.Servidor, p.Servidor.Servidor);
      EXPECT_EQ(leidos.Servidor.Puerto, p.Servidor.Puerto);
      EXPECT_EQ(leidos.Servidor.BaseDatos, p.Servidor.BaseDatos);
      EXPECT_EQ(leidos.Servidor.Login, p.Servidor.Login);
      EXPECT_EQ(leidos.Servidor.Clave, p.Servidor.Clave);
    }
  }
}

TEST(ConexionDBExterna, RechazaLoQueNoEsUnaConexionValida) {
  ParametrosConexionExterna sinArchivo;
  sinArchivo.Embebida = true;
  // Two blanks rather than an empty text: a path has to be refused for being blank, not just for
  // having no characters.
  sinArchivo.Archivo = QStringLiteral("  ");
  // Each row spoils a single field and leaves the others acceptable, so a refusal can be put down
  // to that field. A new rule in Construir needs a row of its own here.
  const ParametrosConexionExterna casos[] = {
      sinArchivo,
      servidor("", 3306, "velmora", "velmora", "x"),                         // no host
      servidor("a;Provider=QSQLITE", 3306, "velmora", "velmora", "x"),       // a host that carries more
      servidor("sucursal1", 0, "velmora", "velmora", "x"),                   // no port
      servidor("sucursal1", 3306, "", "velmora", "x"),                       // no database
      servidor("sucursal1", 3306, "velmora; DROP", "velmora", "x"),          // not a database name
      servidor("sucursal1", 3306, "velmora", "", "x"),                       // no login: none by default
      servidor("sucursal1", 3306, "velmora", "a' OR '1", "x"),               // not a login
      servidor("sucursal1", 3306, "velmora", "velmora", ""),                 // no password
  };
  for (const ParametrosConexionExterna& p : casos) {
    QString cadena, error;
    EXPECT_FALSE(ConexionDBExterna::Construir(p, cadena, &error)) << p.Servidor.Servidor.toStdString();
    EXPECT_FALSE(error.isEmpty());
  }
}

TEST(ConexionDBExterna, UnTextoOLEDBOUnaClaveAjenaNoSeAbren) {
  const QString oledb = QStringLiteral("Provider=sqloledb;User Id=SA;Data Source=(Direccion_Servidor)\\VELMORASYSTEMS;");
  QString cadena;
  // The seal is good here, as this station made it, but the text inside is not in the program's
  // form: that is Ajena. Cerrada, further down, is the other case, where the seal itself does not
  // open. The text is sealed through CadenaDBExterna directly because Guardar refuses it, as the
  // check after next shows.
  EXPECT_EQ(ConexionDBExterna::Abrir(CadenaDBExterna::Sellar(oledb), cadena), ConexionDBExterna::Estado::Ajena);
  EXPECT_TRUE(cadena.isEmpty());
  EXPECT_TRUE(ConexionDBExterna::Guardar(oledb).isEmpty());
  EXPECT_FALSE(ConexionDBExterna::EsPropia(QStringLiteral("Data Source=x")));

  // Sealed on another installation: the key is not this one.
  const QString propia = QStringLiteral("Provider=QSQLITE;Data Source=/tmp/a.db");
  QString deOtra;
  {
    // The other installation's key is in force only inside this block; past the closing brace the
    // same sealed text meets a different key.
    EntornoTemporal otra;
    deOtra = ConexionDBExterna::Guardar(propia);
    // Opening it here first proves the sealed text is sound, so the later Cerrada comes from the
    // key. It also leaves cadena filled, which lets the last check show that a failed Abrir
    // empties its output.
    ASSERT_EQ(ConexionDBExterna::Abrir(deOtra, cadena), ConexionDBExterna::Estado::Abierta);
  }
  EXPECT_EQ(ConexionDBExterna::Abrir(deOtra, cadena), ConexionDBExterna::Estado::Cerrada);
  EXPECT_TRUE(cadena.isEmpty());
}

}  // namespace
