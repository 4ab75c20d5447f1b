// The workbook price-list importer end to end on each engine: a workbook
// written here with libxlsxwriter (codes with leading zeros and as numbers,
// amounts as numbers and as texts, an empty row ending the list, a second
// sheet that is never read), the count-sheet .xls another program saved,
// and files that are no workbook, all through Procesar and the review.
#include <gtest/gtest.h>

#include <xlsxwriter.h>

#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include "PruebaPreciosExcel.h"
#include "importar/RevisionImportar.h"
#include "importar/clsIE_PreciosExcel.h"

namespace {

class ArchivoPreciosExcelPrueba : public PruebaPreciosExcel {
 protected:
  void TearDown() override {
    RevisionImportar::Instalar({});
    PruebaPreciosExcel::TearDown();
  }
};

// A cell of the written workbook: a text, a number, or nothing.
struct CeldaLibro {
  enum { Nada, Texto, Numero } tipo = Nada;
  const char* texto = nullptr;
  double numero = 0;
};
CeldaLibro T(const char* t) { return {CeldaLibro::Texto, t, 0}; }
CeldaLibro N(double n) { return {CeldaLibro::Numero, nullptr, n}; }
const CeldaLibro V{};

void escribirHoja(lxw_worksheet* hoja, const std::vector<std::vector<CeldaLibro>>& filas) {
  for (lxw_row_t f = 0; f < filas.size(); ++f)
    for (lxw_col_t c = 0; c < filas[f].size(); ++c) {
      const CeldaLibro& x = filas[f][c];
      if (x.tipo == CeldaLibro::Texto) worksheet_write_string(hoja, f, c, x.texto, nullptr);
      if (x.tipo == CeldaLibro::Numero) worksheet_write_number(hoja, f, c, x.numero, nullptr);
    }
}

// Headings in rows 1 to 4, then the given rows; a second sheet with rows
// of its own.
bool escribirLibro(const QString& ruta, const std::vector<std::vector<CeldaLibro>>& datos,
                   const std::vector<std::vector<CeldaLibro>>& segunda) {
  lxw_workbook* libro = workbook_new(ruta.toUtf8().constData());
  if (!libro) return false;
  std::vector<std::vector<CeldaLibro>> filas(4, {T("Código"), T("Descripción")});
  filas.insert(filas.end(), datos.begin(), datos.end());
  escribirHoja(workbook_add_worksheet(libro, "Precios"), filas);
  std::vector<std::vector<CeldaLibro>> otras(4);
  otras.insert(otras.end(), segunda.begin(), segunda.end());
  escribirHoja(workbook_add_worksheet(libro, "Otra"), otras);
  return workbook_close(libro) == LXW_NO_ERROR;
}

TEST_P(ArchivoPreciosExcelPrueba, UnLibroEscritoSePosteaComoSeLee) {
  existente(QStringLiteral("00123"), "10", "100");
  existente(QStringLiteral("123"), "10", "100");
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("lista.xlsx"));
  // Columns: code, description, brand, department, cost, price with tax.
  ASSERT_TRUE(escribirLibro(ruta,
                            {{T("00123"), T("Tornillo"), V, V, N(12.5), T("140")},
                             {N(123), T("Tuerca"), V, V, T("12.5"), N(134.4)},
                             {T("0045"), T("Arandela"), V, V, N(5), N(11.2)},
                             {},
                             {T("ZZZ"), T("Tras la fila vacía"), V, V, N(1), N(2)}},
                            {{T("OTRA"), T("Segunda hoja"), V, V, N(1), N(2)}}));

  int revisiones = 0;
  RevisionImportar::Instalar([&](IClaseImportar& i) {
    ++revisiones;
    EXPECT_EQ(i.NumeroRenglones(), 3);
    EXPECT_EQ(i.NumeroAsociados(), 2);
    EXPECT_EQ(i.NumeroNuevos(), 1);
    using E = IClaseImportar::Estado;
    const struct {
      const char* nuevo;
      const char* existente;
      E estado;
    } esperado[] = {{"00123", "00123", E::Actualizar}, {"123", "123", E::Actualizar}, {"0045", "", E::Agregar}};
    for (int n = 1; n <= 3; ++n) {
      SCOPED_TRACE(n);
      const auto r = i.RenglonRevision(n);
      EXPECT_EQ(r.codigoNuevo, QString::fromLatin1(esperado[n - 1].nuevo));
      EXPECT_EQ(r.codigoExistente, QString::fromLatin1(esperado[n - 1].existente));
      EXPECT_EQ(r.estado, esperado[n - 1].estado);
    }
    VentanaAnotada ventana;
    return i.Iniciar(ventana);
  });
  const int antes = cuantos(QStringLiteral("Items"));
  clsIE_PreciosExcel importador(cdb_, entorno());
  importador.RutaArchivo(ruta);
  ASSERT_TRUE(importador.Procesar()) << (mensajes_.preguntas().empty() ? "" : mensajes_.ultima().texto.toStdString());
  EXPECT_EQ(revisiones, 1);

  // The amounts as the reader gave them, exactly.
  const auto& filas = importador.Renglones();
  ASSERT_EQ(filas.size(), 3);
  EXPECT_EQ(filas[0].Costo.Monto_.toString(), QStringLiteral("12.5"));
  EXPECT_EQ(filas[1].Costo.Monto_.toString(), QStringLiteral("12.5"));
  EXPECT_EQ(filas[1].PVP.Monto_.toString(), QStringLiteral("134.4"));

  const auto& r = importador.UltimoPosteo();
  EXPECT_TRUE(r.exito) << r.error.toStdString();
  EXPECT_EQ(r.nuevos, 1);
  EXPECT_EQ(r.actualizados, 2);
  EXPECT_EQ(r.noProcesados, 0);
  EXPECT_EQ(mensajes_.ultima().texto,
            QStringLiteral("Operación realizada con éxito: \n\nNuevos Items: 1\nPrecios Actualizados: 2\n"
                           "Renglones no procesados: 0"));

  const struct {
    const char* item;
    const char* costo;
    const char* precio;
  } items[] = {{"00123", "12.5", "125"}, {"123", "12.5", "120"}, {"0045", "5", "10"}};
  for (const auto& it : items) {
    SCOPED_TRACE(it.item);
    EXPECT_EQ(costo(QString::fromLatin1(it.item)), QString::fromLatin1(it.costo));
    EXPECT_EQ(precio(QString::fromLatin1(it.item)), QString::fromLatin1(it.precio));
  }
  EXPECT_EQ(valor(QStringLiteral("SELECT Descripcion FROM Items WHERE idItem = '0045'")).toString(),
            QStringLiteral("ARANDELA"));
  // Nothing past the empty row, nothing of the second sheet.
  EXPECT_EQ(cuantos(QStringLiteral("Items WHERE idItem IN ('ZZZ', 'OTRA')")), 0);
  EXPECT_EQ(cuantos(QStringLiteral("Items")), antes + 1);
}

TEST_P(ArchivoPreciosExcelPrueba, ElXlsDeOtroProgramaLlegaALaRevision) {
  // The count fixture: codes in column A from row 5 ("00123" as a text,
  // 123 as a number, ..., "Ñandú-1"), amounts in B and C, row 10 empty.
  int revisiones = 0;
  QStringList codigos;
  RevisionImportar::Instalar([&](IClaseImportar& i) {
    ++revisiones;
    for (int n = 1; n <= i.NumeroRenglones(); ++n) codigos << i.RenglonRevision(n).codigoNuevo;
    return false;  // the user closes the review
  });
  const QString antes = foto();
  clsIE_PreciosExcel importador(cdb_, entorno());
  importador.RutaArchivo(QStringLiteral(HOJA_FIJOS "/conteo_gnumeric.xls"));
  ASSERT_TRUE(importador.Procesar()) << (mensajes_.preguntas().empty() ? "" : mensajes_.ultima().texto.toStdString());
  EXPECT_EQ(revisiones, 1);
  ASSERT_EQ(codigos.size(), 5) << codigos.join(u',').toStdString();
  EXPECT_EQ(codigos.first(), QStringLiteral("00123"));
  EXPECT_EQ(codigos[1], QStringLiteral("123"));
  EXPECT_EQ(codigos.last(), QStringLiteral("ÑANDÚ-1"));
  // A review closed without proceeding writes nothing.
  EXPECT_EQ(foto(), antes);
}

TEST_P(ArchivoPreciosExcelPrueba, LoQueNoEsUnLibroNoLlegaALaRevision) {
  QTemporaryDir dir;
  const QString bueno = dir.filePath(QStringLiteral("bueno.xlsx"));
  ASSERT_TRUE(escribirLibro(bueno, {{T("A1"), T("Uno"), V, V, N(1), N(2)}}, {}));
  QFile f(bueno);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray libro = f.readAll();
  f.close();
  const struct {
    const char* nombre;
    QByteArray contenido;
  } casos[] = {
      {"a text file", QByteArray("codigo;precio\nA1;2\n")},
      {"an .xlsx cut in half", libro.left(libro.size() / 2)},
      {"an .xlsx with its parts overwritten", libro.left(64) + QByteArray(libro.size() - 64, 'x')},
      {"an empty file", QByteArray()},
  };
  int revisiones = 0;
  RevisionImportar::Instalar([&](IClaseImportar&) {
    ++revisiones;
    return false;
  });
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    mensajes_.limpiar();
    const QString ruta = dir.filePath(QStringLiteral("lista.xlsx"));
    QFile g(ruta);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly | QIODevice::Truncate));
    g.write(c.contenido);
    g.close();
    clsIE_PreciosExcel importador(cdb_, entorno());
    importador.RutaArchivo(ruta);
    EXPECT_FALSE(importador.Procesar());
    ASSERT_EQ(mensajes_.preguntas().size(), 1u);
    EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("El archivo tiene el formato incorrecto o bien está dañado"));
    EXPECT_EQ(importador.NumeroRenglones(), 0);
  }
  EXPECT_EQ(revisiones, 0);
}

TEST_P(ArchivoPreciosExcelPrueba, UnaNotaEnLaUltimaColumnaNoVuelveIlegibleLaLista) {
  // A note in the sheet's last column on a few hundred rows: the whole grid
  // would be more cells than a reading may hold, the importer's columns are
  // a handful.
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("anchas.xlsx"));
  {
    lxw_workbook* libro = workbook_new(ruta.toUtf8().constData());
    ASSERT_NE(libro, nullptr);
    lxw_worksheet* h = workbook_add_worksheet(libro, "Precios");
    const lxw_col_t ultima = HojaCalculo::kUltimaColumna - 1;
    for (lxw_row_t f = 0; f < 300; ++f) worksheet_write_string(h, f, ultima, "nota", nullptr);
    worksheet_write_string(h, 4, 0, "W1", nullptr);
    worksheet_write_string(h, 4, 1, "Ancho", nullptr);
    worksheet_write_number(h, 4, 4, 5, nullptr);
    worksheet_write_number(h, 4, 5, 11.2, nullptr);
    ASSERT_EQ(workbook_close(libro), LXW_NO_ERROR);
  }
  ASSERT_FALSE(HojaCalculo::LeerPrimeraHoja(ruta).ok);  // the grid of every column is refused
  int revisiones = 0;
  RevisionImportar::Instalar([&](IClaseImportar& i) {
    ++revisiones;
    EXPECT_EQ(i.NumeroRenglones(), 1);
    EXPECT_EQ(i.RenglonRevision(1).codigoNuevo, QStringLiteral("W1"));
    return false;
  });
  clsIE_PreciosExcel importador(cdb_, entorno());
  importador.RutaArchivo(ruta);
  EXPECT_TRUE(importador.Procesar()) << (mensajes_.preguntas().empty() ? "" : mensajes_.ultima().texto.toStdString());
  EXPECT_EQ(revisiones, 1);
}

VELMORA_EN_CADA_MOTOR(ArchivoPreciosExcelPrueba);
}  // namespace
