/*
 * Gives the library's tests a seeded schema and a second connection that plays the station. SetUp
 * inserts its rows through db(), then opens the station's connection and hands it to estacion_,
 * which the tests pass to the store. The reading helpers go through db() too, so they see what the
 * store has committed and not its open work. TearDown lets go of the connections before the base
 * class cleans up. The two fakes record what they are asked and answer from flags a test can
 * change.
 */
#pragma once
// The library's fixture: a fresh database on each engine with a second
// department and brand and a few items, the library written through the
// station's own connection (the daily login on MariaDB, another connection
// to the file on SQLite), and a few files of the allowed kinds.
#include <gtest/gtest.h>

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "EsquemaDePrueba.h"
#include "EstacionDiaria.h"
#include "MensajesGuionados.h"
#include "catalogo/AlmacenMaterialTecnico.h"
#include "catalogo/EntornoMaterialTecnico.h"
#include "catalogo/IAbridorArchivos.h"
#include "clsDB.h"

// The desktop's opener that only writes down what it was given, and the
// bytes of the copy at that moment.
class AbridorGrabado : public IAbridorArchivos {
 public:
  struct Apertura {
    QString ruta;
    QByteArray bytes;
  };
  std::vector<Apertura> aperturas;
  bool acepta = true;
  // The file is read during the call because its content may change later. A path that cannot be
  // read is still recorded, with empty bytes, and so is a call answered with acepta false.
  bool Abrir(const QString& ruta) override {
    QFile f(ruta);
    QByteArray b;
    if (f.open(QIODevice::ReadOnly)) b = f.readAll();
    aperturas.push_back({ruta, b});
    return acepta;
  }
};

class EntornoMaterialPrueba : public EntornoMaterialTecnico {
 public:
  bool consultar = true;
  bool editar = true;
  std::vector<qint32> pedidos;
  AbridorGrabado abridor;
  // The request is noted before it is answered. A permission other than the two constants is
  // denied whatever the flags say.
  bool Permiso(qint32 p) override {
    pedidos.push_back(p);
    return p == kPermisoConsultar ? consultar : p == kPermisoEditar ? editar : false;
  }
  QString UsuarioActual() override { return QStringLiteral("ANA"); }
  QString NombreProducto() override { return QStringLiteral("Velmora"); }
  IAbridorArchivos& Abridor() override { return abridor; }
};

namespace material {
inline QByteArray pdf(const QByteArray& cuerpo = "manual") {
  return QByteArray("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n<<>>\nendobj\n") + cuerpo + "\n%%EOF\n";
}
inline QByteArray png() { return QByteArray::fromHex("89504e470d0a1a0a0000000d4948445200000001000000010802000000"); }
// The zeros are added as a counted array, since a string literal would end at its first zero: 20
// bytes from the hex and 64 more make 84.
inline QByteArray elf() { return QByteArray::fromHex("7f454c4602010100000000000000000002003e00") + QByteArray(64, '\0'); }
// A PDF of n bytes whose body runs through every byte value.
inline QByteArray pdfGrande(qsizetype n) {
  // The default pdf() takes 48 bytes, which stay as the head, so n must be larger for a body to
  // follow. The first filled byte is i = 48: 48 * 131 + 48 / 7 = 6294, and its low byte is 150.
  // The i / 7 term keeps the pattern from repeating every 256 bytes.
  QByteArray b = pdf();
  const qsizetype cabeza = b.size();
  b.resize(n);
  for (qsizetype i = cabeza; i < n; ++i) b[i] = static_cast<char>((i * 131 + i / 7) & 0xff);
  return b;
}
// Nothing is trimmed or upper-cased here, so a test can pass a key just as a user would type it.
inline clsClaveRegistroMaterialTecnico clave(const char* modelo = "X100", const char* dep = "TALLER",
                                             const char* marca = "SONY") {
  return {QString::fromUtf8(dep), QString::fromUtf8(marca), QString::fromUtf8(modelo)};
}
}  // namespace material

class PruebaMaterial : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it has to be
    // checked here before db() is used.
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO Departamentos (idDepartamento, Descripcion) VALUES ('TALLER', 'TALLER')");
    sql("INSERT INTO Marcas (idMarca, Descripcion) VALUES ('SONY', 'SONY')");
    sql("INSERT INTO Marcas (idMarca, Descripcion) VALUES ('LG', 'LG')");
    for (const char* par : {"PANTALLA:PANTALLA LCD", "CABLE:CABLE HDMI", "FUENTE:FUENTE 12V"}) {
      const QStringList p = QString::fromLatin1(par).split(u':');
      sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('%1', '%2')").arg(p[0], p[1]));
    }
    QSqlDatabase q;
    QString error;
    ASSERT_TRUE(diaria_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("material"), q, error))
        << error.toStdString();
    estacion_.Conexion(q);
  }
  // GoogleTest runs this after a skipped or failed SetUp as well. estacion_ drops its handle
  // first, so that it no longer holds the connection when diaria_ closes it.
  void TearDown() override {
    estacion_.Conexion(QSqlDatabase());
    diaria_.Cerrar(db());
    PruebaConEsquema::TearDown();
  }

  void sql(const char* s) { sql(QString::fromUtf8(s)); }
  // ASSERT_TRUE leaves only this helper, not its caller; the failure is still recorded against the
  // test.
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // A failed query and one without rows both give an invalid QVariant, and neither raises a test
  // failure here.
  QVariant valor(const QString& s) {
    QSqlQuery q(db());
    if (!q.exec(s) || !q.next()) return {};
    return q.value(0);
  }
  // One string per row, its columns joined by "|". NULL is spelled out, so it differs from an
  // empty text: "OTRA|NULL|ANA" against "OTRA||ANA".
  QStringList filas(const QString& consulta) {
    QStringList r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(consulta)) << consulta.toStdString() << ": " << q.lastError().text().toStdString();
    while (q.next()) {
      QStringList f;
      for (int i = 0; i < q.record().count(); ++i)
        f << (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
      r << f.join(u'|');
    }
    return r;
  }
  // Every row of the library's tables (the files by name, length and a
  // digest of their bytes), in key order.
  QStringList huella() {
    QStringList r;
    r << filas(QStringLiteral("SELECT * FROM MaterialTecnico ORDER BY idDepartamento, idMarca, Modelo"));
    r << filas(QStringLiteral("SELECT * FROM MaterialTecnico_Items ORDER BY idDepartamento, idMarca, Modelo, idItem"));
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT idDepartamento, idMarca, Modelo, NombreArchivo, Extension, Contenido FROM "
                                      "MaterialTecnico_Archivos ORDER BY idDepartamento, idMarca, Modelo, NombreArchivo")));
    while (q.next()) {
      // Size and hash stand in for the content, which keeps a failed comparison readable even with
      // large files.
      const QByteArray b = q.value(5).toByteArray();
      r << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                       q.value(4).toString(), QString::number(b.size()), QString::number(qHash(b))}
               .join(u'|');
    }
    return r;
  }
  // The key is bound as given, so it must already have its stored form ("X100", not " x100 "). No
  // matching row gives an empty array.
  QByteArray bytesGuardados(const clsClaveRegistroMaterialTecnico& c, const QString& nombre) {
    QSqlQuery q(db());
    q.prepare(QStringLiteral("SELECT Contenido FROM MaterialTecnico_Archivos WHERE idDepartamento = ? AND idMarca = ? "
                             "AND Modelo = ? AND NombreArchivo = ?"));
    q.addBindValue(c.Departamento);
    q.addBindValue(c.Marca);
    q.addBindValue(c.Modelo);
    q.addBindValue(nombre);
    if (!q.exec() || !q.next()) return {};
    return q.value(0).toByteArray();
  }
  EntradaMaterialTecnico entrada(const clsClaveRegistroMaterialTecnico& c, const char* descripcion = "MANUAL",
                                 const char* texto = "Texto") {
    EntradaMaterialTecnico e;
    e.Clave = c;
    e.Descripcion = QString::fromUtf8(descripcion);
    e.Texto = QString::fromUtf8(texto);
    e.CreadoPor = QStringLiteral("ANA");
    return e;
  }

  EstacionDiaria diaria_;
  clsDB estacion_;
  MensajesGuionados mensajes_;
};
