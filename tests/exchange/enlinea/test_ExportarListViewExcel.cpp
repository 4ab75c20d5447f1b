// The list export read back from the workbook it writes: headers in bold,
// every row of a long list, numbers typed under the regional separators,
// codes and dates kept as text, widths from the longest text, the title,
// author and sheet name, and what the user is told.
#include <gtest/gtest.h>

#include <QFile>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include "AbridorGuionado.h"
#include "EntornoTemporal.h"
#include "LectorXlsx.h"
#include "MensajesGuionados.h"
#include "enlinea/ExportarListViewExcel.h"

namespace {

using Tipo = ExportarListViewExcel::Celda::Tipo;

// Only the two separators are set; the other settings keep the values a new AjustesCampos has.
AjustesCampos Regionales(const char* decimal, const char* millar) {
  AjustesCampos a;
  a.sSepDecimal = QString::fromLatin1(decimal);
  a.sSepMillar = QString::fromLatin1(millar);
  return a;
}

// A list as the windows show it: headers, then rows of texts.
std::unique_ptr<QStandardItemModel> Lista(const QStringList& encabezados, const QList<QStringList>& filas) {
  // The size comes from the two lists, so a list without rows still has its columns and headers.
  auto m = std::make_unique<QStandardItemModel>(static_cast<int>(filas.size()), static_cast<int>(encabezados.size()));
  m->setHorizontalHeaderLabels(encabezados);
  // The model takes ownership of each item given to setItem. A row shorter than the headers leaves
  // its last cells without an item.
  for (int r = 0; r < filas.size(); ++r)
    for (int c = 0; c < filas[r].size(); ++c) m->setItem(r, c, new QStandardItem(filas[r][c]));
  return m;
}

// The export's settings are static and shared by the whole process, so each test here sets them
// first and puts the regional ones back afterwards.
class ExportarListViewPrueba : public PruebaConEntorno {
 protected:
  // With fixed separators "1.234,50" reads as 1234.5 whatever the machine's own settings are.
  void SetUp() override { ExportarListViewExcel::EstablecerAjustes(Regionales(",", ".")); }
  void TearDown() override { ExportarListViewExcel::EstablecerAjustes(AjustesCampos::regionales()); }
  QTemporaryDir carpeta;
};

// Clasificar takes the separators as an argument, so these cases need neither the fixture nor the
// shared settings.
TEST(ExportarListViewClasificar, TiposSegunSeparadoresRegionales) {
  struct Caso {
    const char* decimal;
    const char* millar;
    const char* texto;
    Tipo tipo;
    double numero;
    const char* comoTexto;
  };
  // The length is counted without the grouping separators: "1.234,50" becomes "1234,50", seven
  // characters, and is a number, while "1.234.567,89" still has ten and stays text as it was
  // written. "12345678" sits just on the limit. The time is cut only after a real date, so
  // "31/02/2024 10:00" stays whole, and the trailing blank is enough to keep "12 " as text.
  const Caso casos[] = {
      {",", ".", "1.234,50", Tipo::Numero, 1234.5, ""},
      {",", ".", "-12,5", Tipo::Numero, -12.5, ""},
      {",", ".", "12345678", Tipo::Numero, 12345678, ""},
      {",", ".", "0,00", Tipo::Numero, 0, ""},
      // Longer than 8 characters once cleaned: a code, kept as text.
      {",", ".", "000123456789", Tipo::Texto, 0, "000123456789"},
      {",", ".", "123456789", Tipo::Texto, 0, "123456789"},
      {",", ".", "1.234.567,89", Tipo::Texto, 0, "1.234.567,89"},
      {".", ",", "1,234.50", Tipo::Numero, 1234.5, ""},
      // The rule follows the separators given: here "," groups and "." is the decimal.
      {".", ",", "1.234,50", Tipo::Numero, 1.2345, ""},
      // Dates stay text; a time after the date is dropped.
      {",", ".", "05/03/2024", Tipo::Texto, 0, "05/03/2024"},
      {",", ".", "05/03/2024 10:15:00", Tipo::Texto, 0, "05/03/2024"},
      {",", ".", "05/03/2024 p.m.", Tipo::Texto, 0, "05/03/2024"},
      {",", ".", "5/3/2024", Tipo::Texto, 0, "5/3/2024"},
      {",", ".", "31/02/2024 10:00", Tipo::Texto, 0, "31/02/2024 10:00"},
      {",", ".", "J-12345678-9", Tipo::Texto, 0, "J-12345678-9"},
      {",", ".", "1,2,3", Tipo::Texto, 0, "1,2,3"},
      {",", ".", "-", Tipo::Texto, 0, "-"},
      {",", ".", "12 ", Tipo::Texto, 0, "12 "},
      {",", ".", "", Tipo::Vacia, 0, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    const auto v = ExportarListViewExcel::Clasificar(QString::fromUtf8(c.texto), Regionales(c.decimal, c.millar));
    EXPECT_EQ(v.tipo, c.tipo);
    // The number is compared only for number cells and the text only for text cells, because the
    // table leaves the other column as a filler.
    if (c.tipo == Tipo::Numero) {
      EXPECT_DOUBLE_EQ(v.numero, c.numero);
    }
    if (c.tipo == Tipo::Texto) {
      EXPECT_EQ(v.texto, QString::fromUtf8(c.comoTexto));
    }
  }
}

TEST(ExportarListViewHoja, NombresQueLaHojaAcepta) {
  const struct {
    const char* dado;
    const char* esperado;
  } casos[] = {
      {"Asientos", "Asientos"},
      {"Ret. IVA [03/2024]: *?\\", "Ret. IVA 032024 "},
      {"Una hoja con un nombre de mas de treinta y un caracteres", "Una hoja con un nombre de mas d"},
      {"[]:*?/\\", "Libro Exportado"},
      {"", "Libro Exportado"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.dado);
    const QString r = ExportarListViewExcel::NombreHojaValido(QString::fromUtf8(c.dado));
    // The expected text is trimmed because removing the signs leaves a blank at the end of the
    // second case, which the result must not keep.
    EXPECT_EQ(r, QString::fromUtf8(c.esperado).trimmed());
    EXPECT_LE(r.size(), 31);
  }
}

TEST_F(ExportarListViewPrueba, CuarentaMilFilasSeLeenDeVuelta) {
  // The count goes well past 32767, the largest signed 16-bit number, so a row counter of that
  // size would fail here.
  constexpr int kFilas = 40000;
  QList<QStringList> filas;
  filas.reserve(kFilas);
  for (int i = 0; i < kFilas; ++i)
    filas.append({QStringLiteral("%1").arg(i + 1, 5, 10, QLatin1Char('0')), QStringLiteral("1.234,50"),
                  QStringLiteral("000123456789"), QStringLiteral("05/03/2024 10:15:00"),
                  QStringLiteral("Cliente número %1").arg(i)});
  auto m = Lista({QStringLiteral("Código"), QStringLiteral("Monto"), QStringLiteral("RIF"), QStringLiteral("Fecha"),
                  QStringLiteral("Nombre")},
                 filas);
  const QString ruta = carpeta.filePath(QStringLiteral("lista.xlsx"));
  QString error;
  // ASSERT stops the test here, since reading back a workbook that was not written would only add
  // misleading failures.
  ASSERT_TRUE(ExportarListViewExcel::EscribirLibro(*m, ruta, QStringLiteral("Elementos Ocultos"),
                                                   QStringLiteral("ElementosOcultos"),
                                                   ExportarListViewExcel::Ajustes(), &error))
      << error.toStdString();
  const LectorXlsx x(ruta);
  ASSERT_TRUE(x.ok());
  // The header takes the first row, so the data fills rows 2 to 40001.
  EXPECT_EQ(x.filas(), kFilas + 1);
  EXPECT_EQ(x.titulo(), QStringLiteral("Elementos Ocultos"));
  EXPECT_EQ(x.autor(), QStringLiteral("Quenvar 2"));
  EXPECT_EQ(x.nombresHojas(), QStringList{QStringLiteral("ElementosOcultos")});
  EXPECT_TRUE(x.celda(QStringLiteral("A1")).negrita);
  EXPECT_EQ(x.celda(QStringLiteral("E1")).valor, QStringLiteral("Nombre"));
  EXPECT_TRUE(x.celda(QStringLiteral("E1")).negrita);
  // The first and last data rows are checked, and the three around the 16-bit limit.
  for (const int fila : {2, 32766, 32767, 32768, kFilas + 1}) {
    SCOPED_TRACE(fila);
    const QString n = QString::number(fila);
    // The first column keeps its text as it stands, leading zeros too.
    const auto a = x.celda(QStringLiteral("A") + n);
    EXPECT_TRUE(a.esTexto());
    // Sheet row n holds the item with index n - 2, whose code is n - 1: row 32768 has the code
    // "32767" and the name "Cliente número 32766".
    EXPECT_EQ(a.valor, QStringLiteral("%1").arg(fila - 1, 5, 10, QLatin1Char('0')));
    EXPECT_FALSE(a.negrita);
    const auto b = x.celda(QStringLiteral("B") + n);
    // The type is checked before the value, because a cell holding the text "1234.5" would also
    // pass the comparison below.
    EXPECT_TRUE(b.esNumero());
    EXPECT_DOUBLE_EQ(b.valor.toDouble(), 1234.5);
    const auto c = x.celda(QStringLiteral("C") + n);
    EXPECT_TRUE(c.esTexto());
    EXPECT_EQ(c.valor, QStringLiteral("000123456789"));
    EXPECT_EQ(x.celda(QStringLiteral("D") + n).valor, QStringLiteral("05/03/2024"));
    EXPECT_EQ(x.celda(QStringLiteral("E") + n).valor, QStringLiteral("Cliente número %1").arg(fila - 2));
  }
  // This is the row just after the last one, so nothing may be written past the list.
  EXPECT_FALSE(x.celda(QStringLiteral("A40002")).existe);
}

TEST_F(ExportarListViewPrueba, AnchosSegunElTextoMasLargo) {
  // Each column has its longest text in a different place: the second in its header of 24
  // characters, the third in its last row. A width taken from the header or the first row alone
  // would fail.
  auto m = Lista({QStringLiteral("N"), QStringLiteral("Descripción del artículo"), QStringLiteral("Nota")},
                 {{QStringLiteral("1"), QStringLiteral("corto"), QStringLiteral("x")},
                  {QStringLiteral("2"), QStringLiteral("b"),
                   QStringLiteral("una nota bastante más larga que su encabezado y que la descripción")}});
  const QString ruta = carpeta.filePath(QStringLiteral("anchos.xlsx"));
  ASSERT_TRUE(ExportarListViewExcel::EscribirLibro(*m, ruta, QString(), QString(), ExportarListViewExcel::Ajustes()));
  const LectorXlsx x(ruta);
  ASSERT_TRUE(x.ok());
  EXPECT_GT(x.anchoPixeles(1), x.anchoPixeles(0));
  EXPECT_GT(x.anchoPixeles(2), x.anchoPixeles(1));
  // The header counts: the description column is as wide as its header.
  EXPECT_GE(x.anchoPixeles(1), 24 * 7);
  // Empty title and sheet name give "Libro Exportado" for both.
  EXPECT_EQ(x.titulo(), QStringLiteral("Libro Exportado"));
  EXPECT_EQ(x.nombresHojas(), QStringList{QStringLiteral("Libro Exportado")});
}

TEST_F(ExportarListViewPrueba, UnaSolaColumna) {
  // The amount is in the first column on purpose: Clasificar would make it a number, but that
  // column keeps its text as it is.
  auto m = Lista({QStringLiteral("Elemento")}, {{QStringLiteral("1.234,50")}, {QStringLiteral("Caja 2")}});
  const QString ruta = carpeta.filePath(QStringLiteral("una.xlsx"));
  ASSERT_TRUE(ExportarListViewExcel::EscribirLibro(*m, ruta, QStringLiteral("T"), QStringLiteral("H"),
                                                   ExportarListViewExcel::Ajustes()));
  const LectorXlsx x(ruta);
  EXPECT_EQ(x.filas(), 3);
  EXPECT_EQ(x.celda(QStringLiteral("A1")).valor, QStringLiteral("Elemento"));
  EXPECT_TRUE(x.celda(QStringLiteral("A2")).esTexto());
  EXPECT_EQ(x.celda(QStringLiteral("A2")).valor, QStringLiteral("1.234,50"));
  EXPECT_EQ(x.celda(QStringLiteral("A3")).valor, QStringLiteral("Caja 2"));
  // With one column, nothing may be written to its right.
  EXPECT_FALSE(x.celda(QStringLiteral("B1")).existe);
}

TEST_F(ExportarListViewPrueba, ListaVaciaSoloAvisa) {
  // Both doubles have to exist before the export runs, since the test then reads from them what
  // was shown and opened.
  MensajesGuionados mensajes;
  AbridorGuionado abridor;
  auto m = Lista({QStringLiteral("A"), QStringLiteral("B")}, {});
  ExportarListViewExcel().ExportarListView(*m, QStringLiteral("T"), QStringLiteral("H"));
  // ASSERT guards the next lines, which read the last message and need one to exist.
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("La lista seleccionada está vacia. No se puede exportar."));
  // The mask looks only at the information icon, so other style bits would not break the check.
  EXPECT_EQ(mensajes.ultima().estilo & vb::Information, vb::Information);
  EXPECT_TRUE(abridor.abiertos.isEmpty());
}

TEST_F(ExportarListViewPrueba, ElLibroSeAbreConElProgramaDelEscritorio) {
  MensajesGuionados mensajes;
  AbridorGuionado abridor;
  auto m = Lista({QStringLiteral("Fecha"), QStringLiteral("Monto")},
                 {{QStringLiteral("01/03/2024"), QStringLiteral("10,00")}});
  // No path is given: the export chooses the file itself, and the test learns its name from the
  // opener.
  ExportarListViewExcel().ExportarListView(*m, QString(), QString());
  EXPECT_TRUE(mensajes.preguntas().empty());
  // front() needs a list that is not empty, so a failure has to stop the test here.
  ASSERT_EQ(abridor.abiertos.size(), 1);
  const QString ruta = abridor.abiertos.front();
  EXPECT_TRUE(ruta.endsWith(QStringLiteral(".xlsx")));
  const LectorXlsx x(ruta);
  ASSERT_TRUE(x.ok());
  EXPECT_EQ(x.titulo(), QStringLiteral("Libro Exportado"));
  EXPECT_EQ(x.nombresHojas(), QStringList{QStringLiteral("Libro Exportado")});
  // B2 held "10,00", so this also shows that the full export uses the separators set in SetUp.
  EXPECT_DOUBLE_EQ(x.celda(QStringLiteral("B2")).valor.toDouble(), 10.0);
  // Only this user reads the file.
  EXPECT_EQ(QFile::permissions(ruta) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
}

TEST_F(ExportarListViewPrueba, SinProgramaDeHojasSeAvisaYElArchivoQueda) {
  MensajesGuionados mensajes;
  AbridorGuionado abridor;
  // The opener answers that it could not open the file, as on a desktop without a spreadsheet
  // program.
  abridor.respuesta = false;
  auto m = Lista({QStringLiteral("A")}, {{QStringLiteral("x")}});
  ExportarListViewExcel().ExportarListView(*m, QStringLiteral("Info Contable 03/2024"), QStringLiteral("Asientos"));
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  // Only the start is compared because the message also carries the path of the file.
  EXPECT_TRUE(mensajes.ultima().texto.startsWith(
      QStringLiteral("Debe tener instalado Microsoft Excel para poder efectuar la Exportación...")));
  ASSERT_EQ(abridor.abiertos.size(), 1);
  EXPECT_TRUE(mensajes.ultima().texto.contains(abridor.abiertos.front()));
  // The file must outlive the failed opening, because the message has just told the user where it
  // is.
  EXPECT_TRUE(QFile::exists(abridor.abiertos.front()));
}

}  // namespace
