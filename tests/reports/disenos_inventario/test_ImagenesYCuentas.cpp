// Pictures read from the database straight into memory, the company logo
// of a design and its drawing size, and the counts a group header shows of
// its own group before its records, on each engine.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "PruebaServiciosDB.h"
#include "clsRecordset.h"
#include "componente/DisenoReporte.h"
#include "componente/ReporteGrafico.h"
#include "designs/CuentaAdelantadaGrupos.h"
#include "designs/ImagenesEnDB.h"
#include "designs/LogoEmpresa.h"
#include "designs/LogoEnDiseno.h"

namespace {

// Returns the encoded PNG bytes of a plain red picture. A density of 0 leaves the resolution a new
// QImage has by default; a positive one is set on both axes, so the pixels stay square. The buffer
// writes into b through its pointer, so b is complete once save returns.
QByteArray png(int ancho, int alto, int puntosPorMetro = 0) {
  QImage i(ancho, alto, QImage::Format_RGB32);
  i.fill(Qt::red);
  if (puntosPorMetro > 0) {
    i.setDotsPerMeterX(puntosPorMetro);
    i.setDotsPerMeterY(puntosPorMetro);
  }
  QByteArray b;
  QBuffer buf(&b);
  buf.open(QIODevice::WriteOnly);
  i.save(&buf, "PNG");
  return b;
}

// The longer side is cut to 4000 and the other scaled with it, fractions dropped: 4001 x 3 gives 3
// * 4000 / 4001 = 2.999, drawn as 2, and 7 x 9000 gives 3.11, drawn as 3. Sizes within the limit
// are not enlarged. A zero side must give a default QSize, which is -1 x -1 and does not compare
// equal to 0 x 0.
TEST(LogoEnDiseno, ElLadoMayorSeLimitaACuatroMilConservandoLaProporcion) {
  struct Caso {
    QSize centesimas, dibujo;
  };
  for (const Caso& c : {Caso{{6000, 3000}, {4000, 2000}}, Caso{{3000, 6000}, {2000, 4000}},
                        Caso{{4000, 4000}, {4000, 4000}}, Caso{{5000, 5000}, {4000, 4000}},
                        Caso{{1200, 800}, {1200, 800}}, Caso{{4001, 3}, {4000, 2}}, Caso{{7, 9000}, {3, 4000}},
                        Caso{{0, 500}, {}}, Caso{{500, 0}, {}}}) {
    SCOPED_TRACE(testing::Message() << c.centesimas.width() << "x" << c.centesimas.height());
    EXPECT_EQ(LogoEmpresa::TamanoDibujo(c.centesimas), c.dibujo);
  }
}

// The smaller of the two ratios rules: 4000 x 2000 in a box of 4000 x 1200 has 1 and 0.6, so it
// becomes 2400 x 1200. A drawing that already fits is not blown up. An empty box means no limit,
// and an empty drawing stays empty.
TEST(LogoEnDiseno, ElDibujoCabeEnLaCajaDelDisenoSinDeformarse) {
  struct Caso {
    QSize dibujo, caja, ajustado;
  };
  for (const Caso& c : {Caso{{4000, 2000}, {4000, 1200}, {2400, 1200}}, Caso{{2000, 4000}, {4000, 1200}, {600, 1200}},
                        Caso{{4000, 400}, {3000, 1200}, {3000, 300}}, Caso{{1000, 500}, {4000, 1200}, {1000, 500}},
                        Caso{{4000, 1200}, {4000, 1200}, {4000, 1200}}, Caso{{4000, 2000}, {}, {4000, 2000}},
                        Caso{{}, {4000, 1200}, {}}}) {
    SCOPED_TRACE(testing::Message() << c.dibujo.width() << "x" << c.dibujo.height() << " en " << c.caja.width() << "x"
                                    << c.caja.height());
    EXPECT_EQ(LogoEnDiseno::AjustarACaja(c.dibujo, c.caja), c.ajustado);
  }
}

// Densities come in whole dots a metre, so the expected sizes depend on how they are rounded.
// Dividing 192 pixels by 3780 dots a metre gives 5079.4 hundredths; the expected 5080 is what
// follows from taking the density as 96 dpi first, 192 * 2540 / 96.
TEST(LogoEnDiseno, ElTamanoVieneDeLaResolucionPropiaOSinEllaDeNoventaYSeisPuntos) {
  struct Caso {
    const char* nombre;
    QByteArray bytes;
    QSize centesimas;
  };
  // An inch is 2540 hundredths of a millimetre: 96 pixels at 96 dpi, 300
  // at 300 dpi (11811 dots a metre), 72 at 72 dpi (2835).
  for (const Caso& c : {Caso{"sin resolución", png(96, 48), {2540, 1270}},
                        Caso{"300 dpi", png(300, 600, 11811), {2540, 5080}},
                        Caso{"96 dpi declarados", png(192, 96, 3780), {5080, 2540}},
                        Caso{"150 dpi", png(150, 75, 5906), {2540, 1270}}}) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(LogoEmpresa::TamanoNatural(QImage::fromData(c.bytes)), c.centesimas);
  }
  EXPECT_TRUE(LogoEmpresa::TamanoNatural(QImage()).isEmpty());
}

class ImagenesYCuentas : public PruebaServiciosDB {
 protected:
  // A skip or a fatal failure inside the base SetUp returns only from that function, so it has to
  // be asked for here before the table is created on a database that may not be there.
  void SetUp() override {
    PruebaServiciosDB::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // A plain BLOB in MariaDB stops at 65535 bytes, which a picture can easily pass, hence the
    // larger type there.
    const bool maria = motor() == MotorPrueba::MariaDB;
    ejecutar(QStringLiteral("CREATE TABLE Imagenes (idImagen INTEGER, Origen INTEGER, idOrigen VARCHAR(60), "
                            "Imagen %1)")
                 .arg(maria ? QStringLiteral("LONGBLOB") : QStringLiteral("BLOB")));
  }
  // Values are bound, so picture bytes and keys with a quote, such as O'Neil, arrive unchanged.
  // The assertions are fatal only to this helper: the calling test is marked failed but goes on.
  void imagen(int id, int origen, const QString& idOrigen, const QVariant& bytes) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO Imagenes VALUES (?, ?, ?, ?)")));
    q.addBindValue(id);
    q.addBindValue(origen);
    q.addBindValue(idOrigen);
    q.addBindValue(bytes);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }
  // A query that does not open is recorded as a failure without stopping, and the caller still
  // gets a recordset object, never a null pointer.
  std::unique_ptr<clsRecordset> abrir(const QString& sql) {
    auto rs = std::make_unique<clsRecordset>();
    EXPECT_TRUE(dbv.AbrirRs(*rs, sql));
    return rs;
  }
};

// One row has a real picture, one has bytes that do not decode and one has a null column. Whatever
// the reason for failing, the call must return false and leave both outputs empty, so a caller
// cannot go on to print an earlier picture.
TEST_P(ImagenesYCuentas, LaImagenSeLeeEnMemoriaOQuedaVacia) {
  const QByteArray logo = png(40, 20);
  imagen(1, 400, QStringLiteral("01"), logo);
  imagen(2, 400, QStringLiteral("02"), QByteArray("esto no es una imagen"));
  // A null variant typed as a byte array is stored as SQL NULL, which is a different case from a
  // picture of zero length.
  imagen(3, 400, QStringLiteral("03"), QVariant(QMetaType::fromType<QByteArray>()));
  struct Caso {
    const char* nombre;
    const char* sql;
    QVariantList valores;
    const char* columna;
    bool carga;
  };
  const char* porClave = "SELECT Imagen FROM Imagenes WHERE Origen = 400 AND idOrigen = ?";
  for (const Caso& c : {Caso{"fila con imagen", porClave, {QStringLiteral("01")}, "Imagen", true},
                        Caso{"sin fila", porClave, {QStringLiteral("09")}, "Imagen", false},
                        Caso{"bytes que no son imagen", porClave, {QStringLiteral("02")}, "Imagen", false},
                        Caso{"columna nula", porClave, {QStringLiteral("03")}, "Imagen", false},
                        Caso{"otra columna", porClave, {QStringLiteral("01")}, "Foto", false},
                        Caso{"consulta que no abre", "SELECT Imagen FROM NoExiste WHERE idOrigen = ?",
                             {QStringLiteral("01")}, "Imagen", false}}) {
    SCOPED_TRACE(c.nombre);
    QImage i(5, 5, QImage::Format_RGB32);  // whatever it held before goes
    // Filled beforehand so that the failing cases prove the bytes are cleared and not just left
    // alone.
    QByteArray bytes("previo");
    EXPECT_EQ(ImagenesEnDB::CargarImagenBD(dbv, QString::fromLatin1(c.sql), c.valores, QString::fromLatin1(c.columna),
                                           i, &bytes),
              c.carga);
    if (c.carga) {
      EXPECT_EQ(i.size(), QSize(40, 20));
      // The bytes handed back are the stored ones, not the picture encoded again.
      EXPECT_EQ(bytes, logo);
    } else {
      EXPECT_TRUE(i.isNull());
      EXPECT_TRUE(bytes.isEmpty());
    }
  }
  // A query that fails prints no picture and asks nobody.
  EXPECT_TRUE(mensajes->preguntas().empty());
}

// Points TMPDIR, where Qt looks for the temporary folder on Unix, at a new empty folder, loads a
// picture and expects the folder to be empty still.
TEST_P(ImagenesYCuentas, LaImagenNoPasaPorArchivosTemporales) {
  imagen(1, 400, QStringLiteral("01"), png(10, 10));
  QTemporaryDir temporal;
  ASSERT_TRUE(temporal.isValid());
  // qgetenv gives a null array for an unset variable and an empty one for a variable set to
  // nothing; the restoring step relies on that difference.
  const QByteArray antes = qgetenv("TMPDIR");
  qputenv("TMPDIR", temporal.path().toLocal8Bit());
  QImage i;
  // The result is kept and checked only after TMPDIR is restored, so later tests in the same
  // process do not inherit a folder that is deleted with this test.
  const bool ok = ImagenesEnDB::CargarImagenBD(
      dbv, QStringLiteral("SELECT Imagen FROM Imagenes WHERE idOrigen = ?"), {QStringLiteral("01")},
      QStringLiteral("Imagen"), i);
  if (antes.isNull())
    qunsetenv("TMPDIR");
  else
    qputenv("TMPDIR", antes);
  EXPECT_TRUE(ok);
  // Hidden entries are listed too, since a temporary file may start with a dot.
  EXPECT_TRUE(QDir(temporal.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty());
}

// Builds a new design on each call, because applying a logo changes its controls. The logo starts
// hidden and the company name shown; the logo's 4000 x 1200 is the box its picture is fitted to.
std::shared_ptr<DisenoReporte> disenoConLogo() {
  auto d = std::make_shared<DisenoReporte>();
  d->nombre = QStringLiteral("arptLogo");
  SeccionReporte s;
  s.nombre = QStringLiteral("PageHeader");
  s.tipo = TipoSeccion::PageHeader;
  s.alto = 1440;
  ControlReporte compania;
  compania.nombre = QStringLiteral("lblCompania");
  compania.texto = QStringLiteral("(Nombre Compañía)");
  ControlReporte logo;
  logo.nombre = QStringLiteral("imgLogo");
  logo.tipo = TipoControl::Image;
  logo.visible = false;
  logo.izquierda = 3000;
  logo.ancho = 4000;
  logo.alto = 1200;
  s.controles << compania << logo;
  d->secciones << s;
  return d;
}

// Exactly one of the two controls is visible afterwards: the logo when the company has a picture
// under origin 400, its name otherwise. Names with quotes must be matched as plain text, so the
// last case finds no row although O'Neil has one.
TEST_P(ImagenesYCuentas, ElLogoDeLaCompaniaSustituyeSuNombre) {
  // 768 x 384 pixels at 96 dpi: 20320 x 10160 hundredths, drawn 4000 x 2000
  // and fitted to the design's box of 4000 x 1200.
  imagen(1, 400, QStringLiteral("O'Neil"), png(768, 384));
  imagen(2, 1, QStringLiteral("SINLOGO"), png(10, 10));  // an item's photograph is no logo
  struct Caso {
    const char* compania;
    bool logo;
  };
  for (const Caso& c : {Caso{"O'Neil", true}, Caso{"SINLOGO", false}, Caso{"", false}, Caso{"' OR 1=1 --", false}}) {
    SCOPED_TRACE(c.compania);
    ReporteGrafico r(disenoConLogo());
    EXPECT_EQ(LogoEnDiseno::Aplicar(r, &dbv, QString::fromUtf8(c.compania), QStringLiteral("imgLogo"),
                                    {QStringLiteral("lblCompania")}),
              c.logo);
    EXPECT_EQ(r.Propiedad(QStringLiteral("imgLogo"), QStringLiteral("Visible")).toBool(), c.logo);
    EXPECT_EQ(r.Propiedad(QStringLiteral("lblCompania"), QStringLiteral("Visible")).toBool(), !c.logo);
    if (c.logo) {
      // The height decides: 1200 / 2000 = 0.6, and 4000 * 0.6 = 2400.
      EXPECT_EQ(r.Propiedad(QStringLiteral("imgLogo"), QStringLiteral("Ancho")).toDouble(), 2400);
      EXPECT_EQ(r.Propiedad(QStringLiteral("imgLogo"), QStringLiteral("Alto")).toDouble(), 1200);
      EXPECT_FALSE(r.Propiedad(QStringLiteral("imgLogo"), QStringLiteral("Imagen")).toByteArray().isEmpty());
    }
  }
  // Without a database nothing changes.
  ReporteGrafico r(disenoConLogo());
  EXPECT_FALSE(LogoEnDiseno::Aplicar(r, nullptr, QStringLiteral("O'Neil"), QStringLiteral("imgLogo"),
                                     {QStringLiteral("lblCompania")}));
  EXPECT_TRUE(r.Propiedad(QStringLiteral("lblCompania"), QStringLiteral("Visible")).toBool());
}

// Counts are keyed by the group's values and leave out rows whose counted column is null. Item A
// has four rows but three serials, and in deposit 02 one serial out of two rows.
TEST_P(ImagenesYCuentas, CadaGrupoCuentaSusRegistrosConValorAntesDeMostrarlos) {
  ejecutar(QStringLiteral("CREATE TABLE Seriales (orden INTEGER, item VARCHAR(10), deposito VARCHAR(10), "
                          "serial VARCHAR(20))"));
  ejecutar(QStringLiteral("INSERT INTO Seriales VALUES (1, 'A', '01', 'S1'), (2, 'A', '01', 'S2'), "
                          "(3, 'A', '02', 'S3'), (4, 'A', '02', NULL), (5, 'B', '01', 'S4'), "
                          "(6, NULL, '01', 'S5'), (7, '', '01', 'S6')"));
  auto rs = abrir(QStringLiteral("SELECT * FROM Seriales ORDER BY orden"));
  using C = CuentaAdelantadaGrupos;
  const auto porItem = C::Contar(*rs, {QStringLiteral("item")}, QStringLiteral("serial"));
  const auto porDeposito = C::Contar(*rs, {QStringLiteral("item"), QStringLiteral("deposito")}, QStringLiteral("serial"));
  // With no column to count, each row of the group counts, so A gives 4 here against 3 above.
  const auto filas = C::Contar(*rs, {QStringLiteral("item")}, {});
  struct Caso {
    QHash<QString, qint64> cuentas;
    QVariantList clave;
    qint64 esperado;
  };
  // A null item and an empty one are separate groups with one serial each, so the key built from
  // this value must differ from the key of an empty string.
  const QVariant nulo(QMetaType::fromType<QString>());
  for (const Caso& c : {Caso{porItem, {"A"}, 3}, Caso{porItem, {"B"}, 1}, Caso{porItem, {nulo}, 1},
                        Caso{porItem, {""}, 1}, Caso{porItem, {"Z"}, 0}, Caso{porDeposito, {"A", "01"}, 2},
                        Caso{porDeposito, {"A", "02"}, 1}, Caso{porDeposito, {"B", "01"}, 1},
                        Caso{porDeposito, {"B", "02"}, 0}, Caso{filas, {"A"}, 4}}) {
    SCOPED_TRACE(C::Clave(c.clave).toStdString());
    // Lookups go through the same Clave that names the groups. A group without records has no
    // entry and reads as 0.
    EXPECT_EQ(c.cuentas.value(C::Clave(c.clave), 0), c.esperado);
  }
  // Reading ahead leaves the set where it stood.
  EXPECT_EQ(rs->AbsolutePosition(), 1);
  // A column the data lacks counts nothing.
  EXPECT_TRUE(C::Contar(*rs, {QStringLiteral("noexiste")}, QStringLiteral("serial")).isEmpty());
}

VELMORA_EN_CADA_MOTOR(ImagenesYCuentas);

}  // namespace
