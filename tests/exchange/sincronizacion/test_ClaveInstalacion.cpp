// The installation key travels from the first station to an additional one
// as a key file or its pasted text; a station that holds another key keeps
// it unless told to replace it, and what it sealed opens only with its key.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "ClaveInstalacion.h"
#include "EntornoTemporal.h"
#include "nucleo/CadenaDBExterna.h"

namespace {

const QString kCadena = QStringLiteral("Provider=QMYSQL;Server=sur;Port=3306;Database=v;User ID=u;Password=p");

QByteArray leer(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ClaveInstalacion, LaEstacionAdicionalAbreLoQueSelloLaPrimera) {
  QString sellada;
  QByteArray archivoClave;
  {
    EntornoTemporal primera;
    EXPECT_FALSE(ClaveInstalacion::Existe());
    ASSERT_TRUE(ClaveInstalacion::Crear());
    sellada = CadenaDBExterna::Sellar(kCadena);
    const QString copia = primera.ruta(QStringLiteral("clave.key"));
    ASSERT_TRUE(ClaveInstalacion::Exportar(copia));
    EXPECT_EQ(QFile(copia).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
    archivoClave = leer(copia);
  }
  struct Caso {
    const char* nombre;
    QByteArray contenido;
  };
  const Caso casos[] = {
      {"the key file", archivoClave},
      {"its text pasted", archivoClave.toBase64()},
      {"its text with line breaks", archivoClave.toBase64().insert(20, "\r\n ").append('\n')},
  };
  for (const Caso& c : casos) {
    EntornoTemporal adicional;
    EXPECT_FALSE(ClaveInstalacion::Existe()) << c.nombre;
    EXPECT_TRUE(CadenaDBExterna::Abrir(sellada).isEmpty()) << "another key was made: " << c.nombre;
    // Opening made this station a key of its own: the carried one replaces it
    // only when the user says so.
    EXPECT_EQ(ClaveInstalacion::Importar(c.contenido), ClaveInstalacion::Importacion::Distinta) << c.nombre;
    EXPECT_EQ(ClaveInstalacion::Importar(c.contenido, true), ClaveInstalacion::Importacion::Importada) << c.nombre;
    EXPECT_EQ(CadenaDBExterna::Abrir(sellada), kCadena) << c.nombre;
    EXPECT_EQ(ClaveInstalacion::Importar(c.contenido), ClaveInstalacion::Importacion::YaEstaba) << c.nombre;
  }
  {
    EntornoTemporal adicional;
    const QString ruta = adicional.ruta(QStringLiteral("llevada.key"));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(archivoClave);
    f.close();
    ASSERT_EQ(ClaveInstalacion::ImportarArchivo(ruta), ClaveInstalacion::Importacion::Importada);
    EXPECT_EQ(CadenaDBExterna::Abrir(sellada), kCadena);
  }
}

TEST(ClaveInstalacion, LoQueNoEsUnaClaveSeRechazaSinTocarLaDeLaEstacion) {
  EntornoTemporal estacion;
  ASSERT_TRUE(ClaveInstalacion::Crear());
  const QString sellada = CadenaDBExterna::Sellar(kCadena);
  const QByteArray casos[] = {QByteArray(), QByteArray(31, 'a'), QByteArray(33, 'a'), QByteArray("no es base64 %%%"),
                              QByteArray(16, 'b').toBase64()};
  for (const QByteArray& c : casos) {
    EXPECT_EQ(ClaveInstalacion::Importar(c, true), ClaveInstalacion::Importacion::NoValida) << c.toStdString();
    EXPECT_EQ(CadenaDBExterna::Abrir(sellada), kCadena);
  }
  EXPECT_EQ(ClaveInstalacion::ImportarArchivo(estacion.ruta(QStringLiteral("no.existe"))),
            ClaveInstalacion::Importacion::NoValida);
}

}  // namespace
